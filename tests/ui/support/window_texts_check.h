// Checks that a window shows every text of its caption table in a language: captions, tooltips
// and list entries, each read the way a user sees it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/caption_table.h"
#include "ui/language/apply_captions.h"

namespace qm310::ui::test {

// What a control shows as its caption, read the way a user sees it: a window's or a menu's
// title, an action's or a button's text, a frame's title, a label's text.
inline QString shownText(QWidget* window, QObject* control) {
    if (control == nullptr) {
        return QStringLiteral("<missing>");
    }
    if (control == window) {
        return window->windowTitle();
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        return menu->title();
    }
    if (auto* action = qobject_cast<QAction*>(control)) {
        return action->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return group->title();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    return QStringLiteral("<no text>");
}

// The accessible name a control was given: a widget's own, an action's toolbar button's.
inline QString givenAccessibleName(QObject* control) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        for (QObject* shown : action->associatedObjects()) {
            if (auto* button = qobject_cast<QToolButton*>(shown)) {
                return button->accessibleName();
            }
        }
        return QStringLiteral("<no button>");
    }
    return qobject_cast<QWidget*>(control)->accessibleName();
}

// What a control shows for a caption: its tooltip or its caption text, or the accessible name
// that a caption gives it.
inline QString shownCaption(QWidget* window, const i18n::Caption& caption) {
    QObject* control = ui::findControl(window, caption.objectName);
    if (control != nullptr && control != window && caption.target == i18n::CaptionTarget::ToolTip) {
        if (auto* action = qobject_cast<QAction*>(control)) {
            return action->toolTip();
        }
        return qobject_cast<QWidget*>(control)->toolTip();
    }
    if (control != nullptr && caption.target == i18n::CaptionTarget::AccessibleName) {
        return givenAccessibleName(control);
    }
    return shownText(window, control);
}

// Every caption and list entry of the table shows its text of the language in the window. A
// control named in stateTexts shows that text instead: its caption as the window's state makes
// it (the mark of unsaved changes in a title, the step an Undo item names).
inline void expectWindowTextsShown(QWidget* window, const i18n::WindowTexts& texts,
                                   i18n::Language language,
                                   const std::map<std::string, QString>& stateTexts = {}) {
    const std::string name = window->objectName().toStdString();
    for (const i18n::Caption& caption : texts.captions) {
        const auto instead = stateTexts.find(std::string(caption.objectName));
        EXPECT_EQ(shownCaption(window, caption), instead != stateTexts.end()
                                                     ? instead->second
                                                     : ui::toQString(caption.in(language)))
            << name << "." << std::string(caption.objectName);
    }
    const auto expectEntry = [&](std::string_view list, int position) {
        auto* combo = qobject_cast<QComboBox*>(ui::findControl(window, list));
        ASSERT_NE(combo, nullptr) << name << "." << std::string(list);
        EXPECT_EQ(combo->itemText(position), ui::listEntry(texts, list, position, language))
            << name << "." << std::string(list) << " entry " << position;
    };
    for (const i18n::ListEntry& entry : texts.entries) {
        expectEntry(entry.objectName, entry.position);
    }
    for (const i18n::NumberedEntries& run : texts.numbered) {
        for (int position = run.first; position <= run.last; ++position) {
            expectEntry(run.objectName, position);
        }
    }
}

// A text a window shows, and where: "Form5.Label14", "Form1.Combo3[4]", "Form4.mfgrid1(0,1)".
struct ShownText {
    std::string where;
    QString text;
};

// Every text the window shows on screen: its title, the texts of its shown labels, buttons,
// groups, boxes and tables (cells and shown headers), the entries of its lists, tooltips, and
// the titles and items of its menus. Empty texts are left out.
inline std::vector<ShownText> shownTexts(QWidget* window) {
    std::vector<ShownText> shown;
    const std::string name = window->objectName().toStdString();
    const auto add = [&](const QObject* control, const std::string& part, const QString& text) {
        if (!text.isEmpty()) {
            shown.push_back({name + "." + control->objectName().toStdString() + part, text});
        }
    };
    add(window, "(title)", window->windowTitle());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisibleTo(window)) {
            continue;
        }
        add(control, "(tooltip)", control->toolTip());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            add(control, "", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            add(control, "", button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            add(control, "", group->title());
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            add(control, "(placeholder)", box->placeholderText());
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            for (int k = 0; k < list->count(); ++k) {
                add(control, "[" + std::to_string(k) + "]", list->itemText(k));
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (const QTableWidgetItem* cell = table->item(row, column)) {
                        add(control, "(" + std::to_string(row) + "," + std::to_string(column) + ")",
                            cell->text());
                    }
                }
            }
            for (int column = 0;
                 table->horizontalHeader()->isVisibleTo(window) && column < table->columnCount();
                 ++column) {
                add(control, "(header " + std::to_string(column) + ")",
                    table->model()->headerData(column, Qt::Horizontal).toString());
            }
        }
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        add(menu, "(menu)", menu->title());
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!action->isSeparator()) {
            add(action, "(item)", action->text());
            if (action->toolTip() != QString(action->text()).remove(u'&')) {
                add(action, "(item tooltip)", action->toolTip());
            }
        }
    }
    return shown;
}

// Whether the text holds a Chinese character or Chinese punctuation.
inline bool hasChinese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

}  // namespace qm310::ui::test
