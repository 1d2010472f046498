/*
 * Lets the user tick rows of a channel list and choose the channels they go to. The ticks, the
 * placing and the resulting placement live in model_; filter_ stands between it and the table and
 * narrows what is shown. User actions change the model, whose choiceChanged signal leads to
 * showChoice(), which brings the summary, the status lines and the OK button up to date. OK only
 * emits rowsChosen(), and the receiver reads placement() and closes the dialog. The model is
 * addressed by its own row numbers, so table rows go through mapToSource() first.
 */
#include "ui/main/channel_picker_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/channel_picker_texts.h"
#include "interchange/channel_plans.h"
#include "interchange/import_report.h"
#include "model/value_tables.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/channel_picker_model.h"
#include "ui/main/channel_row_filter.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;
using interchange::Placing;

}  // namespace

ChannelPickerDialog::ChannelPickerDialog(Setup setup, QWidget* parent)
    : QDialog(parent),
      source_(std::move(setup.source)),
      plan_(setup.plan),
      defaultChannel_(setup.defaultChannel) {
    setObjectName(QStringLiteral("FormChannelPicker"));
    // The preselection reads setup.list, so it has to be made before the next statement moves that
    // list into the model.
    interchange::RowChoice choice = interchange::preselection(setup.list, setup.defaultChannel);
    model_ = new ChannelPickerModel(std::move(setup.list), std::move(setup.base), std::move(choice),
                                    this);
    filter_ = new ChannelRowFilter(model_, this);

    namesNote = makeControl<QLabel>(this, "namesNote");
    namesNote->setWordWrap(true);
    bandNote = makeControl<QLabel>(this, "bandNote");
    bandNote->setWordWrap(true);
    targetLabel = makeControl<QLabel>(this, "targetLabel");
    targetList = makeControl<QComboBox>(this, "targetList");
    targetLabel->setBuddy(targetList);
    bandFilterLabel = makeControl<QLabel>(this, "bandFilterLabel");
    bandFilterList = makeControl<QComboBox>(this, "bandFilterList");
    bandFilterLabel->setBuddy(bandFilterList);
    textFilterLabel = makeControl<QLabel>(this, "textFilterLabel");
    textFilterBox = makeControl<QLineEdit>(this, "textFilterBox");
    textFilterLabel->setBuddy(textFilterBox);

    rowTable = makeControl<QTableView>(this, "rowTable");
    rowTable->setModel(filter_);
    rowTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Selecting and ticking are separate: several rows can be selected with Shift or Ctrl, and
    // Space then changes the ticks of them all through eventFilter().
    rowTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rowTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rowTable->setWordWrap(false);
    rowTable->verticalHeader()->hide();
    rowTable->horizontalHeader()->setStretchLastSection(true);
    rowTable->horizontalHeader()->setObjectName(QStringLiteral("rowHeadings"));
    rowTable->installEventFilter(this);

    selectUsableButton = makeControl<QPushButton>(this, "selectUsableButton");
    selectNoneButton = makeControl<QPushButton>(this, "selectNoneButton");
    // An auto-default button becomes the default while it has the focus; with that off, OK stays
    // the default button when one of these two is focused.
    for (QPushButton* button : {selectUsableButton, selectNoneButton}) {
        button->setAutoDefault(false);
    }
    summaryLabel = makeControl<QLabel>(this, "summaryLabel");
    summaryLabel->setWordWrap(true);
    statusLabel = makeControl<QLabel>(this, "statusLabel");
    statusLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    okButton = makeControl<QPushButton>(this, "okButton");
    cancelButton = makeControl<QPushButton>(this, "cancelButton");
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);
    okButton->setDefault(true);
    cancelButton->setAutoDefault(false);

    auto* choices = new QHBoxLayout;
    choices->addWidget(targetLabel);
    choices->addWidget(targetList);
    choices->addSpacing(fontMetrics().averageCharWidth() * 3);
    choices->addWidget(bandFilterLabel);
    choices->addWidget(bandFilterList);
    choices->addSpacing(fontMetrics().averageCharWidth() * 3);
    choices->addWidget(textFilterLabel);
    choices->addWidget(textFilterBox, 1);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(selectUsableButton);
    ticks->addWidget(selectNoneButton);
    ticks->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildPlanControls());
    layout->addWidget(planNote);
    layout->addWidget(namesNote);
    layout->addWidget(bandNote);
    layout->addLayout(choices);
    layout->addWidget(rowTable, 1);
    layout->addLayout(ticks);
    layout->addWidget(summaryLabel);
    layout->addWidget(statusLabel);
    layout->addWidget(buttons);

    // The lists are filled before any signal is connected, so the first entries do not set off
    // targetChosen() or filterChanged(). applyLanguage() comes after them because it writes into
    // existing entries, and the columns are measured last, when their texts are there.
    fillTargetList();
    fillBandFilter();
    applyLanguage();
    rowTable->resizeColumnsToContents();

    // A change of the choice makes an earlier refusal out of date, so its notice goes before the
    // status is shown again.
    connect(model_, &ChannelPickerModel::choiceChanged, this, [this] {
        refused_ = false;
        showChoice();
    });
    connect(model_, &ChannelPickerModel::roomExhausted, this, &ChannelPickerDialog::tickRefused);
    connect(targetList, &QComboBox::currentIndexChanged, this, &ChannelPickerDialog::targetChosen);
    connect(bandFilterList, &QComboBox::currentIndexChanged, this,
            &ChannelPickerDialog::filterChanged);
    connect(textFilterBox, &QLineEdit::textChanged, this, &ChannelPickerDialog::filterChanged);
    connect(selectUsableButton, &QPushButton::clicked, this, &ChannelPickerDialog::selectAllUsable);
    connect(selectNoneButton, &QPushButton::clicked, model_, &ChannelPickerModel::untickAll);
    // Nothing here accepts the dialog. It stays open with its ticks while the receiver of
    // rowsChosen() may still ask something, and the receiver closes it when the rows are taken.
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (okButton->isEnabled()) {
            emit rowsChosen();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Wide enough for every column (and a note beside them) as far as the screen allows, and
    // some fifteen rows high.
    int width = 2 * rowTable->frameWidth() + rowTable->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ChannelPickerModel::ColumnCount; ++column) {
        width += rowTable->columnWidth(column);
    }
    const QMargins margins = layout->contentsMargins();
    QSize size = sizeHint().expandedTo(
        QSize(std::max(width + margins.left() + margins.right(),
                       fontMetrics().averageCharWidth() * 120),
              fontMetrics().height() * 44));
    if (const QScreen* shown = screen()) {
        size = size.boundedTo(shown->availableSize() * 9 / 10);
    }
    resize(size);

    startOnFirstTick();
    rowTable->setFocus();
}

