// The Edit commands of the channel table: copy and paste of whole channels or of cells through
// the clipboard, filling cells down, cutting, clearing, inserting, deleting and moving channels.
// Each change is one undo step.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <memory>
#include <optional>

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
// Copied cells with their columns, beside their text (channel_clipboard.h).
constexpr char kCellsType[] = "application/x-qm310-cells";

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

// Cells this program copied, with their columns (channel_clipboard.h), if the clipboard holds
// them.
std::optional<std::string> copiedCellsText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(kCellsType))) {
        return std::nullopt;
    }
    return data->data(QString::fromLatin1(kCellsType)).toStdString();
}

bool coversChannels(const std::vector<Column>& columns) {
    return columns.size() == static_cast<std::size_t>(Column::ScanAdd);
}

// "Paste 2 channels" for whole channels, else "Paste CH03 RX tone" or "Paste 4 cells".
StepName pasteStep(const PasteOutcome& outcome) {
    const auto channels = static_cast<int>(outcome.channels.size());
    if (coversChannels(outcome.columns)) {
        return countStep(MessageId::StepPasteOne, MessageId::StepPasteMany, channels);
    }
    if (channels == 1 && outcome.columns.size() == 1) {
        const int channel = outcome.channels.front();
        const Column column = outcome.columns.front();
        return [channel, column](i18n::Language mode) {
            return ui::catalogText(MessageId::StepPasteCell, mode)
                .arg(channelLabel(channel, mode),
                     ui::toQString(i18n::gridFieldName(static_cast<int>(column), mode)));
        };
    }
    return countStep(MessageId::StepPasteCells, MessageId::StepPasteCells,
                     channels * static_cast<int>(outcome.columns.size()));
}

}  // namespace

void ChannelGrid::change(const StepName& name, const std::function<void()>& fn) {
    runChange(runner_, name, fn);
}

void ChannelGrid::copySelection() {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    if (wholeChannelsSelected()) {
        copyWholeChannels(channels);
        return;
    }
    const std::vector<Column> columns = selectedColumns();
    const i18n::Language language = i18n::currentLanguage();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(cellsAsText(profile_, channels, columns, language)));
    data->setData(QString::fromLatin1(kCellsType), QByteArray::fromStdString(cellBlockAsText(
                                                       profile_, channels, columns, language)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ChannelGrid::copyWholeChannels(const std::vector<int>& channels) {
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

// Cut takes whole channels, as Delete clears them: cells alone cannot be emptied by the rules of
// typing (an empty TX frequency is ignored, the lists always hold a value).
void ChannelGrid::cutChannels() {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    copyWholeChannels(channels);
    change(
        countStep(MessageId::StepCutOne, MessageId::StepCutMany, static_cast<int>(channels.size())),
        [&] { ui::clearChannels(profile_, channels); });
    showChannelsAgain(channels);
}

void ChannelGrid::pasteClipboard() {
    commitEdit();
    const std::string text = clipboardText().toStdString();
    const std::optional<std::string> copied = copiedCellsText();
    if (text.size() > kMaxPasteBytes || (copied && copied->size() > kMaxPasteBytes)) {
        showProblem(ui::catalogText(MessageId::PasteTooLarge).arg(kMaxPasteBytes));
        return;
    }
    const std::optional<CellBlock> cells = copied ? readCellBlock(*copied) : std::nullopt;
    const TextTable rows = cells ? TextTable{} : splitPastedText(text);
    if (!cells && rows.empty()) {
        return;
    }
    // Whole channels selected: rows of other programs start at their first cell, else at the
    // first selected column.
    const PasteTarget target{selectedChannels().front(), wholeChannelsSelected()
                                                             ? Column::RxFrequency
                                                             : selectedColumns().front()};
    // The step takes its name once the rows have gone in.
    auto name = std::make_shared<StepName>();
    PasteOutcome outcome;
    change(
        [name](i18n::Language mode) { return (*name)(mode); },
        [&] {
            if (cells) {
                outcome = pasteCopiedCells(profile_, *cells, target.channel, lowerMHz_, upperMHz_);
            } else if (isCsvChannelList(rows)) {
                outcome = pasteChannelList(profile_, text, target.channel, i18n::currentLanguage());
            } else {
                outcome = pasteCells(profile_, rows, target, lowerMHz_, upperMHz_);
            }
            *name = pasteStep(outcome);
        });
    showPasted(outcome);
}

void ChannelGrid::fillDown() {
    commitEdit();
    const std::vector<int> channels = selectedChannels();
    const std::vector<Column> columns = selectedColumns();
    if (channels.size() < 2) {
        return;  // nothing below the first cell
    }
    PasteOutcome outcome;
    change(countStep(MessageId::StepFillDownOne, MessageId::StepFillDownMany,
                     static_cast<int>((channels.size() - 1) * columns.size())),
           [&] {
               outcome = ui::fillDown(profile_, channels, columns, i18n::currentLanguage(),
                                      lowerMHz_, upperMHz_);
           });
    outcome.channels.insert(outcome.channels.begin(), channels.front());
    showPasted(outcome);
}

// The cells a paste or a fill went to are selected, and what it left out is told.
void ChannelGrid::showPasted(const PasteOutcome& outcome) {
    if (coversChannels(outcome.columns)) {
        showChannelsAgain(outcome.channels);
    } else {
        showCellsAgain(outcome.channels, outcome.columns);
    }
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
