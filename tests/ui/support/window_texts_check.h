// Checks that a window shows every text of its caption table in a language: captions, tooltips
// and list entries, each read the way a user sees it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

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

// What a control shows for a caption: its tooltip or its caption text.
inline QString shownCaption(QWidget* window, const i18n::Caption& caption) {
    QObject* control = ui::findControl(window, caption.objectName);
    if (control != nullptr && control != window && caption.target == i18n::CaptionTarget::ToolTip) {
        if (auto* action = qobject_cast<QAction*>(control)) {
            return action->toolTip();
        }
        return qobject_cast<QWidget*>(control)->toolTip();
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

}  // namespace qm310::ui::test
