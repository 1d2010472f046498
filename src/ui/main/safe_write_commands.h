// The commands that keep a user safe around the radio's read and write: Verify radio (the radio
// read back into a separate profile and set against what the window shows), Compare with file,
// and Open backup (the open dialog in the backups folder). None of them changes the radio, and
// only Open backup changes the window, as Open does.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/profile_diff.h"
#include "model/radio_profile.h"

class QWidget;

namespace qm310::ui {

class ChannelGrid;
class ProfileFileCommands;
class WindowSession;

class SafeWriteCommands {
  public:
    struct Host {
        QWidget* window = nullptr;  // owner of the dialogs
        model::RadioProfile* profile = nullptr;
        ChannelGrid* grid = nullptr;
        WindowSession* session = nullptr;
        ProfileFileCommands* files = nullptr;
        // Whether a write now sends the service block (service mode is on).
        std::function<bool()> serviceWrite;
    };

    explicit SafeWriteCommands(Host host);

    // Reads the radio and shows what it holds otherwise than the window, in the blocks a write
    // sends now, or says that it holds what the window shows.
    void verifyRadio();
    // The same against a chosen profile file, over every field.
    void compareWithFile();
    // Opens a backup as Open opens a file, from the backups folder.
    void openBackup();

  private:
    void showDifferences(bool radio, const QString& fileName,
                         std::vector<model::FieldDifference> fields,
                         std::vector<model::WriteCheck::Byte> bytes);

    Host host_;
};

}  // namespace qm310::ui
