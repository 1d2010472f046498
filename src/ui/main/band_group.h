// The band group of the main window ("Frame1"): the maker's logo and the band list whose change
// empties the channel table after a question (Cancel keeps the band that was selected before).
// The profile's communication password belongs to the group as well but is never shown: the
// profile holds it, and only its label is here.
#pragma once

#include <QComboBox>
#include <QGroupBox>

#include "model/radio_profile.h"
#include "ui/grid/profile_change.h"

class QLabel;

namespace qm310::ui {

class ChannelGrid;

// The band list; tells when its list is about to open, which is when the band that a choice is
// compared with is taken.
class BandList : public QComboBox {
    Q_OBJECT

  public:
    using QComboBox::QComboBox;
    void showPopup() override;

  signals:
    void listOpening();
};

class BandGroup : public QGroupBox {
    Q_OBJECT

  public:
    // The band of profile is shown and chosen here; grid gets the band's limits and is emptied
    // by a confirmed change. Both outlive the group.
    BandGroup(model::RadioProfile& profile, ChannelGrid& grid, QWidget* parent = nullptr);

    // A change of band (with the channels it empties) runs through runner as one step.
    void setChangeRunner(ChangeRunner runner) { runner_ = std::move(runner); }

    // A band chosen by the program (start-up, a decoded profile): no question, no channel
    // cleared.
    void selectBand(int position);

    int rememberedPosition() const { return remembered_; }

    // At least the group's classic size, and more where the texts of a language need it.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QLabel* logo = nullptr;           // Picture1: the maker's logo
    BandList* bandList = nullptr;     // Combo1: the band list
    QLabel* bandLabel = nullptr;      // Label3: its label
    QLabel* passwordLabel = nullptr;  // Label9: the communication password's, never shown
    QLabel* modelLabel = nullptr;     // Label10: model field label, never shown (one model only)

  private:
    void bandChosen(int position);
    void changeBand(int position);
    void setLimits(int position);

    model::RadioProfile& profile_;
    ChannelGrid& grid_;
    ChangeRunner runner_;
    // The band position a user's choice is compared with.
    int remembered_ = 0;
    bool programMade_ = false;  // selectBand() is choosing
};

}  // namespace qm310::ui
