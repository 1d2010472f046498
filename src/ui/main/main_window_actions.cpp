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
    mnuFile = makeMenu(bar, "mnuFile");
    mnuNew = addItem(mnuFile, this, "mnuNew");
    mnuNew->setShortcut(QKeySequence::New);
    mnuOpen = addItem(mnuFile, this, "mnuOpen");
    mnuOpen->setShortcut(QKeySequence::Open);
    mnuAssave = addItem(mnuFile, this, "mnuAssave");
    mnuAssave->setShortcut(QKeySequence::Save);
    mnuFile->addSeparator();
    mnuQuit = addItem(mnuFile, this, "mnuQuit");
    buildEditMenu();

    mnupro = makeMenu(bar, "mnupro");
    mnureadFre = addItem(mnupro, this, "mnureadFre");
    mnureadFre->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuwriteFre = addItem(mnupro, this, "mnuwriteFre");
    mnuwriteFre->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    mnupro->addSeparator();
    mnudtmf = addItem(mnupro, this, "mnudtmf");
    Key_enactment = addItem(mnupro, this, "Key_enactment");
    mnusetin = addItem(mnupro, this, "mnusetin");
    mnudebug = addItem(mnupro, this, "mnudebug");
    mnutestfre = addItem(mnupro, this, "mnutestfre");

    mnuset = makeMenu(bar, "mnuset");
    mnulock = addItem(mnuset, this, "mnulock");
    mnulock->setCheckable(true);
    mnuPass = addItem(mnuset, this, "mnuPass");

    // A command straight on the menu bar.
    mnucom = makeAction(this, "mnucom");
    bar->addAction(mnucom);

    mnuLanguage = makeMenu(bar, "mnuLanguage");
    mnuChinese = addItem(mnuLanguage, this, "mnuChinese");
    mnuEnglish = addItem(mnuLanguage, this, "mnuEnglish");

    mnuhelp = makeMenu(bar, "mnuhelp");
    mnuabout = addItem(mnuhelp, this, "mnuabout");
}

void MainWindow::buildToolbar() {
    Toolbar1 = addToolBar(QString());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    const QSize iconSize(twips(this, 300), twips(this, 300));
    Toolbar1->setIconSize(iconSize);
    for (const ToolbarButton& button : kToolbarButtons) {
        if (QStringLiteral("read") == QLatin1String(button.key)) {
            Toolbar1->addSeparator();
        }
        QAction* action = makeAction(this, button.key);
        if (button.icon[0] != '\0') {
            action->setIcon(svgIcon(QString::fromLatin1(button.icon), iconSize));
        }
        action->setVisible(button.visible);
        Toolbar1->addAction(action);
        const QString key = action->objectName();
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

QAction* MainWindow::toolbarButton(const QString& key) const {
    for (QAction* action : Toolbar1->actions()) {
        if (action->objectName() == key) {
            return action;
        }
    }
    return nullptr;
}

// A button does exactly what its menu item does: it triggers that item.
void MainWindow::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("new")) {
        mnuNew->trigger();
    } else if (key == QLatin1String("open")) {
        mnuOpen->trigger();
    } else if (key == QLatin1String("save")) {
        mnuAssave->trigger();
    } else if (key == QLatin1String("write")) {
        mnuwriteFre->trigger();
    } else if (key == QLatin1String("read")) {
        mnureadFre->trigger();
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
    connect(mnuNew, &QAction::triggered, this, [this] { files_->newProfile(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { files_->openProfile(); });
    connect(mnuAssave, &QAction::triggered, this, [this] { files_->saveProfile(); });
    connect(mnuQuit, &QAction::triggered, this, &QWidget::close);
    connect(mnulock, &QAction::toggled, this, &MainWindow::applyLock);
    connect(mnuChinese, &QAction::triggered, this, &MainWindow::mnuChinese_Click);
    connect(mnuEnglish, &QAction::triggered, this, &MainWindow::mnuEnglish_Click);
    // Read and write are connected with the programming session (main_window_link.cpp),
    // mnucom with the port dialog when it is loaded.
    connectDialogCommands();
    connectEditCommands();
}

}  // namespace qm310::ui
