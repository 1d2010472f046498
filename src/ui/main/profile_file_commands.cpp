#include "ui/main/profile_file_commands.h"

#include <QFileInfo>
#include <QWidget>
#include <utility>

#include "i18n/language_mode.h"
#include "i18n/localised_msg_box.h"
#include "i18n/message_catalog.h"
#include "i18n/qstring_text.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/main/app_paths.h"
#include "ui/main/channel_grid.h"
#include "ui/main/file_dialogs.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;
namespace Style = i18n::MsgBoxStyle;

}  // namespace

ProfileFileCommands::ProfileFileCommands(Host host) : host_(std::move(host)) {}

void ProfileFileCommands::newProfile() {
    host_.grid->commitEdit();
    const int answer =
        i18n::LocalisedMsgBox(i18n::catalogText(MessageId::NewProfileWarning),
                              Style::OkCancel | Style::IconWarning | Style::DefaultButton2,  // 305
                              i18n::catalogText(MessageId::NewProfileTitle));
    if (answer != i18n::Cancel) {
        host_.grid->ClearGrid1();
        currentFile_.clear();
    }
}

void ProfileFileCommands::openProfile() {
    host_.grid->commitEdit();
    const QString path = askFileName(host_.window, {FileDialogKind::Open, profileFileFilter()});
    if (!path.isEmpty()) {
        openProfileFile(path);
    }
}

void ProfileFileCommands::openProfileFile(const QString& path) {
    const storage::FileResult<model::MemoryImage> read = storage::readProfileFile(toPath(path));
    if (!read.ok()) {
        if (read.error().code == storage::FileErrorCode::NotAProfile) {
            i18n::LocalisedMsgBox(i18n::catalogText(MessageId::WrongFileType), Style::Ok);
        } else {
            i18n::LocalisedMsgBox(fileFailureText(MessageId::FileReadFailed, path, read.error()),
                                  Style::IconStop);
        }
        return;
    }
    model::DecodeImage(read.value(), *host_.profile);
    currentFile_ = path;
    host_.showDecodedProfile();
}

void ProfileFileCommands::saveProfile() {
    // An edit still open in the table belongs to the profile being saved.
    host_.grid->commitEdit();
    const QString path = askSaveFileName(host_.window, profileFileFilter());
    if (path.isEmpty()) {
        return;
    }
    const model::MemoryImage image = model::EncodeImage(*host_.profile);
    if (const auto error = storage::writeProfileFile(toPath(path), image)) {
        i18n::LocalisedMsgBox(fileFailureText(MessageId::FileSaveFailed, path, *error),
                              Style::IconStop);
        return;
    }
    currentFile_ = path;
    host_.window->setWindowTitle(i18n::toQString(i18n::kApplicationTitle) + u'-' + path);
}

}  // namespace qm310::ui
