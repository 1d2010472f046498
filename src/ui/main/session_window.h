// What the programming session needs of the window it runs in: the controls it enables and
// disables, the progress bar and the status text it shows, and the profile that a write sends
// and a read fills.
#pragma once

#include <QString>
#include <functional>

#include "model/radio_profile.h"
#include "ui/grid/profile_change.h"

namespace qm310::ui {

class SessionWindow {
  public:
    // Whether the Programming menu's commands can be chosen now.
    virtual bool programmingCommandsEnabled() const = 0;
    // The toolbar, the Programming menu and the read and write buttons, all together.
    virtual void setProgrammingControlsEnabled(bool enabled) = 0;
    // The band selection takes the focus (after a read or a write).
    virtual void focusBandSelection() = 0;
    virtual void showProgress(int maximum, int value) = 0;
    // Hides the progress bar; it keeps its last value.
    virtual void hideProgress() = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual void setStatusVisible(bool visible) = 0;

    // Ends an edit still open in the channel table, so that it belongs to the profile.
    virtual void commitOpenEdit() = 0;
    virtual model::RadioProfile& profile() = 0;
    // Shows a profile that DecodeImage has just filled in every view.
    virtual void showDecodedProfile() = 0;
    // Makes change to the profile as one undo step called name.
    virtual void recordChange(const StepName& name, const std::function<void()>& change) = 0;
    // 1 while service mode is on.
    virtual int serviceFlag() const = 0;

  protected:
    ~SessionWindow() = default;
};

}  // namespace qm310::ui