// Makes the first ticked row the current one. When no row is ticked the search ends at rowCount(),
// which is turned into row 0; an empty list gets no current row.
void ChannelPickerDialog::startOnFirstTick() {
    int first = 0;
    while (first < model_->rowCount() && !model_->isTicked(first)) {
        ++first;
    }
    if (model_->rowCount() > 0) {
        rowTable->setCurrentIndex(
            filter_->mapFromSource(model_->index(first < model_->rowCount() ? first : 0, 0)));
    }
}

ChannelPickerDialog::~ChannelPickerDialog() = default;

// The result is passed on by reference, so a receiver that needs it after the dialog has closed
// must keep a copy.
const interchange::CsvImportResult& ChannelPickerDialog::placement() const {
    return model_->placement();
}

const interchange::RowChoice& ChannelPickerDialog::choice() const {
    return model_->choice();
}

// The position in the list is the meaning: entry 0 places rows by their own location, and entry n
// places them from channel n on. targetChosen() passes the position on as the channel, so no entry
// may be inserted or left out. The texts stay blank until applyLanguage().
void ChannelPickerDialog::fillTargetList() {
    targetList->addItem(QString());  // the file's locations
    for (int channel = 1; channel <= model::kChannelCount; ++channel) {
        targetList->addItem(QString());
    }
    const interchange::RowChoice& choice = model_->choice();
    // Shows the placing that the preselection settled on.
    targetList->setCurrentIndex(choice.placing == Placing::ByLocation ? 0 : choice.firstChannel);
}

