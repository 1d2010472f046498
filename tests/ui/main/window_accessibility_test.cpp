// What assistive technology reads, through Qt's accessibility interface: every control named in
// the language of the window (a list by its label, not by its chosen entry), the toolbar buttons
// by what they do, the tables by a name and their headers, the cell editors by their column;
// and the keys that reach the menu items.
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "i18n/channel_grid_texts.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/grid_cells.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"
#include "ui/main/port_dialog.h"
#include "ui/main/window_dialogs_harness.h"
#include "ui/support/accessible_names.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;

// What stands on screen for a control of a table: a toolbar action's button, else itself.
QObject* onScreen(QObject* control) {
    // An action is no widget and may sit in a menu and on the toolbar at once, so the objects
    // showing it are searched for a tool button. An action without one is returned as it is.
    if (auto* action = qobject_cast<QAction*>(control)) {
        for (QObject* shown : action->associatedObjects()) {
            if (qobject_cast<QToolButton*>(shown) != nullptr) {
                return shown;
            }
        }
    }
    return control;
}

// Every control that the window's table names reads that name, in the language.
void expectTableNames(QWidget* window, const i18n::WindowTexts& texts, Language language) {
    const std::string windowName = window->objectName().toStdString();
    // The names come from two parts of the table: captions meant as accessible names, and rows
    // that name a control by another one. The views point into texts, which outlives this call.
    std::vector<std::string_view> named;
    for (const i18n::Caption& caption : texts.captions) {
        if (caption.target == i18n::CaptionTarget::AccessibleName) {
            named.push_back(caption.objectName);
        }
    }
    for (const i18n::NamedBy& row : texts.namedBy) {
        named.push_back(row.control);
    }
    for (std::string_view name : named) {
        QObject* control = ui::findControl(window, name);
        // A failed assertion leaves this helper only, and the caller goes on with the next window.
        ASSERT_NE(control, nullptr) << windowName << "." << std::string(name);
        // No text here means that the table lists a control without giving it a name in this
        // language.
        const std::optional<std::string> expected = i18n::accessibleNameText(texts, name, language);
        ASSERT_TRUE(expected.has_value()) << std::string(name);
        EXPECT_EQ(nameOf(onScreen(control)), QString::fromStdString(*expected))
            << windowName << "." << std::string(name);
    }
}

class AccessibilityTest : public MainWindowTest {
  protected:
    // Every dialog open, so that every control is on screen.
    void openEveryDialog() {
        choose(window->programmingMenu, window->optionalFunctionsAction);
        choose(window->programmingMenu, window->keySettingAction);
        choose(window->programmingMenu, window->embeddedInfoAction);
        choose(window->programmingMenu, window->serviceCalibrationAction);
        choose(window->programmingMenu, window->testFrequencyAction);
        choose(window->settingsMenu, window->passwordAction);
        choose(window->helpMenu, window->aboutAction);
        window->portAction->trigger();
    }

    // Each window is checked twice: against its table for the wording, then by a walk that is
    // given neither table nor language, so that a control the table leaves out can be noticed.
    void expectEveryWindowNamed(Language language) {
        SCOPED_TRACE(language == Language::Chinese ? "Chinese" : "English");
        expectTableNames(window.get(), i18n::mainWindowTexts(), language);
        expectEveryControlNamed(window.get());
        for (const DialogWindow& entry : dialogWindows(*window)) {
            ASSERT_NE(entry.dialog, nullptr) << entry.name;
            expectTableNames(entry.dialog, *entry.texts, language);
            expectEveryControlNamed(entry.dialog);
        }
        // The port dialog gets the second check only; no table is compared with it here.
        expectEveryControlNamed(window->portDialog());
    }

    // Goes from the key to the action and from there to the widget the toolbar made for it, as the
    // name read aloud is the button's.
    QToolButton* toolButton(const char* key) const {
        return qobject_cast<QToolButton*>(
            window->toolbar->widgetForAction(window->toolbarButton(QLatin1String(key))));
    }
};

