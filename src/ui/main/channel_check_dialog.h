// Programming > Check channels ("FormChannelCheck"): the findings of the channel check on the
// window's profile, one line each with what the plan allows, the summary, and the sentence that
// the check makes no claim of legality. It changes nothing; a finding chosen (double-click or
// Enter) selects its channel in the window's table.
#pragma once

#include <QDialog>
#include <vector>

#include "model/channel_check.h"
#include "model/radio_profile.h"
#include "ui/language/language_follower.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qm310::ui {

// Its texts follow a switch of the language while it is open.
class ChannelCheckDialog : public QDialog, public LanguageFollower {
    Q_OBJECT

  public:
    // The findings of model::checkChannels on profile, which the dialog keeps as it was.
    ChannelCheckDialog(model::RadioProfile profile, std::vector<model::Finding> findings,
                       QWidget* parent = nullptr);

    void applyLanguage() override;

    QLabel* summaryLabel = nullptr;       // summaryLabel
    QLabel* findingsLabel = nullptr;      // findingsLabel
    QListWidget* findingsList = nullptr;  // findingsList: one line a finding
    QLabel* findingsHint = nullptr;       // findingsHint
    QLabel* legalNote = nullptr;          // legalNote: no claim of legality
    QPushButton* closeButton = nullptr;   // closeButton

  signals:
    // A finding was chosen: its channel (1..16).
    void channelChosen(int channel);

  private:
    model::RadioProfile profile_;
    std::vector<model::Finding> findings_;
};

}  // namespace qm310::ui
