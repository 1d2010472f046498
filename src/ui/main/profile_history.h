// The window's one undo stack. Every change to the profile becomes a named step that holds the
// profile before and after it; undo and redo put it back and tell the window which of its parts
// to show again.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>

#include "model/radio_profile.h"
#include "ui/grid/profile_change.h"

namespace qm310::ui {

class ProfileHistory : public QObject {
    Q_OBJECT

  public:
    // The parts of the window's data that a step can change, one view or dialog each.
    enum Part : unsigned {
        Band = 1u << 0,
        Channels = 1u << 1,
        FunctionSettings = 1u << 2,
        OptionalFunctions = 1u << 3,
        KeyAssignments = 1u << 4,
        EmbeddedInfo = 1u << 5,
        PowerCalibration = 1u << 6,
        TestFrequencies = 1u << 7,
        Password = 1u << 8,  // the profile's communication password
    };
    using Parts = unsigned;

    // The steps change profile, which outlives the history.
    explicit ProfileHistory(model::RadioProfile& profile, QObject* parent = nullptr);
    ~ProfileHistory() override;

    QUndoStack& stack() { return stack_; }

    // Shows the parts that an undo or a redo has just put back.
    void setShowParts(std::function<void(Parts)> show);

    // Makes change and, when it changed anything, keeps it as one step called name. A change
    // made while another runs (or while an undo shows its parts) joins that one.
    void record(const StepName& name, const std::function<void()>& change);
    // record() for the table and the groups.
    ChangeRunner runner();

    // Whether the data are those of the last file opened or saved (or of the start).
    bool isClean() const { return stack_.isClean(); }
    void markClean() { stack_.setClean(); }

    // Gives every step its name in the current language.
    void retranslate();

  private:
    class Step;

    // Puts back the parts in which from and to differ, as to holds them, and shows them.
    void apply(const model::RadioProfile& from, const model::RadioProfile& to);

    model::RadioProfile& profile_;
    QUndoStack stack_;
    std::function<void(Parts)> showParts_;
    int depth_ = 0;          // record() calls running
    bool applying_ = false;  // an undo or redo is showing its parts
};

}  // namespace qm310::ui