TEST_F(AccessibilityTest, EveryControlIsNamedInTheWindowsLanguageAndFollowsASwitch) {
    start();
    openEveryDialog();
    // Both references are taken once and used after each switch, so the language has to be changed
    // on the living controls, with the dialogs open.
    FunctionSettingsGroup& settings = *window->functionSettingsGroup;
    PasswordDialog& password = *window->passwordDialog();

    expectEveryWindowNamed(Language::Chinese);
    // A few spelt out, so that a slip in the tables shows too.
    EXPECT_EQ(nameOf(settings.batterySaveList), QStringLiteral("省电"));
    // Name and value are read apart: the label gives the name, the chosen entry the value, and
    // both follow the language.
    EXPECT_EQ(valueOf(settings.batterySaveList), QStringLiteral("使能"));
    EXPECT_EQ(nameOf(settings.txTimeoutList), QStringLiteral("发射超时"));
    EXPECT_EQ(valueOf(settings.txTimeoutList), QStringLiteral("180 秒"));
    EXPECT_EQ(nameOf(password.oldPasswordBox), QStringLiteral("原始通讯密码"));
    EXPECT_EQ(nameOf(window->channelGrid), QStringLiteral("信道表"));
    EXPECT_EQ(nameOf(toolButton("read")), QStringLiteral("读频"));
    EXPECT_EQ(nameOf(window->sessionLine), QStringLiteral("上次通信"));
    EXPECT_EQ(nameOf(window->contentArea), QStringLiteral("窗口内容"));

    choose(window->languageMenu, window->englishAction);
    expectEveryWindowNamed(Language::English);
    EXPECT_EQ(nameOf(settings.batterySaveList), QStringLiteral("Battery Save"));
    EXPECT_EQ(valueOf(settings.batterySaveList), QStringLiteral("On"));
    EXPECT_EQ(nameOf(settings.txTimeoutList), QStringLiteral("Time-out"));
    EXPECT_EQ(valueOf(settings.txTimeoutList), QStringLiteral("180 S"));
    EXPECT_EQ(nameOf(settings.squelchLevelList), QStringLiteral("Squelch Grade"));
    EXPECT_EQ(nameOf(password.oldPasswordBox), QStringLiteral("Old Password"));
    EXPECT_EQ(nameOf(window->optionalFunctionsDialog()->scanRxDelayBox),
              QStringLiteral("Scan receive delay time(S)"));
    EXPECT_EQ(nameOf(window->serviceCalibrationDialog()->highPowerSlider),
              QStringLiteral("TX-Hight Power"));
    EXPECT_EQ(nameOf(window->embeddedInfoDialog()->line2Box), QStringLiteral("Second line"));
    EXPECT_EQ(nameOf(window->channelGrid), QStringLiteral("Channel table"));
    EXPECT_EQ(nameOf(window->progressBar), QStringLiteral("Communication progress"));
    EXPECT_EQ(nameOf(toolButton("read")), QStringLiteral("Read frequency"));
    EXPECT_EQ(nameOf(window->sessionLine), QStringLiteral("Last session"));
    EXPECT_EQ(nameOf(window->contentArea), QStringLiteral("Window content"));

    // Going back matters too: a name set once for English and then left alone would pass the
    // checks above.
    choose(window->languageMenu, window->chineseAction);
    expectEveryWindowNamed(Language::Chinese);
    EXPECT_EQ(nameOf(settings.batterySaveList), QStringLiteral("省电"));
    EXPECT_EQ(nameOf(window->sessionLine), QStringLiteral("上次通信"));
}

TEST_F(AccessibilityTest, ToolbarButtonsAreNamedByWhatTheyDo) {
    start();
    // The left side is the toolbar's key, the same in both languages; the right side is the name
    // read aloud.
    const std::pair<const char*, const char*> kChinese[] = {
        {"new", "新建"}, {"open", "打开"}, {"save", "保存"}, {"read", "读频"}, {"write", "写频"}};
    for (const auto& [key, name] : kChinese) {
        EXPECT_EQ(nameOf(toolButton(key)), QString::fromUtf8(name)) << key;
    }
    trigger(window->englishAction);
    const std::pair<const char*, const char*> kEnglish[] = {{"new", "New"},
                                                            {"open", "Open"},
                                                            {"save", "Save"},
                                                            {"read", "Read frequency"},
                                                            {"write", "Write frequency"}};
    for (const auto& [key, name] : kEnglish) {
        EXPECT_EQ(nameOf(toolButton(key)), QString::fromUtf8(name)) << key;
        // The spoken name must not be put in as the button's text, which would then stand beside
        // the picture.
        EXPECT_EQ(window->toolbarButton(QLatin1String(key))->text(), QString())
            << "the button still shows its picture only";
    }
    // The service mode's leaving button has a name for when it shows, and still no tooltip.
    EXPECT_EQ(nameOf(toolButton("TAnMa")), QStringLiteral("Leave service mode"));
    EXPECT_EQ(window->toolbarButton(QStringLiteral("TAnMa"))->toolTip(), QString());
}

