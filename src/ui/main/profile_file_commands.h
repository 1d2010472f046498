// The New, Open and Save commands of the main window: a profile emptied, read from a .DAT file
// or written to one. Every failure is told to the user and leaves the profile as it was.
#pragma once

#include <QString>
#include <functional>

#include "model/radio_profile.h"

class QWidget;

namespace qm310::ui {

class ChannelGrid;

class ProfileFileCommands {
  public:
    struct Host {
        QWidget* window = nullptr;  // owner of the dialogs; its title names a saved file
        model::RadioProfile* profile = nullptr;
        ChannelGrid* grid = nullptr;
        // Shows a profile that DecodeImage has just filled in every view.
        std::function<void()> showDecodedProfile;
    };

    explicit ProfileFileCommands(Host host);

    // Asks, then empties every channel; band and settings stay.
    void newProfile();
    // Replaces the profile with the one in a chosen file.
    void openProfile();
    // Replaces the profile with the one in path (a file named on the command line), as Open
    // does with a chosen one.
    void openProfileFile(const QString& path);
    // Writes the profile to a chosen file, asking before an existing file is replaced.
    void saveProfile();

    // The profile file last opened or saved, empty before the first and after New: the file
    // that the channel card names.
    const QString& currentFile() const { return currentFile_; }

  private:
    Host host_;
    QString currentFile_;
};

}  // namespace qm310::ui
