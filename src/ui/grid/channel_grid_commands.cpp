// The Edit commands of the channel table: copy, cut and paste of whole channels through the
// clipboard, clearing, inserting, deleting and moving channels. Each change is one undo step.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <memory>

#include "i18n/channel_grid_texts.h"
#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "interchange/channel_csv.h"
#include "interchange/csv_values.h"
#include "ui/grid/channel_clipboard.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/channel_paste.h"
#include "ui/grid/channel_rows.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// Refused cells and the refused rows of a CSV channel list listed one by one; the rest are
// counted.
constexpr std::size_t kListedRefusals = 20;
constexpr std::size_t kListedRows = 100;
constexpr char kCsvType[] = "text/csv";

void showProblem(const QString& text) {
    ui::LocalisedMsgBox(text, ui::MsgBoxStyle::Ok | ui::MsgBoxStyle::IconWarning);
}

// One message for everything a paste left out: the refused cells, then the rows beyond 16.
QString pasteReport(const PasteOutcome& outcome) {
    const i18n::Language mode = i18n::currentLanguage();
    QStringList lines;
    if (!outcome.refused.empty() || !outcome.refusedRows.empty()) {
        lines << ui::catalogText(MessageId::PasteRefused);
        for (std::size_t k = 0; k < outcome.refused.size() && k < kListedRefusals; ++k) {
            const RefusedCell& cell = outcome.refused[k];
            lines << ui::catalogText(MessageId::PasteRefusedCell)
                         .arg(channelLabel(cell.channel, mode),
                              ui::toQString(
                                  i18n::gridFieldName(static_cast<int>(cell.column), mode)),
                              // A value can be anything up to the whole paste.
                              QString::fromStdString(interchange::quotedCell(cell.value)));
        }
        if (outcome.refused.size() > kListedRefusals) {
            lines << ui::catalogText(MessageId::PasteMoreRefused)
                         .arg(outcome.refused.size() - kListedRefusals);
        }
        for (std::size_t k = 0; k < outcome.refusedRows.size() && k < kListedRows; ++k) {
            lines << QString::fromStdString(outcome.refusedRows[k]);
        }
        if (outcome.refusedRows.size() > kListedRows) {
            lines << ui::catalogText(MessageId::PasteMoreRefused)
                         .arg(outcome.refusedRows.size() - kListedRows);
        }
    }
    if (outcome.tooManyRows) {
        lines << ui::catalogText(MessageId::CsvTooManyRows).arg(interchange::kMaxCsvRows);
    }
    if (outcome.rowsLeftOut > 0) {
        lines << ui::catalogText(MessageId::PasteRowsLeftOut).arg(outcome.rowsLeftOut);
    }
    return lines.join(u'\n');
}

// What the clipboard holds as text: plain text first (spreadsheets give tab-separated text
// there), else comma-separated text.
QString clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return {};
    }
    if (data->hasText() && !data->text().isEmpty()) {
        return data->text();
    }
    return QString::fromUtf8(data->data(QString::fromLatin1(kCsvType)));
}

}  // namespace

void ChannelGrid::change(const StepName& name, const std::function<void()>& fn) {
    runChange(runner_, name, fn);
}

void ChannelGrid::copyChannels() {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    auto* data = new QMimeData;
    data->setText(
        QString::fromStdString(channelsAsText(profile_, channels, i18n::currentLanguage())));
    // The same channels as a CSV channel list, for programs that take those.
    model::RadioProfile chosen = profile_;
    for (int channel = 1; channel <= model::kChannelCount; ++channel) {
        if (std::find(channels.begin(), channels.end(), channel) == channels.end()) {
            chosen.channels[static_cast<std::size_t>(channel - 1)] = model::ChannelRecord{};
        }
    }
    data->setData(QString::fromLatin1(kCsvType),
                  QByteArray::fromStdString(interchange::exportChannelsCsv(chosen).text));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ChannelGrid::cutChannels() {
    copyChannels();
    const std::vector<int> channels = selectedChannels();
    change(
        countStep(MessageId::StepCutOne, MessageId::StepCutMany, static_cast<int>(channels.size())),
        [&] { ui::clearChannels(profile_, channels); });
    showChannelsAgain(channels);
}

void ChannelGrid::pasteChannels() {
    commitEdit();
    const std::string text = clipboardText().toStdString();
    if (text.size() > kMaxPasteBytes) {
        showProblem(ui::catalogText(MessageId::PasteTooLarge).arg(kMaxPasteBytes));
        return;
    }
    const TextTable rows = splitPastedText(text);
    if (rows.empty()) {
        return;
    }
    const std::vector<int> channels = selectedChannels();
    // Whole channels selected: the rows start at their first cell.
    const bool wholeChannels = selectionModel()->selectedIndexes().size() > 1;
    const PasteTarget target{
        channels.front(), wholeChannels
                              ? Column::RxFrequency
                              : static_cast<Column>(std::clamp(currentColumn(), 1,
                                                               static_cast<int>(Column::ScanAdd)))};
    // The count is known once the rows have gone in; the step takes its name then.
    auto count = std::make_shared<int>(0);
    PasteOutcome outcome;
    change(
        [count](i18n::Language mode) {
            return countStep(MessageId::StepPasteOne, MessageId::StepPasteMany, *count)(mode);
        },
        [&] {
            outcome =
                isCsvChannelList(rows)
                    ? pasteChannelList(profile_, text, target.channel, i18n::currentLanguage())
                    : pasteCells(profile_, rows, target, lowerMHz_, upperMHz_);
            *count = static_cast<int>(outcome.channels.size());
        });
    showChannelsAgain(outcome.channels);
    if (const QString report = pasteReport(outcome); !report.isEmpty()) {
        showProblem(report);
    }
}

void ChannelGrid::clearChannels() {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    change(countStep(MessageId::StepClearOne, MessageId::StepClearMany,
                     static_cast<int>(channels.size())),
           [&] { ui::clearChannels(profile_, channels); });
    showChannelsAgain(channels);
}

void ChannelGrid::insertChannel() {
    commitEdit();
    const int channel = selectedChannels().front();
    if (!profile_.channels[model::kChannelCount - 1].isEmpty()) {
        showProblem(ui::catalogText(MessageId::InsertNeedsEmptyLast));
        return;
    }
    change(namedStep(MessageId::StepInsertChannel,
                     [channel](i18n::Language mode) { return channelLabel(channel, mode); }),
           [&] { insertEmptyChannel(profile_, channel); });
    showChannelsAgain({channel});
}

void ChannelGrid::deleteChannels() {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    change(countStep(MessageId::StepDeleteOne, MessageId::StepDeleteMany,
                     static_cast<int>(channels.size())),
           [&] { ui::deleteChannels(profile_, channels); });
    showChannelsAgain({channels.front()});
}

bool ChannelGrid::canMoveChannels(bool up) const {
    return ui::canMoveChannels(selectedChannels(), up);
}

void ChannelGrid::moveChannels(bool up) {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    if (!ui::canMoveChannels(channels, up)) {
        return;
    }
    std::vector<int> moved;
    change(channelsStep(up ? MessageId::StepMoveUpOne : MessageId::StepMoveDownOne,
                        up ? MessageId::StepMoveUpMany : MessageId::StepMoveDownMany,
                        channels.front(), static_cast<int>(channels.size())),
           [&] { moved = ui::moveChannels(profile_, channels, up); });
    showChannelsAgain(moved);
}

}  // namespace qm310::ui
