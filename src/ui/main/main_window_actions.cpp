// The main window's menu bar and toolbar, and what their commands are connected to.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/common/twips.h"
#include "ui/main/main_window.h"
#include "ui/main/profile_file_commands.h"
#include "ui/pictures/svg_picture.h"

namespace qm310::ui {
namespace {

QAction* makeAction(QObject* owner, const char* name) {
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* makeMenu(QMenuBar* bar, const char* name) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(name));
    bar->addMenu(menu);
    return menu;
}

QAction* addItem(QMenu* menu, QObject* owner, const char* name) {
    QAction* action = makeAction(owner, name);
    menu->addAction(action);
    return action;
}

struct ToolbarButton {
    const char* key;
    const char* icon;  // empty: no picture (the button that is never shown)
    bool visible;
};

// In their order on the toolbar; the separator stands between "save" and "read".
constexpr ToolbarButton kToolbarButtons[] = {
    {"new", ":/icons/new.svg", true},
    {"open", ":/icons/open.svg", true},
    {"save", ":/icons/save.svg", true},
    {"read", ":/icons/read.svg", true},
    {"write", ":/icons/write.svg", true},
    {"TAnMa", ":/icons/service.svg", false},
    {"Login", "", false},
};

}  // namespace

void MainWindow::buildMenus() {
    // Captions are set by the language switch; the names carry the access keys' captions.
    QMenuBar* bar = menuBar();
    fileMenu = makeMenu(bar, "mnuFile");
    newAction = addItem(fileMenu, this, "mnuNew");
    newAction->setShortcut(QKeySequence::New);
    openAction = addItem(fileMenu, this, "mnuOpen");
    openAction->setShortcut(QKeySequence::Open);
    saveAction = addItem(fileMenu, this, "mnuAssave");
    saveAction->setShortcut(QKeySequence::Save);
    fileMenu->addSeparator();
    quitAction = addItem(fileMenu, this, "mnuQuit");
    buildEditMenu();

    programmingMenu = makeMenu(bar, "mnupro");
    readAction = addItem(programmingMenu, this, "mnureadFre");
    readAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    writeAction = addItem(programmingMenu, this, "mnuwriteFre");
    writeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    programmingMenu->addSeparator();
    optionalFunctionsAction = addItem(programmingMenu, this, "mnudtmf");
    keySettingAction = addItem(programmingMenu, this, "Key_enactment");
    embeddedInfoAction = addItem(programmingMenu, this, "mnusetin");
    serviceCalibrationAction = addItem(programmingMenu, this, "mnudebug");
    testFrequencyAction = addItem(programmingMenu, this, "mnutestfre");

    settingsMenu = makeMenu(bar, "mnuset");
    lockAction = addItem(settingsMenu, this, "mnulock");
    lockAction->setCheckable(true);
    passwordAction = addItem(settingsMenu, this, "mnuPass");

    // A command straight on the menu bar.
    portAction = makeAction(this, "mnucom");
    bar->addAction(portAction);

    languageMenu = makeMenu(bar, "mnuLanguage");
    chineseAction = addItem(languageMenu, this, "mnuChinese");
    englishAction = addItem(languageMenu, this, "mnuEnglish");

    helpMenu = makeMenu(bar, "mnuhelp");
    aboutAction = addItem(helpMenu, this, "mnuabout");
}

void MainWindow::buildToolbar() {
    toolbar = addToolBar(QString());
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    const QSize iconSize(twips(this, 300), twips(this, 300));
    toolbar->setIconSize(iconSize);
    for (const ToolbarButton& button : kToolbarButtons) {
        if (QStringLiteral("read") == QLatin1String(button.key)) {
            toolbar->addSeparator();
        }
        QAction* action = makeAction(this, button.key);
        // A hidden button's picture is drawn once the window is on the screen.
        if (button.visible && button.icon[0] != '\0') {
            action->setIcon(svgIcon(QString::fromLatin1(button.icon), iconSize));
        }
        action->setVisible(button.visible);
        toolbar->addAction(action);
        const QString key = action->objectName();
        connect(action, &QAction::triggered, this, [this, key] { toolbarButtonClicked(key); });
    }
}

void MainWindow::drawHiddenToolbarIcons() {
    for (const ToolbarButton& button : kToolbarButtons) {
        QAction* action = toolbarButton(QString::fromLatin1(button.key));
        if (!button.visible && button.icon[0] != '\0' && action != nullptr &&
            action->icon().isNull()) {
            action->setIcon(svgIcon(QString::fromLatin1(button.icon), toolbar->iconSize()));
        }
    }
}

QAction* MainWindow::toolbarButton(const QString& key) const {
    for (QAction* action : toolbar->actions()) {
        if (action->objectName() == key) {
            return action;
        }
    }
    return nullptr;
}

// A button does exactly what its menu item does: it triggers that item.
void MainWindow::toolbarButtonClicked(const QString& key) {
    if (key == QLatin1String("new")) {
        newAction->trigger();
    } else if (key == QLatin1String("open")) {
        openAction->trigger();
    } else if (key == QLatin1String("save")) {
        saveAction->trigger();
    } else if (key == QLatin1String("write")) {
        writeAction->trigger();
    } else if (key == QLatin1String("read")) {
        readAction->trigger();
    } else if (key == QLatin1String("TAnMa")) {
        emit serviceButtonPressed();
    }
    // "Login" stays hidden and does nothing.
}

QMenu* MainWindow::createPopupMenu() {
    // No menu for hiding the toolbar: it has no other way back.
    return nullptr;
}

void MainWindow::connectCommands() {
    connect(newAction, &QAction::triggered, this, [this] { files_->newProfile(); });
    connect(openAction, &QAction::triggered, this, [this] { files_->openProfile(); });
    connect(saveAction, &QAction::triggered, this, [this] { files_->saveProfile(); });
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    connect(lockAction, &QAction::toggled, this, &MainWindow::applyLock);
    connect(chineseAction, &QAction::triggered, this, &MainWindow::chooseChinese);
    connect(englishAction, &QAction::triggered, this, &MainWindow::chooseEnglish);
    // Read and write are connected with the programming session (main_window_link.cpp),
    // the port item with the port dialog when it is loaded.
    connectDialogCommands();
    connectEditCommands();
}

}  // namespace qm310::ui