// The table, its column headers and each cell's column and channel, in the language.
void expectTableHeaders(QTableWidget* table, const QString& name, const QStringList& headers,
                        int row, const QString& rowName) {
    // Reads the table as assistive technology does, through the accessible interfaces alone. The
    // headers are checked both on the table and from one cell of each column, since a reader
    // standing in a cell asks that cell for them.
    QAccessibleInterface* face = accessible(table);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    EXPECT_EQ(face->text(QAccessible::Name), name);
    QAccessibleTableInterface* grid = face->tableInterface();
    ASSERT_NE(grid, nullptr);
    // Checked before the loop, which takes a column for each expected header.
    ASSERT_EQ(grid->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(grid->columnDescription(column), headers[column]) << column;
        QAccessibleInterface* cell = grid->cellAt(row, column);
        ASSERT_NE(cell, nullptr);
        const QList<QAccessibleInterface*> columnHeaders =
            cell->tableCellInterface()->columnHeaderCells();
        // Exactly one header per cell: with none the column would go unread, with more it would be
        // announced twice.
        ASSERT_EQ(columnHeaders.size(), 1);
        EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), headers[column]) << column;
        const QList<QAccessibleInterface*> rowHeaders =
            cell->tableCellInterface()->rowHeaderCells();
        ASSERT_EQ(rowHeaders.size(), 1);
        // The row header carries the channel number as shown, so row 3 of the channel table reads
        // 03.
        EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), rowName);
    }
}

// Builds the expected headers from the same texts the window uses, so it proves that they arrive
// but not that they are right. The test below spells one of them out for that.
QStringList channelHeaders(Language language) {
    QStringList headers;
    for (int column = 0; column < i18n::kGridColumnCount; ++column) {
        headers << ui::toQString(i18n::gridHeaderText(column, language));
    }
    return headers;
}

TEST_F(AccessibilityTest, TheTablesHaveANameAndTheirHeaders) {
    start();
    expectTableHeaders(window->channelGrid, QStringLiteral("信道表"),
                       channelHeaders(Language::Chinese), 3, QStringLiteral("03"));
    // The pointer is taken before the switch and used after it: the same table has to change its
    // language.
    QTableWidget* testGrid = window->testFrequencyDialog()->frequencyGrid;
    expectTableHeaders(testGrid, QStringLiteral("测试频率表"), {"频道", "接收频率", "发射频率"}, 16,
                       QStringLiteral("16"));
    choose(window->languageMenu, window->englishAction);
    // Compared with a literal, since a slip in the header texts would otherwise agree with itself.
    EXPECT_EQ(channelHeaders(Language::English)[1], QStringLiteral("RX frequency"));
    expectTableHeaders(window->channelGrid, QStringLiteral("Channel table"),
                       channelHeaders(Language::English), 3, QStringLiteral("03"));
    expectTableHeaders(testGrid, QStringLiteral("Test frequency table"),
                       {"Channel", "RX Frequency", "TX Frequency"}, 16, QStringLiteral("16"));
}

