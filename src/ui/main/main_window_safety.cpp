// The main window's commands around reading and writing the radio: Verify radio in the
// Programming menu, Open backup and Compare with file in the File menu, and the backups folder
// of the window's reads and writes.
#include <QAction>
#include <QMenu>

#include "platform/user_folders.h"
#include "ui/main/main_window.h"
#include "ui/main/safe_write_commands.h"
#include "ui/main/window_session.h"

namespace qm310::ui {

namespace {

QAction* insertItem(QObject* owner, QMenu* menu, QAction* before, const char* name) {
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, action);
    return action;
}

// The item after item in menu, nullptr when it is the last.
QAction* itemAfter(QMenu* menu, QAction* item) {
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(item);
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

}  // namespace

void MainWindow::setUpSafeWriting(std::filesystem::path backupFolder) {
    windowSession_->setBackupFolder(backupFolder.empty() ? platform::backupFolder()
                                                         : std::move(backupFolder));

    // Behind Save, as a group of their own.
    QAction* afterSave = itemAfter(fileMenu, saveAction);
    fileMenu->insertSeparator(afterSave);
    openBackupAction = insertItem(this, fileMenu, afterSave, "mnuOpenBackup");
    compareAction = insertItem(this, fileMenu, afterSave, "mnuCompare");
    // Right behind read and write.
    verifyAction =
        insertItem(this, programmingMenu, itemAfter(programmingMenu, writeAction), "mnuVerify");

    safeWrite_ = std::make_unique<SafeWriteCommands>(
        SafeWriteCommands::Host{this, &profile_, channelGrid, windowSession_, files_.get(),
                                [this] { return serviceMode_.flag() == 1; }});
    connect(verifyAction, &QAction::triggered, this, [this] {
        finishStartUp();
        safeWrite_->verifyRadio();
    });
    connect(compareAction, &QAction::triggered, this, [this] { safeWrite_->compareWithFile(); });
    connect(openBackupAction, &QAction::triggered, this, [this] { safeWrite_->openBackup(); });
}

}  // namespace qm310::ui
