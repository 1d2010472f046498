/*
 * Puts the texts of one language into a window's controls, from a table that refers to them by
 * object name. Applying starts with one walk that indexes the controls, then goes through the
 * captions, the names taken from labels and three kinds of list entries, in that order. How a text
 * is written depends on the type the control turns out to have, and a name that matches no control
 * is passed over. Controls and list items stay as they are, so a call with another language simply
 * writes over their texts.
 */
#include "ui/language/apply_captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "ui/language/list_accessibility.h"
#include "ui/language/menu_accessibility.h"

namespace qm310::ui {

using i18n::Caption;
using i18n::CaptionTarget;
using i18n::Language;
using i18n::ListEntry;
using i18n::listEntryText;
using i18n::MadeEntries;
using i18n::NumberedEntries;
using i18n::WindowTexts;
namespace {

// Dialogs are children of the main window too, and reuse control names ("Combo4"), so the search
// stops at every window except the menus, which are popup windows of this one.
bool searchedInto(QObject* child) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Objects that are not widgets, such as actions, pass as well, since they can carry captions
    // too.
    return widget == nullptr || !widget->isWindow() || qobject_cast<QMenu*>(widget) != nullptr;
}

QObject* findIn(QObject* parent, const QString& name) {
    for (QObject* child : parent->children()) {
        if (!searchedInto(child)) {
            continue;
        }
        if (child->objectName() == name) {
            return child;
        }
        // A child's whole subtree is searched before its next sibling, so the first match is the
        // first in depth-first order. Controls has to walk in the same order to give the same
        // answer for a shared name.
        if (QObject* found = findIn(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The window's controls by name, found in one walk in findIn's order: a name that two controls
// share stands for the one findIn finds first.
class Controls {
  public:
    explicit Controls(QWidget* window) {
        // The window goes in first, so its own name wins over a child of the same name, as it does
        // in findControl.
        byName_.insert(window->objectName(), window);
        collect(window);
    }

    QObject* find(std::string_view objectName) const {
        return byName_.value(toQString(objectName), nullptr);
    }

  private:
    void collect(QObject* parent) {
        for (QObject* child : parent->children()) {
            if (searchedInto(child)) {
                // insert would replace an earlier entry, so the contains test is what keeps the
                // first control of a name.
                if (const QString name = child->objectName();
                    !name.isEmpty() && !byName_.contains(name)) {
                    byName_.insert(name, child);
                }
                // Also done for a child without a name or with one already taken, since named
                // controls may lie below it.
                collect(child);
            }
        }
    }

    QHash<QString, QObject*> byName_;
};

void setText(QWidget* window, QObject* control, const QString& text) {
    // The window is recognised by its pointer before any type is tried, because its caption is its
    // title. A control of none of the types below keeps its text.
    if (control == window) {
        window->setWindowTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
        useNamedMenuItemAccessibility(menu->menuAction());
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
        useNamedMenuItemAccessibility(action);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    }
}

// The toolbar buttons of an action; a menu item is named by the action's text already.
QList<QToolButton*> buttonsOf(QAction* action) {
    QList<QToolButton*> buttons;
    for (QObject* shown : action->associatedObjects()) {
        // Menus showing the action are among these objects too, so they are filtered out here.
        if (auto* button = qobject_cast<QToolButton*>(shown)) {
            buttons.append(button);
        }
    }
    return buttons;
}

void setToolTip(QObject* control, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setToolTip(text);
        // A button that shows only a picture is named by what its tooltip says it does.
        if (action->text().isEmpty()) {
            for (QToolButton* button : buttonsOf(action)) {
                button->setAccessibleName(text);
            }
        }
    } else if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->setToolTip(text);
    }
}

void setAccessibleName(QObject* control, const QString& name) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        // An action has no accessible name of its own, so the name goes to the toolbar buttons
        // that show it; with no such button nothing is set.
        for (QToolButton* button : buttonsOf(action)) {
            button->setAccessibleName(name);
        }
    } else if (auto* widget = qobject_cast<QWidget*>(control)) {
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            useNamedListAccessibility(list);
        }
        widget->setAccessibleName(name);
    }
}

