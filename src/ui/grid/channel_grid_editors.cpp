// The in-place editors of the channel table: opening them over a cell and storing what they hold
// when they lose the focus, on Enter or on a choice from a list. Their keys are in
// channel_grid_keys.cpp.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "i18n/channel_grid_texts.h"
#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "model/channel_entry.h"
#include "model/value_tables.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/frequency_entry.h"
#include "ui/language/list_accessibility.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

const QColor kFrequencyEditorColour(255, 255, 192);

// Whether w is the editor or one of its parts; its drop-down list is a window of its own, so the
// chain of parents is followed across windows.
bool isPartOf(const QWidget* w, const QWidget* editor) {
    for (; w != nullptr; w = w->parentWidget()) {
        if (w == editor) {
            return true;
        }
    }
    return false;
}

int listIndex(Column column) {
    return static_cast<int>(column) - static_cast<int>(Column::Power);
}

}  // namespace

void ChannelGrid::prepareEditors() {
    if (frequencyEditor != nullptr) {
        return;
    }
    frequencyEditor = new QLineEdit(viewport());
    frequencyEditor->setObjectName(QStringLiteral("Text1"));
    frequencyEditor->setMaxLength(kFrequencyEditorLength);
    QPalette yellow = frequencyEditor->palette();
    yellow.setColor(QPalette::Base, kFrequencyEditorColour);
    // Dark text on the yellow, whatever the palette's text is.
    yellow.setColor(QPalette::Text, Qt::black);
    frequencyEditor->setPalette(yellow);
    frequencyEditor->hide();
    frequencyEditor->installEventFilter(this);

    toneEditor = new QComboBox(viewport());
    toneEditor->setObjectName(QStringLiteral("Combo8"));
    toneEditor->setEditable(true);
    // A typed tone is stored as typed: no completion, and Enter never adds it to the list.
    toneEditor->setCompleter(nullptr);
    toneEditor->setInsertPolicy(QComboBox::NoInsert);
    toneEditor->setMaxVisibleItems(16);
    QStringList tones;
    for (int position = 0; position < model::kToneTableSize; ++position) {
        tones << QString::fromStdString(model::toneAt(position)->text());
    }
    toneEditor->addItems(tones);  // entry 0, the off entry, gets its words from applyLanguage
    toneEditor->hide();
    toneEditor->installEventFilter(this);
    toneEditor->lineEdit()->installEventFilter(this);
    toneEditor->view()->installEventFilter(this);
    watchListPopup(toneEditor);
    connect(toneEditor, &QComboBox::activated, this, &ChannelGrid::chooseTone);

    for (std::size_t k = 0; k < listEditors.size(); ++k) {
        QComboBox* list = new QComboBox(viewport());
        list->setObjectName(QStringLiteral("Combo5"));
        list->setProperty("element", static_cast<int>(k) + static_cast<int>(Column::Power));
        list->addItems({QString(), QString()});
        list->hide();
        list->installEventFilter(this);
        watchListPopup(list);
        const auto column =
            static_cast<Column>(static_cast<int>(Column::Power) + static_cast<int>(k));
        connect(list, &QComboBox::activated, this,
                [this, column](int position) { chooseListEntry(column, position); });
        listEditors[k] = list;
    }
    applyEditorTexts();
}

