// The main window's Edit menu and the grid's context menu, the one undo stack behind them, the
// "*" of unsaved changes in the title and the question before such changes would be lost.
#include <QAction>
#include <QKeySequence>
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

// The owner, not the menu, is the action's parent, so one action can stand in several places:
// connectEditCommands() puts these same items into the grid's context menu and onto the grid
// itself. Without a shortcut argument the action gets an empty key sequence. No caption is set
// here.
QAction* addEditItem(QMenu* menu, QObject* owner, const char* name, QKeySequence shortcut = {}) {
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

// Looks the name up in the main window's text table for the current language; a name without an
// entry gives an empty string rather than an error.
QString caption(const char* objectName) {
    return ui::toQString(i18n::captionText(i18n::mainWindowTexts(), objectName,
                                           i18n::CaptionTarget::Text, i18n::currentLanguage())
                             .value_or(std::string_view()));
}

}  // namespace

// Called by buildMenus() between File and Programming, which fixes the menu's place on the bar. It
// only creates the items; connectEditCommands() gives them their effect and must run later.
void MainWindow::buildEditMenu() {
    auto* menu = new QMenu(menuBar());
    menu->setObjectName(QStringLiteral("mnuEdit"));
    menuBar()->addMenu(menu);
    editMenu = menu;
    undoAction = addEditItem(menu, this, "mnuUndo", QKeySequence::Undo);
    redoAction = addEditItem(menu, this, "mnuRedo");
    // Redo answers two key sequences, so it is created without one and gets the whole list here.
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    cutAction = addEditItem(menu, this, "mnuCut", QKeySequence::Cut);
    copyAction = addEditItem(menu, this, "mnuCopy", QKeySequence::Copy);
    pasteAction = addEditItem(menu, this, "mnuPaste", QKeySequence::Paste);
    fillDownAction = addEditItem(menu, this, "mnuFillDown", QKeySequence(Qt::CTRL | Qt::Key_D));
    // Plain Delete and Insert are also ordinary editing keys in text boxes. connectEditCommands()
    // narrows their shortcut context to the table, which keeps them from acting on channels while
    // the focus is elsewhere.
    clearChannelsAction = addEditItem(menu, this, "mnuDelete", QKeySequence(Qt::Key_Delete));
    menu->addSeparator();
    insertChannelAction = addEditItem(menu, this, "mnuInsertChannel", QKeySequence(Qt::Key_Insert));
    deleteChannelAction =
        addEditItem(menu, this, "mnuDeleteChannel", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    moveUpAction =
        addEditItem(menu, this, "mnuMoveUp", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    moveDownAction =
        addEditItem(menu, this, "mnuMoveDown", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
}

// Must run before connectEditCommands(), which takes the stack from history_, and before the first
// dialog is made, because a dialog's store hook captures the pointer as it is then. The grid and
// both groups get their runner from this one history, as their changes share a single undo order.
void MainWindow::setUpHistory() {
    history_ = new ProfileHistory(profile_, this);
    history_->setShowParts([this](ProfileHistory::Parts parts) { showProfileParts(parts); });
    channelGrid->setChangeRunner(history_->runner());
    bandGroup->setChangeRunner(history_->runner());
    functionSettingsGroup->setChangeRunner(history_->runner());
}

void MainWindow::connectEditCommands() {
    // The lambdas below keep this reference after the function has returned, so the history must
    // outlive its use by these actions.
    QUndoStack& stack = history_->stack();
    // An edit still open in the table is kept as a step of its own before it can be undone.
    connect(undoAction, &QAction::triggered, this, [this, &stack] {
        channelGrid->commitEdit();
        stack.undo();
    });
    connect(redoAction, &QAction::triggered, this, [this, &stack] {
        // If the commit records a new step, QUndoStack drops the steps that could have been made
        // again, and the redo() that follows does nothing.
        channelGrid->commitEdit();
        stack.redo();
    });
    connect(cutAction, &QAction::triggered, channelGrid, &ChannelGrid::cutChannels);
    connect(copyAction, &QAction::triggered, channelGrid, &ChannelGrid::copySelection);
    connect(pasteAction, &QAction::triggered, channelGrid, &ChannelGrid::pasteClipboard);
    connect(fillDownAction, &QAction::triggered, channelGrid, &ChannelGrid::fillDown);
    connect(clearChannelsAction, &QAction::triggered, channelGrid, &ChannelGrid::clearChannels);
    connect(insertChannelAction, &QAction::triggered, channelGrid, &ChannelGrid::insertChannel);
    connect(deleteChannelAction, &QAction::triggered, channelGrid, &ChannelGrid::deleteChannels);
    connect(moveUpAction, &QAction::triggered, channelGrid,
            [this] { channelGrid->moveChannels(true); });
    connect(moveDownAction, &QAction::triggered, channelGrid,
            [this] { channelGrid->moveChannels(false); });

    // The commands on channels answer their keys while the table (or an editor in it) has the
    // focus; from the menus they work wherever the focus is.
    const QList<QAction*> channelCommands{
        cutAction,           copyAction,          pasteAction,  fillDownAction, clearChannelsAction,
        insertChannelAction, deleteChannelAction, moveUpAction, moveDownAction};
    for (QAction* action : channelCommands) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // With this shortcut context Qt checks the focus against the widgets an action was added to.
    // Being in the Edit menu alone would not make the keys work in the table.
    channelGrid->addActions(channelCommands);

    // The context menu holds the same action objects as the Edit menu, so captions and enabled
    // states set on them show in both.
    gridMenu = new QMenu(channelGrid);
    gridMenu->setObjectName(QStringLiteral("gridMenu"));
    gridMenu->addActions({undoAction, redoAction});
    gridMenu->addSeparator();
    gridMenu->addActions({cutAction, copyAction, pasteAction, fillDownAction, clearChannelsAction});
    gridMenu->addSeparator();
    gridMenu->addActions({insertChannelAction, deleteChannelAction, moveUpAction, moveDownAction});
    channelGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(channelGrid, &QWidget::customContextMenuRequested, this, &MainWindow::showGridMenu);

    // The index moves when a step is added, undone or redone, and each time the next step to name
    // and the possible commands may differ.
    connect(&stack, &QUndoStack::indexChanged, this, [this] {
        showUndoTexts();
        updateEditCommands();
    });
    // The signal comes only when the stack enters or leaves its clean state, which is when the "*"
    // has to appear or go.
    connect(&stack, &QUndoStack::cleanChanged, this, [this] { showTitle(); });
    connect(channelGrid, &ChannelGrid::channelSelectionChanged, this,
            &MainWindow::updateEditCommands);
    connect(lockAction, &QAction::toggled, this, &MainWindow::updateEditCommands);
    // None of the signals above has to fire at start-up, so the first enabled states are set
    // directly.
    updateEditCommands();
}

void MainWindow::updateEditCommands() {
    QUndoStack& stack = history_->stack();
    undoAction->setEnabled(stack.canUndo());
    redoAction->setEnabled(stack.canRedo());
    // A locked window takes no edit; copying still works.
    const bool editable = !isLocked();
    // Disabling an action silences its shortcut too, so this also stops the keys in the table.
    for (QAction* action : {cutAction, pasteAction, fillDownAction, clearChannelsAction,
                            insertChannelAction, deleteChannelAction}) {
        action->setEnabled(editable);
    }
    moveUpAction->setEnabled(editable && channelGrid->canMoveChannels(true));
    moveDownAction->setEnabled(editable && channelGrid->canMoveChannels(false));
}

// Undo and Redo name the step they would take back or make again. A "&" in the name (a file's)
// is shown as it is, not as the mark of a shortcut letter.
void MainWindow::showUndoTexts() {
    const QUndoStack& stack = history_->stack();
    // The step is taken by value because replace() changes the string in place. A step naming
    // "R&D" becomes "R&&D", which the menu draws as "R&D".
    const auto itemText = [](i18n::MessageId item, QString step) {
        return ui::catalogText(item).arg(step.replace(u'&', QStringLiteral("&&")));
    };
    undoAction->setText(stack.canUndo() ? itemText(i18n::MessageId::UndoMenuItem, stack.undoText())
                                        : caption("mnuUndo"));
    redoAction->setText(stack.canRedo() ? itemText(i18n::MessageId::RedoMenuItem, stack.redoText())
                                        : caption("mnuRedo"));
}

void MainWindow::showTitle() {
    const QString title = titleText(title_, i18n::currentLanguage());
    setWindowTitle(hasUnsavedChanges() ? u'*' + title : title);
}

// The origin and path are kept because showTitle() builds the title anew from them whenever the
// clean state changes.
void MainWindow::nameData(DataOrigin origin, const QString& path) {
    title_ = {origin, path};
    showTitle();
}

void MainWindow::showGridMenu(const QPoint& position) {
    // The menu works on the selected channels; a channel outside them becomes the selection.
    const int row = channelGrid->rowAt(position.y());
    // Table rows count as channel numbers here, from 1 to kChannelCount. rowAt() gives -1 below
    // the last row; then the selection stays as it is and the menu still opens.
    if (row >= 1 && row <= model::kChannelCount) {
        const std::vector<int> selected = channelGrid->selectedChannels();
        // With channels 3 to 7 selected, a click on 5 keeps all five, while a click on 9 selects 9
        // alone.
        if (std::find(selected.begin(), selected.end(), row) == selected.end()) {
            channelGrid->selectChannels(row, row);
        }
    }
    // The requested position is relative to the viewport of a scroll area, so it is mapped from
    // there and not from the grid.
    gridMenu->popup(channelGrid->viewport()->mapToGlobal(position));
}

// The history calls this through the hook set in setUpHistory(). Parts is a bit mask: several
// views may be reloaded in one call, and those whose bit is not set are left alone.
void MainWindow::showProfileParts(unsigned parts) {
    if (parts & ProfileHistory::Band) {
        bandGroup->selectBand(profile_.band);
    }
    if (parts & ProfileHistory::Channels) {
        channelGrid->refresh();
    }
    if (parts & ProfileHistory::FunctionSettings) {
        functionSettingsGroup->refresh();
    }
    refreshDialogs(parts);
    // Comes last so that canMoveChannels() is asked after the table has been refreshed.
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