// A button or label whose caption writes its access key in brackets ("全不选(&N)") would be
// read with the key's letter ("全不选(N)"): it is named by the words alone, unless the table
// names it itself.
void nameWithoutKey(const WindowTexts& texts, const Caption& caption, QObject* control,
                    Language language) {
    // Looks at the caption in the current language only, so the same control may be named here in
    // one language and not in the other.
    const std::string_view text = caption.in(language);
    if (!i18n::hasBracketedAccessKey(text) ||
        i18n::captionText(texts, caption.objectName, CaptionTarget::AccessibleName, language)) {
        return;
    }
    if (qobject_cast<QAbstractButton*>(control) != nullptr ||
        qobject_cast<QLabel*>(control) != nullptr) {
        // The cast needs no check: both types tested above derive from QWidget.
        static_cast<QWidget*>(control)->setAccessibleName(
            QString::fromStdString(i18n::nameFromCaption(text)));
    }
}

// The label names the control, and its access key, if it has one, moves the focus there.
void nameByLabel(const Controls& controls, const i18n::NamedBy& named, const QString& name) {
    QObject* control = controls.find(named.control);
    if (control == nullptr) {
        return;
    }
    auto* label = qobject_cast<QLabel*>(controls.find(named.label));
    // The focus link needs both a label and a widget, but the name below is set even when the
    // label is not found.
    if (auto* widget = qobject_cast<QWidget*>(control); label != nullptr && widget != nullptr) {
        label->setBuddy(widget);
    }
    setAccessibleName(control, name);
}

void setEntry(QComboBox* list, int position, const QString& text) {
    // The list is null when findList met no control of that name or one that is not a combo box. A
    // position past the end is ignored, so texts never add items to a list.
    if (list != nullptr && position >= 0 && position < list->count()) {
        list->setItemText(position, text);  // keeps the selection
    }
}

QComboBox* findList(const Controls& controls, std::string_view listName) {
    // The cast passes a null pointer through, so a missing control and one of another type give
    // the same null result.
    return qobject_cast<QComboBox*>(controls.find(listName));
}

}  // namespace

// Searches the window afresh on each call and stops at the first match, which suits a single
// lookup; applyWindowTexts indexes all names once instead.
QObject* findControl(QWidget* window, std::string_view objectName) {
    const QString name = toQString(objectName);
    if (window->objectName() == name) {
        return window;
    }
    return findIn(window, name);
}

void applyWindowTexts(QWidget* window, const WindowTexts& texts, Language language) {
    // Holds plain pointers to the controls as they are now, so it lives only for this call.
    const Controls controls(window);
    for (const Caption& caption : texts.captions) {
        QObject* control = controls.find(caption.objectName);
        if (control == nullptr) {
            continue;
        }
        const QString text = toQString(caption.in(language));
        switch (caption.target) {
            case CaptionTarget::ToolTip:
                setToolTip(control, text);
                break;
            case CaptionTarget::AccessibleName:
                setAccessibleName(control, text);
                break;
            case CaptionTarget::Text:
                setText(window, control, text);
                // Comes after the text is set and only for Text captions; a tooltip never names a
                // control this way.
                nameWithoutKey(texts, caption, control, language);
                break;
        }
    }
    // Runs after the captions, so where both give a widget an accessible name, the one set here
    // stays.
    for (const i18n::NamedBy& named : texts.namedBy) {
        if (const auto name = i18n::accessibleNameText(texts, named.control, language)) {
            nameByLabel(controls, named, QString::fromStdString(*name));
        }
    }
    for (const ListEntry& entry : texts.entries) {
        setEntry(findList(controls, entry.objectName), entry.position,
                 toQString(textIn(language, entry.chinese, entry.english)));
    }
    for (const NumberedEntries& run : texts.numbered) {
        QComboBox* list = findList(controls, run.objectName);
        // Both ends are included: first 2 and last 5 write four entries, and a last below first
        // writes none.
        for (int position = run.first; position <= run.last; ++position) {
            setEntry(list, position, listEntry(texts, run.objectName, position, language));
        }
    }
    for (const MadeEntries& run : texts.made) {
        QComboBox* list = findList(controls, run.objectName);
        for (int position = run.first; position <= run.last; ++position) {
            // A made text comes from the position alone, without the language.
            setEntry(list, position, QString::fromStdString(run.text(position)));
        }
    }
}

QString listEntry(const WindowTexts& texts, std::string_view objectName, int position,
                  Language language) {
    const std::optional<std::string> text = listEntryText(texts, objectName, position, language);
    // A position without a text gives an empty string, which a caller cannot tell from an entry
    // that is itself empty.
    return text ? QString::fromStdString(*text) : QString();
}

}  // namespace qm310::ui