void ChannelGrid::watchListPopup(QComboBox* list) {
    // The window of the list and its viewport see the mouse first (see eventFilter).
    QAbstractItemView* view = list->view();
    view->window()->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

QWidget* ChannelGrid::openEditorWidget() const {
    switch (editor_) {
        case Editor::Frequency:
            return frequencyEditor;
        case Editor::Tone:
            return toneEditor;
        case Editor::List:
            return listEditors[static_cast<std::size_t>(listIndex(editColumn_))];
        case Editor::None:
            break;
    }
    return nullptr;
}

// --- opening -----------------------------------------------------------------------------------

void ChannelGrid::openEditor() {
    const int row = currentRow();
    if (row < 1 || row > model::kChannelCount || currentColumn() < 1) {
        return;
    }
    prepareEditors();
    finishEdit(Finish::FocusLost);
    if (profile_.channels[static_cast<std::size_t>(row - 1)].isEmpty()) {
        // An empty channel is always started with its RX frequency.
        setCurrentCell(row, static_cast<int>(Column::RxFrequency),
                       QItemSelectionModel::ClearAndSelect);
    }
    editRow_ = row;
    editColumn_ = static_cast<Column>(currentColumn());
    const QString text = item(editRow_, currentColumn())->text();

    if (isFrequencyColumn(editColumn_)) {
        editor_ = Editor::Frequency;
        frequencyEditor->setText(text);
        frequencyEditor->selectAll();  // typing replaces the frequency, which fills the editor
    } else if (isToneColumn(editColumn_)) {
        editor_ = Editor::Tone;
        toneEditor->setCurrentIndex(toneEditor->findText(text, Qt::MatchExactly));
        toneEditor->setEditText(text);
    } else {
        editor_ = Editor::List;
        model::ListPositions& positions = profile_.listPositions[static_cast<std::size_t>(row - 1)];
        auto* list = static_cast<QComboBox*>(openEditorWidget());
        list->setCurrentIndex(positionOf(positions, editColumn_));
    }
    nameEditors();
    QWidget* editor = openEditorWidget();
    placeEditor();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    if (editor_ != Editor::Frequency) {
        static_cast<QComboBox*>(editor)->showPopup();
        // The list takes the focus from the text and with it the selection; typing is to
        // replace the whole text, as in the frequency editor.
        if (editor_ == Editor::Tone) {
            toneEditor->lineEdit()->selectAll();
        }
    }
}

void ChannelGrid::nameEditors() {
    // An editor is named by what its cell holds; the two tone columns' headers read the same,
    // their names do not.
    const i18n::Language language = i18n::currentLanguage();
    const auto name = [language](Column column) {
        return ui::toQString(i18n::gridFieldName(static_cast<int>(column), language));
    };
    const bool transmit = editColumn_ == Column::TxFrequency || editColumn_ == Column::TxTone;
    frequencyEditor->setAccessibleName(name(transmit ? Column::TxFrequency : Column::RxFrequency));
    toneEditor->setAccessibleName(name(transmit ? Column::TxTone : Column::RxTone));
    useNamedListAccessibility(toneEditor);
    for (std::size_t k = 0; k < listEditors.size(); ++k) {
        useNamedListAccessibility(listEditors[k]);
        listEditors[k]->setAccessibleName(
            name(static_cast<Column>(static_cast<int>(Column::Power) + static_cast<int>(k))));
    }
}

void ChannelGrid::placeEditor() {
    QWidget* editor = openEditorWidget();
    if (editor == nullptr) {
        return;
    }
    editor->setGeometry(visualRect(model()->index(editRow_, static_cast<int>(editColumn_))));
}

// --- closing and storing ---------------------------------------------------------------------

void ChannelGrid::commitEdit() {
    finishEdit(Finish::FocusLost);
}

void ChannelGrid::finishEdit(Finish how) {
    if (editor_ == Editor::None || finishing_) {
        return;
    }
    finishing_ = true;
    QWidget* editor = openEditorWidget();
    // Hiding an editor that still has the focus would hand it to whatever widget comes next.
    const QWidget* focused = QApplication::focusWidget();
    bool takeFocus = how == Finish::Commit || how == Finish::Close || isPartOf(focused, editor);
    if (how == Finish::Commit || how == Finish::FocusLost) {
        // The message comes after the step has been kept: nothing else may join it meanwhile.
        bool refused = false;
        change(cellStep(editRow_, editColumn_), [&] {
            if (editor_ == Editor::Frequency) {
                refused = commitFrequency();
            } else if (editor_ == Editor::Tone) {
                commitTone();
            }
        });
        if (refused) {
            showBandMessage();
            takeFocus = true;
        }
    }
    editor_ = Editor::None;
    swallowRelease_ = false;
    if (takeFocus) {
        setFocus(Qt::OtherFocusReason);
    }
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->hidePopup();
    }
    editor->hide();
    finishing_ = false;
}

