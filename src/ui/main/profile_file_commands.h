// The New, Open and Save commands of the main window: a profile emptied, read from a .DAT file
// or written to one. Every failure is told to the user and leaves the profile as it was, and
// unsaved changes are never replaced without the question whether to save them.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "model/memory_image.h"
#include "model/radio_profile.h"
#include "ui/grid/profile_change.h"
#include "ui/main/window_title.h"

class QWidget;

namespace qm310::ui {

class ChannelGrid;

class ProfileFileCommands {
  public:
    struct Host {
        QWidget* window = nullptr;  // owner of the dialogs
        model::RadioProfile* profile = nullptr;
        ChannelGrid* grid = nullptr;
        // Shows a profile that DecodeImage has just filled in every view.
        std::function<void()> showDecodedProfile;
        // New and Open are undo steps; the data since the last file opened or saved are the
        // unsaved changes.
        ChangeRunner runChange;
        std::function<bool()> hasUnsavedChanges;
        std::function<void()> markSaved;
        // The window's data now come from origin: the file at path, or New's empty channels.
        std::function<void(DataOrigin origin, const QString& path)> nameData;
    };

    explicit ProfileFileCommands(Host host);

    // Asks, then empties every channel; band and settings stay.
    void newProfile();
    // Replaces the profile with the one in a chosen file; the dialog starts in folder (empty:
    // where the last file dialog ended).
    void openProfile(const QString& folder = QString());
    // Replaces the profile with the one in path (a file named on the command line), as Open
    // does with a chosen one.
    void openProfileFile(const QString& path);
    // Writes the profile to a chosen file, asking before an existing file is replaced; true
    // when it was written. The dialog offers the current file.
    bool saveProfile();
    // Before the window's data are replaced (New, Open, a read, closing): with unsaved changes,
    // asks whether to save them. True when the caller may go on: nothing unsaved, saved, or
    // discarded; false on Cancel or when the save did not happen. Data that a read from the
    // radio brought while the question was open are asked about again.
    bool settleUnsavedChanges();

    // The image of the profile file at path; nothing after telling the user why it cannot be
    // read (no profile file, or the system's reason).
    std::optional<model::MemoryImage> readProfileImage(const QString& path) const;

    // The profile file last opened or saved, empty before the first and after New: the file
    // that the channel card names and the save dialogs offer.
    const QString& currentFile() const { return currentFile_; }

  private:
    // After a question or a file dialog, whose event loop lets a running read from the radio
    // end: true when the data are still settled, that is still those of settled or asked about
    // and settled again.
    bool settledAfter(const model::RadioProfile& settled);
    void named(DataOrigin origin, const QString& path);

    Host host_;
    QString currentFile_;
};

}  // namespace qm310::ui