TEST_F(AccessibilityTest, CellEditorsAreNamedByWhatTheirCellHolds) {
    start();
    ChannelGrid* grid = window->channelGrid;
    // Column is a scoped enumeration and does not turn into an int by itself.
    const auto column = [](Column c) { return static_cast<int>(c); };
    typeIntoCell(grid, 1, column(Column::RxFrequency), QStringLiteral("438.125"));

    // The same frequency editor serves the receive and the transmit column, so its name must be
    // set each time it opens. Here it reads as the receive frequency, further down as the transmit
    // frequency.
    clickCell(grid, 1, column(Column::RxFrequency));
    ASSERT_TRUE(grid->frequencyEditor->isVisible());
    EXPECT_EQ(nameOf(grid->frequencyEditor), QStringLiteral("接收频率"));
    // Closes the editor before the next cell is clicked, so that each check sees an editor opened
    // by its own click.
    press(Qt::Key_Escape);
    clickCell(grid, 1, column(Column::TxTone));
    ASSERT_TRUE(grid->toneEditor->isVisible());
    EXPECT_EQ(nameOf(grid->toneEditor), QStringLiteral("发射亚音频"));
    EXPECT_EQ(valueOf(grid->toneEditor), QStringLiteral("关闭"));
    press(Qt::Key_Escape);

    trigger(window->englishAction);
    clickCell(grid, 1, column(Column::TxFrequency));
    ASSERT_TRUE(grid->frequencyEditor->isVisible());
    EXPECT_EQ(nameOf(grid->frequencyEditor), QStringLiteral("TX frequency"));
    press(Qt::Key_Escape);
    clickCell(grid, 1, column(Column::Bandwidth));
    // The list editors are reached by position, and 2 has to be the bandwidth's. Should the order
    // change, the visibility check below fails first.
    QComboBox* bandwidth = grid->listEditors[2];
    ASSERT_TRUE(bandwidth->isVisible());
    EXPECT_EQ(nameOf(bandwidth), QStringLiteral("bandwidth"));
    EXPECT_EQ(valueOf(bandwidth), QStringLiteral("Wide"));
    press(Qt::Key_Escape);

    // The test frequencies' editor likewise, by its column's header.
    choose(window->programmingMenu, window->testFrequencyAction);
    TestFrequencyDialog& testFrequencies = *window->testFrequencyDialog();
    activate(&testFrequencies);
    clickCell(testFrequencies.frequencyGrid, 2, TestFrequencyDialog::kReceiveColumn);
    // This table's editor is looked up while it is open, as no member gives it; null means that
    // the click opened none.
    QLineEdit* editor = openCellEditor(testFrequencies.frequencyGrid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(nameOf(editor), QStringLiteral("RX Frequency"));
}

// The language items and About have never had an access key: a keyboard reaches them with the
// menu's key and the arrows.
const std::set<QString> kItemsWithoutKey{"mnuChinese", "mnuEnglish", "mnuabout"};

// Checks one menu at a time, so the same letter may be used again in another menu. The list of
// items without a key is held to in both directions: an unlisted item without a key fails, and so
// does a listed item that has gained one.
void expectOwnAccessKeys(const QString& where, const QList<QAction*>& items) {
    std::map<QKeySequence, QString> taken;
    for (const QAction* item : items) {
        // A hidden item cannot be reached by its key, so it neither needs one nor clashes with
        // another.
        if (item->isSeparator() || !item->isVisible()) {
            continue;
        }
        // Gives the key marked by the ampersand as a sequence with Alt: a caption with &K gives
        // Alt+K, and one without a mark gives an empty sequence.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (key.isEmpty()) {
            EXPECT_EQ(kItemsWithoutKey.count(item->objectName()), 1u)
                << where.toStdString() << ": " << item->text().toStdString() << " has no key";
            continue;
        }
        EXPECT_EQ(kItemsWithoutKey.count(item->objectName()), 0u)
            << item->objectName().toStdString();
        // emplace leaves an entry that is already there alone, so on a clash other points to the
        // item that took the key first, and the message can name both.
        const auto [other, added] = taken.emplace(key, item->objectName());
        EXPECT_TRUE(added) << where.toStdString() << ": " << item->objectName().toStdString()
                           << " and " << other->second.toStdString() << " share "
                           << key.toString().toStdString();
    }
}

TEST_F(AccessibilityTest, MenuItemsHaveAccessKeysOfTheirOwnInEitherLanguage) {
    start();
    // Each pass checks first and switches afterwards: the first sees the Chinese the window starts
    // in, the second English. The last switch goes back to Chinese, which the texts below the loop
    // rely on.
    for (QAction* language : {window->englishAction, window->chineseAction}) {
        expectOwnAccessKeys(QStringLiteral("menu bar"), window->menuBar()->actions());
        // findChildren searches all levels, so submenus are checked as menus of their own.
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            expectOwnAccessKeys(menu->objectName(), menu->actions());
        }
        expectOwnAccessKeys(QStringLiteral("grid menu"), window->gridMenu->actions());
        trigger(language);
    }
    // The items' own words stay as they were, the trailing space included; the key follows them.
    EXPECT_EQ(window->optionalFunctionsAction->text(), QStringLiteral("可选功能(&O)"));
    EXPECT_EQ(window->passwordAction->text(), QStringLiteral("密码设置(&P)"));
    // The texts above were the Chinese ones; the two below need English again.
    trigger(window->englishAction);
    EXPECT_EQ(window->keySettingAction->text(), QStringLiteral("Keys set (&K)"));
    EXPECT_EQ(window->testFrequencyAction->text(), QStringLiteral("Debug frequency(&F)"));
}

