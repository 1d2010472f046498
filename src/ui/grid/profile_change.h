// A change to the window's profile as the undo stack keeps it: what the step is called, in either
// language, and the code that makes the change. The channel table and the groups of the window
// hand every change they make to a runner; without one a change is simply made.
#pragma once

#include <QString>
#include <functional>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "ui/grid/grid_cells.h"

namespace qm310::ui {

// What a step is called in a language.
using StepName = std::function<QString(i18n::Language language)>;

// Makes change and keeps it as one step called name; changes made inside it join that step.
using ChangeRunner = std::function<void(const StepName& name, const std::function<void()>& change)>;

// Makes change through runner, or directly when there is none.
void runChange(const ChangeRunner& runner, const StepName& name,
               const std::function<void()>& change);

// "CH03" / "信道03" for a channel 1..16.
QString channelLabel(int channel, i18n::Language language);

// A step whose name is a catalogue text without arguments.
StepName namedStep(i18n::MessageId id);
// A step whose name is a catalogue text with one argument, itself in the language.
StepName namedStep(i18n::MessageId id, std::function<QString(i18n::Language)> argument);
// "Edit CH03 RX frequency".
StepName cellStep(int channel, Column column);
// A step on one channel ("Move CH03 up") or on several ("Move 3 channels up"): one names the
// channel, many the count.
StepName channelsStep(i18n::MessageId one, i18n::MessageId many, int firstChannel, int count);
// A step on a count of channels, singular or plural ("Paste 1 channel", "Paste 4 channels").
StepName countStep(i18n::MessageId one, i18n::MessageId many, int count);

}  // namespace qm310::ui
