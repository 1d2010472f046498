// The main window's Edit menu and the grid's context menu, the one undo stack behind them, the
// "*" of unsaved changes in the title and the question before such changes would be lost.
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "i18n/language_mode.h"
#include "i18n/main_window_texts.h"
#include "i18n/message_catalog.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window.h"
#include "ui/main/profile_file_commands.h"
#include "ui/main/profile_history.h"

namespace qm310::ui {
namespace {

QAction* addEditItem(QMenu* menu, QObject* owner, const char* name, QKeySequence shortcut = {}) {
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QString caption(const char* objectName) {
    return ui::toQString(i18n::captionText(i18n::mainWindowTexts(), objectName,
                                           i18n::CaptionTarget::Text, i18n::currentLanguage())
                             .value_or(std::string_view()));
}

}  // namespace

void MainWindow::buildEditMenu() {
    auto* menu = new QMenu(menuBar());
    menu->setObjectName(QStringLiteral("mnuEdit"));
    menuBar()->addMenu(menu);
    mnuEdit = menu;
    mnuUndo = addEditItem(menu, this, "mnuUndo", QKeySequence::Undo);
    mnuRedo = addEditItem(menu, this, "mnuRedo");
    mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    mnuCut = addEditItem(menu, this, "mnuCut", QKeySequence::Cut);
    mnuCopy = addEditItem(menu, this, "mnuCopy", QKeySequence::Copy);
    mnuPaste = addEditItem(menu, this, "mnuPaste", QKeySequence::Paste);
    mnuDelete = addEditItem(menu, this, "mnuDelete", QKeySequence(Qt::Key_Delete));
    menu->addSeparator();
    mnuInsertChannel = addEditItem(menu, this, "mnuInsertChannel", QKeySequence(Qt::Key_Insert));
    mnuDeleteChannel =
        addEditItem(menu, this, "mnuDeleteChannel", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mnuMoveUp =
        addEditItem(menu, this, "mnuMoveUp", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    mnuMoveDown =
        addEditItem(menu, this, "mnuMoveDown", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
}

void MainWindow::setUpHistory() {
    history_ = new ProfileHistory(profile_, this);
    history_->setPasswordField([this] { return Frame1->Text2->text().toStdString(); },
                               [this](const std::string& password) {
                                   Frame1->Text2->setText(QString::fromStdString(password));
                               });
    history_->setShowParts([this](ProfileHistory::Parts parts) { showProfileParts(parts); });
    Grid1->setChangeRunner(history_->runner());
    Frame1->setChangeRunner(history_->runner());
    Frame2->setChangeRunner(history_->runner());
}

void MainWindow::connectEditCommands() {
    QUndoStack& stack = history_->stack();
    // An edit still open in the table is kept as a step of its own before it can be undone.
    connect(mnuUndo, &QAction::triggered, this, [this, &stack] {
        Grid1->commitEdit();
        stack.undo();
    });
    connect(mnuRedo, &QAction::triggered, this, [this, &stack] {
        Grid1->commitEdit();
        stack.redo();
    });
    connect(mnuCut, &QAction::triggered, Grid1, &ChannelGrid::cutChannels);
    connect(mnuCopy, &QAction::triggered, Grid1, &ChannelGrid::copyChannels);
    connect(mnuPaste, &QAction::triggered, Grid1, &ChannelGrid::pasteChannels);
    connect(mnuDelete, &QAction::triggered, Grid1, &ChannelGrid::clearChannels);
    connect(mnuInsertChannel, &QAction::triggered, Grid1, &ChannelGrid::insertChannel);
    connect(mnuDeleteChannel, &QAction::triggered, Grid1, &ChannelGrid::deleteChannels);
    connect(mnuMoveUp, &QAction::triggered, Grid1, [this] { Grid1->moveChannels(true); });
    connect(mnuMoveDown, &QAction::triggered, Grid1, [this] { Grid1->moveChannels(false); });

    // The commands on channels answer their keys while the table (or an editor in it) has the
    // focus; from the menus they work wherever the focus is.
    const QList<QAction*> channelCommands{mnuCut,    mnuCopy,          mnuPaste,
                                          mnuDelete, mnuInsertChannel, mnuDeleteChannel,
                                          mnuMoveUp, mnuMoveDown};
    for (QAction* action : channelCommands) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    Grid1->addActions(channelCommands);

    gridMenu = new QMenu(Grid1);
    gridMenu->setObjectName(QStringLiteral("gridMenu"));
    gridMenu->addActions({mnuUndo, mnuRedo});
    gridMenu->addSeparator();
    gridMenu->addActions({mnuCut, mnuCopy, mnuPaste, mnuDelete});
    gridMenu->addSeparator();
    gridMenu->addActions({mnuInsertChannel, mnuDeleteChannel, mnuMoveUp, mnuMoveDown});
    Grid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid1, &QWidget::customContextMenuRequested, this, &MainWindow::showGridMenu);

    connect(&stack, &QUndoStack::indexChanged, this, [this] {
        showUndoTexts();
        updateEditCommands();
    });
    connect(&stack, &QUndoStack::cleanChanged, this, [this] { showTitle(); });
    connect(Grid1, &ChannelGrid::channelSelectionChanged, this, &MainWindow::updateEditCommands);
    connect(mnulock, &QAction::toggled, this, &MainWindow::updateEditCommands);
    updateEditCommands();
}

void MainWindow::updateEditCommands() {
    QUndoStack& stack = history_->stack();
    mnuUndo->setEnabled(stack.canUndo());
    mnuRedo->setEnabled(stack.canRedo());
    // A locked window takes no edit; copying still works.
    const bool editable = !isLocked();
    for (QAction* action : {mnuCut, mnuPaste, mnuDelete, mnuInsertChannel, mnuDeleteChannel}) {
        action->setEnabled(editable);
    }
    mnuMoveUp->setEnabled(editable && Grid1->canMoveChannels(true));
    mnuMoveDown->setEnabled(editable && Grid1->canMoveChannels(false));
}

// Undo and Redo name the step they would take back or make again. A "&" in the name (a file's)
// is shown as it is, not as the mark of a shortcut letter.
void MainWindow::showUndoTexts() {
    const QUndoStack& stack = history_->stack();
    const auto itemText = [](i18n::MessageId item, QString step) {
        return ui::catalogText(item).arg(step.replace(u'&', QStringLiteral("&&")));
    };
    mnuUndo->setText(stack.canUndo() ? itemText(i18n::MessageId::UndoMenuItem, stack.undoText())
                                     : caption("mnuUndo"));
    mnuRedo->setText(stack.canRedo() ? itemText(i18n::MessageId::RedoMenuItem, stack.redoText())
                                     : caption("mnuRedo"));
}

// The title set by the language or a save, with a "*" in front while there are unsaved changes.
void MainWindow::showTitle() {
    settingTitle_ = true;
    setWindowTitle(hasUnsavedChanges() ? u'*' + titleBase_ : titleBase_);
    settingTitle_ = false;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && !settingTitle_) {
        titleBase_ = windowTitle();
        if (history_ != nullptr && hasUnsavedChanges()) {
            showTitle();
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::showGridMenu(const QPoint& position) {
    // The menu works on the selected channels; a channel outside them becomes the selection.
    const int row = Grid1->rowAt(position.y());
    if (row >= 1 && row <= model::kChannelCount) {
        const std::vector<int> selected = Grid1->selectedChannels();
        if (std::find(selected.begin(), selected.end(), row) == selected.end()) {
            Grid1->selectChannels(row, row);
        }
    }
    gridMenu->popup(Grid1->viewport()->mapToGlobal(position));
}

void MainWindow::showProfileParts(unsigned parts) {
    if (parts & ProfileHistory::Band) {
        Frame1->selectBand(profile_.band);
    }
    if (parts & ProfileHistory::Channels) {
        Grid1->refresh();
    }
    if (parts & ProfileHistory::FunctionSettings) {
        Frame2->refresh();
    }
    refreshDialogs(parts);
    updateEditCommands();
}

void MainWindow::recordChange(const StepName& name, const std::function<void()>& change) {
    history_->record(name, change);
}

bool MainWindow::hasUnsavedChanges() const {
    return !history_->isClean();
}

bool MainWindow::settleUnsavedChanges() {
    return files_->settleUnsavedChanges();
}

}  // namespace qm310::ui
