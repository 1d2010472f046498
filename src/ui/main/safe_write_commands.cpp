#include "ui/main/safe_write_commands.h"

#include <QFileInfo>
#include <QWidget>
#include <utility>

#include "model/memory_image.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/profile_differences_dialog.h"
#include "ui/main/profile_file_commands.h"
#include "ui/main/window_session.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;
namespace Style = ui::MsgBoxStyle;

}  // namespace

SafeWriteCommands::SafeWriteCommands(Host host) : host_(std::move(host)) {}

void SafeWriteCommands::verifyRadio() {
    // What a write would send now, an edit still open in the table included.
    host_.grid->commitEdit();
    const model::MemoryImage image = model::EncodeImage(*host_.profile);
    const bool service = host_.serviceWrite();
    host_.session->verifyRadio([this, image, service](const std::vector<std::uint8_t>& readBack) {
        model::WriteCheck check = model::checkWrite(image, readBack, service);
        if (check.matches()) {
            ui::LocalisedMsgBox(ui::catalogText(MessageId::VerifySame),
                                Style::Ok | Style::IconInformation,
                                ui::catalogText(MessageId::VerifyTitle));
            return;
        }
        showDifferences(true, {}, std::move(check.fields), std::move(check.bytes));
    });
}

void SafeWriteCommands::compareWithFile() {
    host_.grid->commitEdit();
    const QString path = askFileName(host_.window, {FileDialogKind::Open, profileFileFilter()});
    if (path.isEmpty()) {
        return;
    }
    const std::optional<model::MemoryImage> image = host_.files->readProfileImage(path);
    if (!image) {
        return;
    }
    // Both as stored: the window as Save would write it, the file as the command-line tool
    // reads it, onto the start-up values. So a text the window holds in another spelling of the
    // same value ("" and "0" seconds) is no difference.
    model::RadioProfile shown;
    model::DecodeImage(model::EncodeImage(*host_.profile), shown);
    model::RadioProfile file;
    model::DecodeImage(*image, file);
    std::vector<model::FieldDifference> fields = model::diffProfiles(shown, file);
    const QString fileName = QFileInfo(path).fileName();
    if (fields.empty()) {
        ui::LocalisedMsgBox(ui::catalogText(MessageId::CompareSame).arg(fileName),
                            Style::Ok | Style::IconInformation,
                            ui::catalogText(MessageId::CompareTitle));
        return;
    }
    showDifferences(false, fileName, std::move(fields), {});
}

void SafeWriteCommands::openBackup() {
    host_.grid->commitEdit();
    const std::filesystem::path folder = host_.session->backupFolder();
    // Made when missing, so that the dialog opens there even before the first backup. A folder
    // that no backup may go to is not offered as where backups are.
    if (const std::optional<storage::FileError> refused = storage::makeBackupFolder(folder)) {
        ui::LocalisedMsgBox(
            ui::catalogText(MessageId::BackupFolderUnusable)
                .arg(fromPath(folder) + QStringLiteral(": ") + fileErrorReason(*refused)),
            Style::Ok | Style::IconWarning);
        return;
    }
    host_.files->openProfile(fromPath(folder));
}

void SafeWriteCommands::showDifferences(bool radio, const QString& fileName,
                                        std::vector<model::FieldDifference> fields,
                                        std::vector<model::WriteCheck::Byte> bytes) {
    ProfileDifferences differences{radio ? MessageId::VerifyTitle : MessageId::CompareTitle,
                                   radio ? MessageId::VerifyDiffers : MessageId::CompareDiffers,
                                   radio ? QString() : fileName,
                                   radio ? MessageId::DiffColumnRadio : MessageId::DiffColumnFile,
                                   std::move(fields),
                                   std::move(bytes)};
    // Modal to the window but not blocking, as the import report.
    auto* dialog = new ProfileDifferencesDialog(differences, host_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace qm310::ui