void ChannelGrid::cancelEditOnReplacedData() {
    if (!finishing_) {
        finishEdit(Finish::Drop);
    }
}

void ChannelGrid::showBandMessage() {
    ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::FrequencyOutOfBand), ui::MsgBoxStyle::Ok);
}

// Returns true when the frequency is outside the band: the caller shows the band message, and
// the grid then takes the focus whatever took it before.
bool ChannelGrid::commitFrequency() {
    const model::FrequencyEntry entry =
        model::readFrequencyEntry(frequencyEditor->text().toStdString(), lowerMHz_, upperMHz_);
    const auto index = static_cast<std::size_t>(editRow_ - 1);
    model::ChannelRecord& channel = profile_.channels[index];
    switch (entry.kind) {
        case model::FrequencyEntryKind::Empty:
            // Emptying the RX frequency deletes the channel; an empty TX frequency is ignored.
            if (editColumn_ == Column::RxFrequency) {
                ClearNO(editRow_);
            }
            return false;
        case model::FrequencyEntryKind::NotANumber:
            return false;
        case model::FrequencyEntryKind::OutOfBand:
            return true;
        case model::FrequencyEntryKind::Accepted:
            break;
    }
    if (editColumn_ == Column::TxFrequency) {
        channel.txFrequency = entry.value;
    } else {
        channel.rxFrequency = entry.value;
        if (channel.txFrequency.isEmpty()) {
            model::fillNewChannel(channel, profile_.listPositions[index]);
        }
    }
    renderRow(editRow_);
    return false;
}

void ChannelGrid::commitTone() {
    const model::ToneEntry entry = model::readToneEntry(toneEditor->currentText().toStdString(),
                                                        toneEditor->itemText(0).toStdString());
    const auto index = static_cast<std::size_t>(editRow_ - 1);
    model::ToneCode& tone = toneOf(profile_.channels[index], editColumn_);
    switch (entry.kind) {
        case model::ToneEntryKind::Unchanged:
            return;
        case model::ToneEntryKind::Store:
            tone = entry.tone;
            break;
        case model::ToneEntryKind::ResetToStored:
            // Back to the tone last chosen from the list; a position outside it changes nothing.
            if (const auto stored =
                    model::toneAt(positionOf(profile_.listPositions[index], editColumn_))) {
                tone = *stored;
            }
            break;
    }
    renderCell(editRow_, editColumn_);
}

void ChannelGrid::chooseTone(int position) {
    const auto chosen = model::toneAt(position);
    if (editor_ != Editor::Tone || toneEditor->isHidden() || !chosen) {
        return;
    }
    const auto index = static_cast<std::size_t>(editRow_ - 1);
    change(cellStep(editRow_, editColumn_), [&] {
        toneOf(profile_.channels[index], editColumn_) = *chosen;
        positionOf(profile_.listPositions[index], editColumn_) =
            static_cast<std::int16_t>(position);
    });
    renderCell(editRow_, editColumn_);
    finishEdit(Finish::Close);
}

void ChannelGrid::chooseListEntry(Column column, int position) {
    if (editor_ != Editor::List || editColumn_ != column || openEditorWidget()->isHidden() ||
        position < 0 || position >= i18n::kGridListEntryCount) {
        return;
    }
    const auto index = static_cast<std::size_t>(editRow_ - 1);
    change(cellStep(editRow_, column), [&] {
        setListValue(profile_.channels[index], column, position);
        positionOf(profile_.listPositions[index], column) = static_cast<std::int16_t>(position);
    });
    renderCell(editRow_, column);
    finishEdit(Finish::Close);
}

void ChannelGrid::onFocusChanged(QWidget* now) {
    // No widget at all means the window went to the background: the edit waits for the user.
    if (editor_ == Editor::None || finishing_ || now == nullptr) {
        return;
    }
    // The editor's own parts, its drop-down list included, keep it open.
    if (!isPartOf(now, openEditorWidget())) {
        finishEdit(Finish::FocusLost);
    }
}

}  // namespace qm310::ui