// What a screen reader reads of the items of a menu or of the menu bar, by item.
std::map<QString, QAccessibleInterface*> itemsOf(QWidget* menu) {
    std::map<QString, QAccessibleInterface*> items;
    // Without an interface the loop does not run and the map is empty, so callers that look up one
    // item must allow for its absence. The interfaces belong to Qt and are not to be deleted.
    QAccessibleInterface* face = accessible(menu);
    for (int i = 0; face != nullptr && i < face->childCount(); ++i) {
        QAccessibleInterface* item = face->child(i);
        // A child that does not stand for an action is passed over, and so are the separators.
        auto* action = item != nullptr ? qobject_cast<QAction*>(item->object()) : nullptr;
        if (action != nullptr && !action->isSeparator()) {
            // A menu's title on the menu bar stands for its menu.
            items[action->menu() != nullptr ? action->menu()->objectName() : action->objectName()] =
                item;
        }
    }
    return items;
}

TEST_F(AccessibilityTest, MenuItemsAreReadByTheirWordsWithoutTheAccessKey) {
    start();
    // Here the switch comes before the checks, so the loop ends in English, and the texts spelt
    // out after it are English.
    for (QAction* language : {window->chineseAction, window->englishAction}) {
        trigger(language);
        SCOPED_TRACE(language->objectName().toStdString());
        // The grid's own menu is listed by hand, as it is asked for apart from the menus found
        // under the menu bar.
        std::vector<QWidget*> menus{window->menuBar(), window->gridMenu};
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            menus.push_back(menu);
        }
        for (QWidget* menu : menus) {
            for (const auto& [name, item] : itemsOf(menu)) {
                const QString caption = qobject_cast<QAction*>(item->object())->text();
                const QString read = item->text(QAccessible::Name);
                // The expected name is worked out from the caption on screen, so the items need no
                // list of their own here.
                EXPECT_EQ(read, toQString(i18n::nameFromCaption(caption.toStdString())))
                    << name.toStdString();
                EXPECT_FALSE(read.contains(u'&') || read.endsWith(u' ')) << read.toStdString();
                // The emptiness is tested first because every string contains the empty one: a
                // caption without a bracketed key would fail otherwise.
                const QString key = bracketedKey(caption);
                EXPECT_TRUE(key.isEmpty() || !read.contains(key)) << read.toStdString();
                EXPECT_EQ(item->role(), QAccessible::MenuItem) << name.toStdString();
            }
        }
    }
    // A few spelt out, with the key left to the accelerator.
    std::map<QString, QAccessibleInterface*> programming = itemsOf(window->programmingMenu);
    // operator[] would add a null pointer for a missing name, so the entry is checked before the
    // lines below follow it.
    ASSERT_EQ(programming.count(QStringLiteral("Key_enactment")), 1u);
    EXPECT_EQ(programming["Key_enactment"]->text(QAccessible::Name), QStringLiteral("Keys set"));
    // An item without a shortcut offers its access key, here Alt+K; the read item further down
    // offers its shortcut, Ctrl+R, instead. Both are compared in the platform's own notation.
    EXPECT_EQ(programming["Key_enactment"]->text(QAccessible::Accelerator),
              QKeySequence(Qt::ALT | Qt::Key_K).toString(QKeySequence::NativeText));
    EXPECT_EQ(programming["mnureadFre"]->text(QAccessible::Accelerator),
              QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText));
    trigger(window->chineseAction);
    // The items are fetched anew after the switch rather than taken from the earlier map.
    EXPECT_EQ(itemsOf(window->programmingMenu)["mnudtmf"]->text(QAccessible::Name),
              QStringLiteral("可选功能"));
    // On the menu bar an item is filed under the object name of its menu, not of its action.
    EXPECT_EQ(itemsOf(window->menuBar())["mnupro"]->text(QAccessible::Name),
              QStringLiteral("编程"));

    // The item still does what a screen reader asks of it.
    QAccessibleActionInterface* press =
        itemsOf(window->programmingMenu)["mnudtmf"]->actionInterface();
    // This local hides the key helper called press for the rest of the test.
    ASSERT_NE(press, nullptr);
    // Runs the item through its accessible action, with neither mouse nor key, which is the way a
    // screen reader takes.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->optionalFunctionsDialog()->isVisible(); }));
}

