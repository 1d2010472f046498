#include "ui/main/profile_history.h"

#include <utility>

#include "i18n/language_mode.h"

namespace qm310::ui {
namespace {

// The most steps kept; the oldest goes first. A step holds two profiles of a few kilobytes.
constexpr int kUndoLimit = 1000;

}  // namespace

class ProfileHistory::Step : public QUndoCommand {
  public:
    Step(ProfileHistory& history, StepName name, model::RadioProfile before,
         model::RadioProfile after)
        : history_(history),
          name_(std::move(name)),
          before_(std::move(before)),
          after_(std::move(after)) {
        retranslate();
    }

    void retranslate() { setText(name_(i18n::currentLanguage())); }

    void undo() override { history_.apply(after_, before_); }
    void redo() override {
        // Pushed after the change was made: the first redo has nothing to do.
        if (made_) {
            made_ = false;
            return;
        }
        history_.apply(before_, after_);
    }

  private:
    ProfileHistory& history_;
    StepName name_;
    model::RadioProfile before_;
    model::RadioProfile after_;
    bool made_ = true;
};

ProfileHistory::ProfileHistory(model::RadioProfile& profile, QObject* parent)
    : QObject(parent), profile_(profile) {
    stack_.setUndoLimit(kUndoLimit);
}

ProfileHistory::~ProfileHistory() = default;

void ProfileHistory::setShowParts(std::function<void(Parts)> show) {
    showParts_ = std::move(show);
}

void ProfileHistory::record(const StepName& name, const std::function<void()>& change) {
    if (depth_ > 0 || applying_) {
        change();
        return;
    }
    model::RadioProfile before = profile_;
    ++depth_;
    change();
    --depth_;
    model::RadioProfile after = profile_;
    if (after == before) {
        return;
    }
    stack_.push(new Step(*this, name, std::move(before), std::move(after)));
}

ChangeRunner ProfileHistory::runner() {
    return
        [this](const StepName& name, const std::function<void()>& change) { record(name, change); };
}

void ProfileHistory::retranslate() {
    for (int k = 0; k < stack_.count(); ++k) {
        // The stack hands its steps out as const; they are ours, and only their text changes.
        if (auto* step = dynamic_cast<Step*>(const_cast<QUndoCommand*>(stack_.command(k)))) {
            step->retranslate();
        }
    }
}

void ProfileHistory::apply(const model::RadioProfile& from, const model::RadioProfile& to) {
    // What the step did not touch stays as it is now; everything else is put back as to holds
    // it, so a member added to the profile later is put back too.
    model::RadioProfile next = to;
    Parts parts = 0;
    auto part = [&](auto member, Part which) {
        if (from.*member == to.*member) {
            next.*member = profile_.*member;
        } else {
            parts |= which;
        }
    };
    part(&model::RadioProfile::band, Band);
    part(&model::RadioProfile::commPassword, Password);
    part(&model::RadioProfile::functionSettings, FunctionSettings);
    part(&model::RadioProfile::optionalFunctions, OptionalFunctions);
    part(&model::RadioProfile::keyAssignments, KeyAssignments);
    part(&model::RadioProfile::embeddedInfo, EmbeddedInfo);
    part(&model::RadioProfile::powerCalibration, PowerCalibration);
    part(&model::RadioProfile::testFrequencies, TestFrequencies);
    for (std::size_t k = 0; k < next.channels.size(); ++k) {
        if (from.channels[k] == to.channels[k] && from.listPositions[k] == to.listPositions[k]) {
            next.channels[k] = profile_.channels[k];
            next.listPositions[k] = profile_.listPositions[k];
        } else {
            parts |= Channels;
        }
    }
    profile_ = std::move(next);
    applying_ = true;
    if (showParts_) {
        showParts_(parts);
    }
    applying_ = false;
}

}  // namespace qm310::ui
