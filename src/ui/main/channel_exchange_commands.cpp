#include "ui/main/channel_exchange_commands.h"

#include <QDate>
#include <QFileInfo>
#include <utility>

#include "interchange/channel_card.h"
#include "interchange/channel_csv.h"
#include "interchange/report_text.h"
#include "storage/atomic_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/import_report_dialog.h"
#include "ui/main/print_preview.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;
namespace Style = ui::MsgBoxStyle;

// The text of a chosen CSV file; nothing when it cannot be read, which the user has been told.
std::optional<std::string> readCsvFile(const QString& path) {
    const auto read = storage::readFilePrefix(toPath(path), interchange::kMaxCsvBytes + 1);
    if (!read.ok()) {
        ui::LocalisedMsgBox(fileFailureText(MessageId::FileReadFailed, path, read.error()),
                            Style::IconStop);
        return std::nullopt;
    }
    if (read.value().size() > interchange::kMaxCsvBytes) {
        ui::LocalisedMsgBox(ui::catalogText(MessageId::CsvTooLarge).arg(interchange::kMaxCsvBytes),
                            Style::IconStop);
        return std::nullopt;
    }
    return std::string(read.value().begin(), read.value().end());
}

QString reportText(const interchange::Report& report) {
    QString text;
    for (const std::string& line : interchange::reportLines(report, i18n::currentLanguage())) {
        text += u'\n' + ui::toQString(line);
    }
    return text;
}

}  // namespace

ChannelExchangeCommands::ChannelExchangeCommands(Host host) : host_(std::move(host)) {}

void ChannelExchangeCommands::importChannels() {
    host_.grid->commitEdit();
    const QString path = askFileName(host_.window, {FileDialogKind::Open, csvFileFilter()});
    if (path.isEmpty()) {
        return;
    }
    const std::optional<std::string> text = readCsvFile(path);
    if (!text) {
        return;
    }
    // The window's profile is the base: its band decides, its other channels stay.
    const interchange::CsvImportResult result =
        interchange::importChannelsCsv(*text, *host_.profile);
    if (result.tooManyRows) {
        ui::LocalisedMsgBox(
            ui::catalogText(MessageId::CsvTooManyRows).arg(interchange::kMaxCsvRows),
            Style::IconStop);
        return;
    }
    if (!result.channelList) {
        ui::LocalisedMsgBox(ui::catalogText(MessageId::CsvNotAChannelList) + u'\n' + path,
                            Style::IconWarning);
        return;
    }
    // Modal to the window but not blocking, so the report stays in front until it is answered.
    auto* dialog = new ImportReportDialog(result, QFileInfo(path).fileName(), host_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The report speaks of the data shown when it was made; a read from the radio that ended
    // while it was open has replaced them, and OK must not bring the old ones back.
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [shown = host_.profile, setProfile = host_.setProfile, base = *host_.profile,
                      profile = result.profile] {
                         if (!(*shown == base)) {
                             ui::LocalisedMsgBox(ui::catalogText(MessageId::ImportDataChanged),
                                                 Style::IconWarning);
                             return;
                         }
                         setProfile(profile);
                     });
    dialog->open();
}

void ChannelExchangeCommands::exportChannels() {
    host_.grid->commitEdit();
    const QString path =
        askSaveFileName(host_.window, saveDialogFor(csvFileFilter(), host_.currentFile()));
    if (path.isEmpty()) {
        return;
    }
    const interchange::CsvExportResult exported = interchange::exportChannelsCsv(*host_.profile);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(exported.text.data());
    if (const auto error =
            storage::writeFileAtomically(toPath(path), {bytes, exported.text.size()})) {
        ui::LocalisedMsgBox(fileFailureText(MessageId::FileSaveFailed, path, *error),
                            Style::IconStop);
        return;
    }
    if (!exported.report.empty()) {
        ui::LocalisedMsgBox(
            ui::catalogText(MessageId::CsvExportNotes) + reportText(exported.report),
            Style::IconInformation);
    }
}

void ChannelExchangeCommands::printChannelCard() {
    host_.grid->commitEdit();
    // The card of the data as they are now, in whichever language the preview is to show.
    showPrintPreview(host_.window, [profile = *host_.profile,
                                    fileName = QFileInfo(host_.currentFile()).fileName(),
                                    date = QDate::currentDate().toString(Qt::ISODate)] {
        return PrintPreviewRequest{
            ui::catalogText(MessageId::CardPreviewTitle),
            interchange::buildChannelCard(profile, fileName.toStdString(), date.toStdString(),
                                          i18n::currentLanguage())};
    });
}

}  // namespace qm310::ui
