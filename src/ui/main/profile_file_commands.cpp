/*
 * Runs the profile file commands, keeping the profile, the grid, the undo step and the current
 * file name in line with one another. New and Open first settle unsaved changes, then ask their
 * own question and check that the profile is still the one settled, since data can arrive while a
 * box is open. Replacement goes through the host's runChange, so it becomes one named step. The
 * current file and the data's origin are updated after the change or the write has gone through.
 */
#include "ui/main/profile_file_commands.h"

#include <QFileInfo>
#include <QWidget>
#include <utility>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;
namespace Style = ui::MsgBoxStyle;

}  // namespace

// hasUnsavedChanges, markSaved and nameData may be left empty, as they are tested before each
// call. window, profile, grid and showDecodedProfile are used without a test where a command needs
// them.
ProfileFileCommands::ProfileFileCommands(Host host) : host_(std::move(host)) {}

bool ProfileFileCommands::settleUnsavedChanges() {
    // An edit still open in the table is a change too.
    host_.grid->commitEdit();
    while (host_.hasUnsavedChanges && host_.hasUnsavedChanges()) {
        // A full copy, compared by value after the answer, shows whether the profile was replaced
        // meanwhile.
        const model::RadioProfile asked = *host_.profile;
        switch (ui::LocalisedMsgBox(ui::catalogText(MessageId::UnsavedChanges),
                                    Style::SaveDiscardCancel | Style::IconWarning)) {
            case ui::Save:
                return saveProfile();
            case ui::Discard:
                // A read from the radio that ended while the question was open brought data the
                // answer was not about: they are asked about in turn.
                if (*host_.profile == asked) {
                    return true;
                }
                // Leaves the switch, not the loop: hasUnsavedChanges is evaluated again, and the
                // question returns if it still holds.
                break;
            default:
                return false;
        }
    }
    return true;
}

void ProfileFileCommands::named(DataOrigin origin, const QString& path) {
    if (host_.nameData) {
        host_.nameData(origin, path);
    }
}

bool ProfileFileCommands::settledAfter(const model::RadioProfile& settled) {
    // Equal data need no second question; otherwise the result is that of settling the new data.
    return *host_.profile == settled || settleUnsavedChanges();
}

void ProfileFileCommands::newProfile() {
    if (!settleUnsavedChanges()) {
        return;
    }
    // Taken after settling, because a read may have changed the profile during that question too.
    const model::RadioProfile settled = *host_.profile;
    const int answer =
        ui::LocalisedMsgBox(ui::catalogText(MessageId::NewProfileWarning),
                            Style::OkCancel | Style::IconWarning | Style::DefaultButton2,  // 305
                            ui::catalogText(MessageId::NewProfileTitle));
    if (answer != ui::Cancel && settledAfter(settled)) {
        runChange(host_.runChange, namedStep(MessageId::StepNewProfile),
                  [this] { host_.grid->ClearGrid1(); });
        // With no current file the next save dialog has no earlier file to offer. markSaved is not
        // called here, unlike after an open or a save.
        currentFile_.clear();
        named(DataOrigin::Untitled, QString());
    }
}

void ProfileFileCommands::openProfile(const QString& folder) {
    if (!settleUnsavedChanges()) {
        return;
    }
    const model::RadioProfile settled = *host_.profile;
    const QString path =
        askFileName(host_.window, {FileDialogKind::Open, profileFileFilter(), folder});
    if (!path.isEmpty() && settledAfter(settled)) {
        openProfileFile(path);
    }
}

std::optional<model::MemoryImage> ProfileFileCommands::readProfileImage(const QString& path) const {
    storage::FileResult<model::MemoryImage> read = storage::readProfileFile(toPath(path));
    if (read.ok()) {
        return std::move(read.value());
    }
    if (read.error().code == storage::FileErrorCode::NotAProfile) {
        ui::LocalisedMsgBox(ui::catalogText(MessageId::WrongFileType), Style::Ok);
    } else {
        ui::LocalisedMsgBox(fileFailureText(MessageId::FileReadFailed, path, read.error()),
                            Style::IconStop);
    }
    return std::nullopt;
}

void ProfileFileCommands::openProfileFile(const QString& path) {
    // Read before anything is touched, so a failed read leaves profile, views and current file
    // alone.
    const std::optional<model::MemoryImage> image = readProfileImage(path);
    if (!image) {
        return;
    }
    const QString name = QFileInfo(path).fileName();
    runChange(host_.runChange,
              namedStep(MessageId::StepOpenFile, [name](i18n::Language) { return name; }), [&] {
                  model::DecodeImage(*image, *host_.profile);
                  host_.showDecodedProfile();
              });
    currentFile_ = path;
    // Comes after the change, so that the saved mark covers the step just made.
    if (host_.markSaved) {
        host_.markSaved();
    }
    named(DataOrigin::File, path);
}

bool ProfileFileCommands::saveProfile() {
    // An edit still open in the table belongs to the profile being saved.
    host_.grid->commitEdit();
    const QString path =
        askSaveFileName(host_.window, saveDialogFor(profileFileFilter(), currentFile_));
    if (path.isEmpty()) {
        return false;
    }
    // Encoded after the dialog has closed, so the file gets the profile as it is then, including
    // data a read brought meanwhile.
    const model::MemoryImage image = model::EncodeImage(*host_.profile);
    // A returned error means failure; currentFile_ and the saved mark then stay as they were.
    if (const auto error = storage::writeProfileFile(toPath(path), image)) {
        ui::LocalisedMsgBox(fileFailureText(MessageId::FileSaveFailed, path, *error),
                            Style::IconStop);
        return false;
    }
    currentFile_ = path;
    if (host_.markSaved) {
        host_.markSaved();
    }
    named(DataOrigin::SavedFile, path);
    return true;
}

}  // namespace qm310::ui
