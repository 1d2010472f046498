// The File menu's channel exchange: importing channels from a CSV channel list or a built-in
// channel plan (the rows chosen in the picker and the report shown before anything changes),
// exporting them to one, and printing the channel card.
#pragma once

#include <QString>
#include <functional>

#include <optional>

#include "interchange/channel_list.h"
#include "model/channel_plan.h"
#include "model/radio_profile.h"

class QWidget;

namespace qm310::ui {

class ChannelGrid;
class ChannelPickerDialog;

class ChannelExchangeCommands {
  public:
    struct Host {
        QWidget* window = nullptr;  // owner of the dialogs
        const model::RadioProfile* profile = nullptr;
        ChannelGrid* grid = nullptr;
        // Makes the profile the window's and shows it in every view: the one step an import
        // changes the window by.
        std::function<void(const model::RadioProfile&)> setProfile;
        // The profile file the window last opened or saved; empty when none.
        std::function<QString()> currentFile;
    };

    explicit ChannelExchangeCommands(Host host);

    // A chosen CSV file onto the window's profile: every row in the picker first, then the
    // report of what the chosen rows change on the way, the channels on OK.
    void importChannels();
    // The picker on a built-in channel plan, the one the window's band holds first.
    void openChannelPlans();
    // The window's channels to a chosen CSV file, saying what the file cannot keep.
    void exportChannels();
    // The channel card in the print preview.
    void printChannelCard();

  private:
    // The picker on the rows of a file (its name in source) or of a plan.
    void openPicker(interchange::ChannelList list, const QString& source,
                    std::optional<model::PlanId> plan);
    // The picker's OK: the chosen rows into the window as one step, through the report when
    // something is changed on the way or skipped.
    static void takeChosenRows(const Host& host, ChannelPickerDialog& picker);

    Host host_;
};

}  // namespace qm310::ui
