// The File menu's channel exchange: importing channels from a CSV channel list (with the report
// shown before anything changes), exporting them to one, and printing the channel card.
#pragma once

#include <QString>
#include <functional>

#include "model/radio_profile.h"

class QWidget;

namespace qm310::ui {

class ChannelGrid;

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

    // A chosen CSV file onto the window's profile: the report first, the channels on OK.
    void importChannels();
    // The window's channels to a chosen CSV file, saying what the file cannot keep.
    void exportChannels();
    // The channel card in the print preview.
    void printChannelCard();

  private:
    Host host_;
};

}  // namespace qm310::ui