// Each entry carries its band as item data, with -1 for all bands, because bands are left out and
// a position therefore does not tell the band.
void ChannelPickerDialog::fillBandFilter() {
    const interchange::ChannelList& list = model_->list();
    bandFilterList->addItem(QString(), -1);
    for (int band = 0; band < model::kBandCount; ++band) {
        // A band that takes no rows is left out, except the list's own, which stays even then. If
        // list.band is 2 and no band takes a row, the entries carry -1 and 2.
        if (band == list.band || interchange::rowsTakenBy(list, band) > 0) {
            bandFilterList->addItem(QString(), band);
        }
    }
}

// A plan's name is looked up at each call, so it follows the language; a file's name stays as it
// was given.
QString ChannelPickerDialog::sourceName() const {
    return plan_ ? toQString(interchange::planName(*plan_, i18n::currentLanguage())) : source_;
}

// Entries are rewritten in place instead of being cleared and added again, so the chosen target
// and band filter survive a switch of language and currentIndexChanged is not emitted.
void ChannelPickerDialog::applyLanguage() {
    const i18n::Language language = i18n::currentLanguage();
    applyWindowTexts(this, i18n::channelPickerTexts(), language);
    applyPlanLanguage();
    targetList->setItemText(0, catalogText(MessageId::PickerByLocation));
    for (int channel = 1; channel < targetList->count(); ++channel) {
        targetList->setItemText(channel, catalogText(MessageId::PickerFromChannel).arg(channel));
    }
    model_->retranslate();
    showSource();
    showChoice();
}

// Writes the texts that depend on the list and where it came from: the title, the row count of
// each band entry and the note on a better band.
void ChannelPickerDialog::showSource() {
    const i18n::Language language = i18n::currentLanguage();
    setWindowTitle(
        catalogText(plan_ ? MessageId::PickerPlanTitle : MessageId::PickerTitle).arg(sourceName()));
    const interchange::ChannelList& list = model_->list();
    for (int entry = 0; entry < bandFilterList->count(); ++entry) {
        const int band = bandFilterList->itemData(entry).toInt();
        if (band < 0) {
            bandFilterList->setItemText(entry, catalogText(MessageId::PickerAllBands));
            continue;
        }
        const int rows = interchange::rowsTakenBy(list, band);
        // The singular text serves exactly one row; a count of 0, possible for the list's own
        // band, takes the plural.
        const std::string count = i18n::fillText(
            i18n::messageText(rows == 1 ? MessageId::CsvCountRowOne : MessageId::CsvCountRows,
                              language),
            {std::to_string(rows)});
        bandFilterList->setItemText(entry,
                                    catalogText(MessageId::PickerBandEntry)
                                        .arg(toQString(model::bandText(band)), toQString(count)));
    }
    const std::optional<std::string> betterBand = interchange::betterBandText(list, language);
    bandNote->setText(betterBand
                          ? catalogText(MessageId::PickerChooseBand).arg(toQString(*betterBand))
                          : QString());
    // Hidden when there is nothing to advise, so that the blank label takes no room in the layout.
    bandNote->setVisible(betterBand.has_value());
}

