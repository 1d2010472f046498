// The channel exchange in the main window's File menu: import and export of CSV channel lists,
// the built-in channel plans and the channel card, between Save and Quit.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/main/channel_exchange_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/profile_file_commands.h"

namespace qm310::ui {

void MainWindow::setUpChannelExchange() {
    // The items go before the separator above Quit, behind a separator of their own.
    QAction* quitSeparator = nullptr;
    const QList<QAction*> items = fileMenu->actions();
    for (qsizetype k = 1; k < items.size(); ++k) {
        if (items[k] == quitAction && items[k - 1]->isSeparator()) {
            quitSeparator = items[k - 1];
        }
    }
    QAction* before = quitSeparator != nullptr ? quitSeparator : quitAction;
    fileMenu->insertSeparator(before);
    const auto addItem = [this, before](const char* name) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        fileMenu->insertAction(before, action);
        return action;
    };
    importCsvAction = addItem("mnuImportCsv");
    channelPlansAction = addItem("mnuChannelPlans");
    exportCsvAction = addItem("mnuExportCsv");
    printCardAction = addItem("mnuPrintCard");
    printCardAction->setShortcut(QKeySequence::Print);

    exchange_ = std::make_unique<ChannelExchangeCommands>(ChannelExchangeCommands::Host{
        this, &profile_, channelGrid,
        [this](const model::RadioProfile& p) {
            setProfile(p, namedStep(i18n::MessageId::StepImportChannels));
        },
        [this] { return files_->currentFile(); }});
    connect(importCsvAction, &QAction::triggered, this, [this] { exchange_->importChannels(); });
    connect(channelPlansAction, &QAction::triggered, this,
            [this] { exchange_->openChannelPlans(); });
    connect(exportCsvAction, &QAction::triggered, this, [this] { exchange_->exportChannels(); });
    connect(printCardAction, &QAction::triggered, this, [this] { exchange_->printChannelCard(); });
}

}  // namespace qm310::ui
