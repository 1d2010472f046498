#include "ui/main/channel_exchange_commands.h"

#include <QDate>
#include <QFileInfo>
#include <QPointer>
#include <utility>

#include "interchange/channel_card.h"
#include "interchange/channel_csv.h"
#include "interchange/channel_list.h"
#include "interchange/channel_plans.h"
#include "interchange/report_text.h"
#include "storage/atomic_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/channel_picker_dialog.h"
#include "ui/main/channel_picker_model.h"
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
    std::optional<std::string> text = readCsvFile(path);
    if (!text) {
        return;
    }
    // The window's profile is the base: its band decides, its other channels stay.
    interchange::ChannelList list = interchange::readChannelList(*text, host_.profile->band);
    text.reset();  // the rows hold what the picker shows
    if (list.tooManyRows) {
        ui::LocalisedMsgBox(
            ui::catalogText(MessageId::CsvTooManyRows).arg(interchange::kMaxCsvRows),
            Style::IconStop);
        return;
    }
    if (!list.channelList) {
        ui::LocalisedMsgBox(ui::catalogText(MessageId::CsvNotAChannelList) + u'\n' + path,
                            Style::IconWarning);
        return;
    }
    openPicker(std::move(list), QFileInfo(path).fileName(), std::nullopt);
}

void ChannelExchangeCommands::openChannelPlans() {
    host_.grid->commitEdit();
    // The first plan that the window's band holds, else the first of all.
    model::PlanId plan = model::kPlanDescriptions.front().id;
    for (const model::PlanDescription& description : model::kPlanDescriptions) {
        if (interchange::planBand(description.id) == host_.profile->band) {
            plan = description.id;
            break;
        }
    }
    openPicker(interchange::readChannelList(interchange::planCsv(plan), host_.profile->band), {},
               plan);
}

void ChannelExchangeCommands::openPicker(interchange::ChannelList list, const QString& source,
                                         std::optional<model::PlanId> plan) {
    const std::vector<int> selected = host_.grid->selectedChannels();
    // Modal to the window but not blocking; closing it frees the list.
    auto* picker = new ChannelPickerDialog(
        {std::move(list), *host_.profile, selected.empty() ? 1 : selected.front(), source, plan},
        host_.window);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(picker, &ChannelPickerDialog::rowsChosen, picker,
                     [host = host_, picker] { takeChosenRows(host, *picker); });
    picker->open();
}

void ChannelExchangeCommands::takeChosenRows(const Host& host, ChannelPickerDialog& picker) {
    const interchange::CsvImportResult& result = picker.placement();
    // The picker speaks of the data shown when it opened; a read from the radio that ended
    // while it was open has replaced them, and OK must not bring the old ones back.
    const auto take = [shown = host.profile, setProfile = host.setProfile,
                       base = picker.rows().base(), profile = result.profile,
                       picker = QPointer<ChannelPickerDialog>(&picker)] {
        if (!(*shown == base)) {
            ui::LocalisedMsgBox(ui::catalogText(MessageId::ImportDataChanged), Style::IconWarning);
        } else {
            setProfile(profile);
        }
        if (picker) {
            picker->accept();
        }
    };
    // Data changed meanwhile are said at once, before a report on the old ones.
    if (!(*host.profile == picker.rows().base()) || result.report.empty()) {
        take();
        return;
    }
    // What was changed on the way, before anything changes; Cancel goes back to the picker.
    auto* report = new ImportReportDialog(result, picker.sourceName(), &picker);
    report->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(report, &QDialog::accepted, &picker, take);
    report->open();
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