// Derives everything shown about the choice afresh from the model, apart from refused_, which must
// be set before the call.
void ChannelPickerDialog::showChoice() {
    const interchange::CsvImportResult& placement = model_->placement();
    summaryLabel->setText(
        toQString(interchange::importSummary(placement, i18n::currentLanguage())));
    QStringList lines;
    const interchange::RowChoice& choice = model_->choice();
    // Too many ticks outrank a refused one, so at most one of the two notices appears. With 20
    // rows ticked from channel 5 and a room() of 12, the message gets 20, 5, 12 and the excess of
    // 8.
    if (model_->overfull()) {
        lines << catalogText(MessageId::PickerTooMany)
                     .arg(QString::number(model_->tickedCount()),
                          QString::number(choice.firstChannel), QString::number(model_->room()),
                          QString::number(model_->tickedCount() - model_->room()));
    } else if (refused_) {
        // Placing by location has no first channel of its own, so the message then names channel
        // 1.
        lines << catalogText(MessageId::PickerNoRoom)
                     .arg(QString::number(
                              choice.placing == Placing::ByLocation ? 1 : choice.firstChannel),
                          QString::number(model_->room()));
    }
    std::vector<int> replaced;
    // Collects the channels whose present contents would be overwritten; a place with channel 0 is
    // passed over. The places need not come in channel order, hence the sort below.
    for (const interchange::RowPlace& place : placement.rows) {
        if (place.channel != 0 && place.replaces) {
            replaced.push_back(place.channel);
        }
    }
    std::sort(replaced.begin(), replaced.end());
    if (!replaced.empty()) {
        QString channels;
        for (int channel : replaced) {
            // The joining text goes before each number but the first, so channels 3 and 7 get it
            // once, between them.
            channels += (channels.isEmpty() ? QString() : catalogText(MessageId::CheckAllowsJoin)) +
                        QString::number(channel);
        }
        lines << catalogText(MessageId::PickerReplaces).arg(channels);
    }
    statusLabel->setText(lines.join(u'\n'));
    statusLabel->setVisible(!lines.isEmpty());
    // Both conditions are needed: at least one channel must be taken, and a choice with more ticks
    // than room is held back even if some of its rows have found a channel.
    okButton->setEnabled(placement.channelsTaken > 0 && !model_->overfull());
}

// The flag is set first because showChoice() reads it. It lasts until the next choiceChanged, so a
// model that emitted that signal after roomExhausted would wipe the notice at once.
void ChannelPickerDialog::tickRefused() {
    refused_ = true;
    showChoice();
    QApplication::beep();
}

// The model rows behind the rows that pass the filter, in the order of the table.
std::vector<int> ChannelPickerDialog::shownRows() const {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int shown = 0; shown < filter_->rowCount(); ++shown) {
        rows.push_back(filter_->mapToSource(filter_->index(shown, 0)).row());
    }
    return rows;
}

// Falls back on the current row when nothing is selected, so Space also works after merely moving
// there. The selection model promises no order, so the rows are sorted into that of the list.
std::vector<int> ChannelPickerDialog::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : rowTable->selectionModel()->selectedRows()) {
        rows.push_back(filter_->mapToSource(index).row());
    }
    if (rows.empty() && rowTable->currentIndex().isValid()) {
        rows.push_back(filter_->mapToSource(rowTable->currentIndex()).row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ChannelPickerDialog::tickSelected() {
    const std::vector<int> rows = selectedRows();
    // Rows of which one is not ticked all get their tick; rows all ticked lose it.
    const bool tick = std::any_of(rows.begin(), rows.end(), [this](int row) {
        // Rows that cannot be ticked have no say: with one ticked row and one such row selected,
        // tick is false and the ticked row loses its tick.
        return model_->tickable(row) && !model_->isTicked(row);
    });
    model_->setTicked(rows, tick);
}

// Only rows that pass the filter are handed over, so rows hidden by the band or text filter are
// not asked for. Which of them are usable is left to the model.
void ChannelPickerDialog::selectAllUsable() {
    model_->setTicked(shownRows(), true);
}

// Entry 5 means from channel 5 on. Placing by location passes the present first channel along
// unchanged, and position -1, a list without a current entry, changes nothing.
void ChannelPickerDialog::targetChosen() {
    const int entry = targetList->currentIndex();
    if (entry == 0) {
        model_->setPlacing(Placing::ByLocation, model_->choice().firstChannel);
    } else if (entry > 0) {
        model_->setPlacing(Placing::FromChannel, entry);
    }
}

// Serves both filter controls and passes on both values whichever one changed. It speaks to
// filter_ alone and asks for no change of the ticks.
void ChannelPickerDialog::filterChanged() {
    filter_->setBand(bandFilterList->currentData().toInt());
    filter_->setText(textFilterBox->text());
}

// Catches a plain Space before the table does and returns true, so the table does not act on the
// key as well. Space with a modifier and all other events take their usual way.
bool ChannelPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rowTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            tickSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qm310::ui
