// The channel check in the main window: Programming > Check channels, and the question before a
// write when the check finds something in the data to be written.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "interchange/channel_plans.h"
#include "interchange/plan_check_text.h"
#include "model/channel_check.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/channel_check_dialog.h"
#include "ui/main/main_window.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// The findings a question before a write names; the dialog lists them all.
constexpr std::size_t kFindingsAsked = 6;

}  // namespace

void MainWindow::setUpChannelCheck() {
    // Behind Verify radio, which stands behind read and write.
    const QList<QAction*> items = programmingMenu->actions();
    const qsizetype verify = items.indexOf(verifyAction);
    checkChannelsAction = new QAction(this);
    checkChannelsAction->setObjectName(QStringLiteral("mnuCheckChannels"));
    programmingMenu->insertAction(
        verify >= 0 && verify + 1 < items.size() ? items[verify + 1] : nullptr,
        checkChannelsAction);
    connect(checkChannelsAction, &QAction::triggered, this, &MainWindow::showChannelCheck);
}

void MainWindow::showChannelCheck() {
    commitOpenEdit();
    // Modal to the window but not blocking, like the import's report; it changes nothing.
    auto* dialog = new ChannelCheckDialog(
        profile_, model::checkChannels(profile_, interchange::builtInPlans()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ChannelCheckDialog::channelChosen, this, [this](int channel) {
        channelGrid->selectChannels(channel, channel);
        channelGrid->setFocus();
    });
    dialog->open();
}

bool MainWindow::writeDespiteFindings() {
    // What goes to the radio: an edit still open in the table belongs to it.
    commitOpenEdit();
    const std::vector<model::Finding> findings =
        model::checkChannels(profile_, interchange::builtInPlans());
    if (findings.empty()) {
        return true;
    }
    const i18n::Language language = i18n::currentLanguage();
    QString lines;
    for (std::size_t k = 0; k < std::min(findings.size(), kFindingsAsked); ++k) {
        lines += u'\n' + toQString(interchange::findingText(findings[k], profile_, language));
    }
    if (findings.size() > kFindingsAsked) {
        lines += u'\n' + catalogText(MessageId::CheckMoreFindings)
                             .arg(static_cast<qsizetype>(findings.size() - kFindingsAsked));
    }
    const QString count =
        findings.size() == 1
            ? catalogText(MessageId::CheckFindingOne)
            : catalogText(MessageId::CheckFindings).arg(static_cast<qsizetype>(findings.size()));
    namespace Style = MsgBoxStyle;
    return LocalisedMsgBox(catalogText(MessageId::CheckBeforeWrite).arg(count, lines),
                           Style::YesNo | Style::IconQuestion | Style::DefaultButton2) == Yes;
}

}  // namespace qm310::ui