// A menu dropped down, then one key: the item of that access key runs.
void pressInMenu(MainWindow& window, QMenu* menu, Qt::Key key) {
    // The title is clicked in its middle to drop the menu. Inside an open menu the letter works
    // alone, without Alt, so the key is sent bare.
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    // The key may be sent only once the menu is up, or it would go to a menu that is not
    // listening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QTest::keyClick(menu, key);
    // The menu closes when an item is taken; if it stays open, no item has that key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
}

// Holds a pointer to a member and a plain function instead of widgets, so the table can be built
// before any window exists and serve whichever window a test makes.
struct DialogKey {
    const char* item;
    // Applied to the test's window with .* when the case runs.
    QMenu* MainWindow::*menu;
    Qt::Key key;
    QWidget* (*dialog)(const MainWindow&);
};

// The letters are the same in both languages, so one table serves both passes of the test below.
// The lambdas capture nothing, which lets them turn into plain function pointers.
const DialogKey kDialogKeys[] = {
    {"mnudtmf", &MainWindow::programmingMenu, Qt::Key_O,
     [](const MainWindow& w) -> QWidget* { return w.optionalFunctionsDialog(); }},
    {"Key_enactment", &MainWindow::programmingMenu, Qt::Key_K,
     [](const MainWindow& w) -> QWidget* { return w.keySettingDialog(); }},
    {"mnusetin", &MainWindow::programmingMenu, Qt::Key_E,
     [](const MainWindow& w) -> QWidget* { return w.embeddedInfoDialog(); }},
    {"mnutestfre", &MainWindow::programmingMenu, Qt::Key_F,
     [](const MainWindow& w) -> QWidget* { return w.testFrequencyDialog(); }},
    {"mnuPass", &MainWindow::settingsMenu, Qt::Key_P,
     [](const MainWindow& w) -> QWidget* { return w.passwordDialog(); }},
};

TEST_F(AccessibilityTest, TheAccessKeysRunTheirItems) {
    start();
    fileAnswers = {QString()};  // the dialog is cancelled
    pressInMenu(*window, window->fileMenu, Qt::Key_B);
    ASSERT_EQ(dialogs.size(), 1u) << "Open backup asks for a backup";
    EXPECT_EQ(dialogs[0].folder, fromPath(backupFolder()));

    trigger(window->englishAction);
    // Each file dialog needs an answer laid out beforehand; the empty one again stands for a
    // cancelled dialog.
    fileAnswers = {QString()};
    pressInMenu(*window, window->fileMenu, Qt::Key_E);
    // The list keeps growing through the test, so the export's dialog is the second, at index 1.
    ASSERT_EQ(dialogs.size(), 2u) << "Export channels asks where to";
    EXPECT_EQ(dialogs[1].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs[1].filter, csvFileFilter());

    for (QAction* language : {window->chineseAction, window->englishAction}) {
        trigger(language);
        for (const DialogKey& c : kDialogKeys) {
            SCOPED_TRACE(std::string(c.item) + " in " + language->objectName().toStdString());
            QWidget* dialog = c.dialog(*window);
            ASSERT_NE(dialog, nullptr);
            // The dialog exists before it is shown. It has to be hidden here, or the wait after
            // the key would prove nothing.
            ASSERT_FALSE(dialog->isVisible());
            pressInMenu(*window, (*window).*c.menu, c.key);
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isVisible(); }));
            // A dialog's title is its own, never the menu item's caption with its key.
            EXPECT_FALSE(dialog->windowTitle().contains(u'&'))
                << dialog->windowTitle().toStdString();
            // Closed again so that the second language finds each dialog hidden as the first did.
            dialog->close();
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));
        }
    }
    // The loop ended in English, and this title is still expected in Chinese: it does not follow
    // the language.
    EXPECT_EQ(window->testFrequencyDialog()->windowTitle(), QStringLiteral("测试频率"));
}

}  // namespace
}  // namespace qm310::ui::test
