// The keys of the channel table's editors: what each editor lets through, and the keys that end
// an edit (Enter and Tab store, Escape does not).
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "ui/grid/channel_grid.h"
#include "ui/grid/frequency_entry.h"
#include "ui/grid/tone_entry.h"

namespace qm310::ui {
namespace {

bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// The character a key would type, or 0 for keys that type nothing (arrows, Delete, Home ...).
// Keys held with Ctrl or Meta count as control characters, as Ctrl+V does.
char32_t typedCharacter(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Backspace) {
        return U'\b';
    }
    if (key->key() == Qt::Key_Delete || key->text().isEmpty()) {
        return 0;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return U'\x1';
    }
    return key->text().toUcs4().value(0, 0);
}

// Enter, Escape and Tab end an edit in every editor.
bool isClosingKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The keys of the row commands of the Edit menu (Insert, Delete with or without Ctrl, and
// Ctrl+Shift with Up or Down).
bool isRowCommandKey(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete) {
        return true;
    }
    const Qt::KeyboardModifiers moving = Qt::ControlModifier | Qt::ShiftModifier;
    return (key->modifiers() & moving) == moving &&
           (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
}

// The keys of Undo and Redo (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y), and of Cut, Copy, Paste and Fill
// down (Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+D; Shift+Insert stays the text box's own paste).
bool isWindowCommandKey(QKeyEvent* key) {
    const QKeyCombination combination = key->keyCombination();
    const auto control = [&combination](Qt::Key letter) {
        return combination == QKeyCombination(Qt::ControlModifier, letter);
    };
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           control(Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           control(Qt::Key_X) || control(Qt::Key_C) || control(Qt::Key_V) || control(Qt::Key_D);
}

bool isForwardTab(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
}

}  // namespace

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event) {
    // The drop-down lists of the editors are windows of their own.
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool inList = widget != nullptr && widget->window() != window();
    if (event->type() == QEvent::Wheel && !inList) {
        return true;  // the wheel over a closed list would choose an entry by accident
    }
    if (event->type() == QEvent::MouseButtonRelease && inList && swallowRelease_) {
        // The button that opened the list goes up over it: the list stays open, as after Enter.
        swallowRelease_ = false;
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && isEditing() &&
        isRowCommandKey(static_cast<QKeyEvent*>(event))) {
        // An open editor keeps these keys: typing in a cell never moves or deletes channels.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && isEditing() && !inList &&
        isWindowCommandKey(static_cast<QKeyEvent*>(event))) {
        // The editors take no control keys into their text, so their own undo has nothing to
        // take back nor their clipboard keys anything to do: these keys are the window's
        // commands, which store the open edit first.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        return handleEditorKey(watched, static_cast<QKeyEvent*>(event));
    }
    return QTableWidget::eventFilter(watched, event);
}

bool ChannelGrid::handleEditorKey(QObject* watched, QKeyEvent* key) {
    if (watched == frequencyEditor) {
        return editor_ == Editor::Frequency && filterFrequencyKey(key);
    }
    if (watched == toneEditor || watched == toneEditor->lineEdit()) {
        return editor_ == Editor::Tone && filterToneKey(key, false);
    }
    if (watched == toneEditor->view()) {
        return editor_ == Editor::Tone && filterToneKey(key, true);
    }
    for (QComboBox* list : listEditors) {
        if (watched == list) {
            return editor_ == Editor::List && filterListKey(list, key);
        }
    }
    return false;
}

// Enter and Tab store (where the editor stores on leaving), Escape closes without storing; Tab
// and Shift+Tab then move the current cell on.
void ChannelGrid::closeOnKey(const QKeyEvent* key, bool stores) {
    finishEdit(stores && key->key() != Qt::Key_Escape ? Finish::Commit : Finish::Close);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        stepCurrentCell(isForwardTab(key));
    }
}

bool ChannelGrid::filterFrequencyKey(QKeyEvent* key) {
    if (isClosingKey(key->key())) {
        closeOnKey(key, true);
        return true;
    }
    if (isNavigationKey(key->key())) {
        return true;
    }
    const char32_t c = typedCharacter(key);
    return c != 0 && !frequencyKeyPasses(c);
}

bool ChannelGrid::filterToneKey(QKeyEvent* key, bool fromList) {
    if (fromList) {
        // Typing while the list is open goes into the text, as in any drop-down box; the list
        // closes so that Enter stores what was typed rather than the highlighted entry.
        const char32_t c = typedCharacter(key);
        if (c == 0 || isClosingKey(key->key())) {
            return false;
        }
        toneEditor->hidePopup();
    } else if (isClosingKey(key->key())) {
        closeOnKey(key, true);
        return true;
    } else if (isNavigationKey(key->key())) {
        toneEditor->showPopup();  // the arrows browse the list instead of choosing blindly
        return true;
    }
    const char32_t c = typedCharacter(key);
    if (c == 0) {
        return false;
    }
    const auto passed = qm310::ui::filterToneKey(c);
    if (!passed) {
        return true;
    }
    if (*passed == U'\b') {
        toneEditor->lineEdit()->backspace();
    } else {
        toneEditor->lineEdit()->insert(QString(QChar(static_cast<char16_t>(*passed))));
    }
    return true;
}

bool ChannelGrid::filterListKey(QComboBox* list, QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseListEntry(editColumn_, list->currentIndex());
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            closeOnKey(key, false);  // a list stores only a choice
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            list->showPopup();
            return true;
        default:
            break;
    }
    if (isNavigationKey(key->key())) {
        list->showPopup();
        return true;
    }
    // Type-ahead on a closed list would choose an entry unseen; F4 and Space open the list.
    return typedCharacter(key) != 0 && key->key() != Qt::Key_Space;
}

}  // namespace qm310::ui
