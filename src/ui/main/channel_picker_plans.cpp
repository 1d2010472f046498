// The channel picker on a built-in channel plan: the plan chosen in the picker itself, its
// channels, band and limits said beside it, and one tone for all its channels.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "i18n/channel_grid_texts.h"
#include "interchange/channel_plans.h"
#include "model/value_tables.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/language/qstring_text.h"
#include "ui/main/channel_picker_dialog.h"
#include "ui/main/channel_picker_model.h"
#include "ui/main/channel_row_filter.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// The tone list's entry that leaves each channel its own tones; the others hold a position of
// the radio's tone list (0 the off entry).
constexpr int kOwnTones = -1;

}  // namespace

QLayout* ChannelPickerDialog::buildPlanControls() {
    planLabel = makeControl<QLabel>(this, "planLabel");
    planList = makeControl<QComboBox>(this, "planList");
    planLabel->setBuddy(planList);
    planNote = makeControl<QLabel>(this, "planNote");
    planNote->setWordWrap(true);
    toneLabel = makeControl<QLabel>(this, "toneLabel");
    toneList = makeControl<QComboBox>(this, "toneList");
    toneLabel->setBuddy(toneList);
    auto* row = new QHBoxLayout;
    row->addWidget(planLabel);
    row->addWidget(planList);
    row->addSpacing(fontMetrics().averageCharWidth() * 3);
    row->addWidget(toneLabel);
    row->addWidget(toneList);
    row->addStretch(1);
    for (QWidget* shown : {static_cast<QWidget*>(planLabel), static_cast<QWidget*>(planList),
                           static_cast<QWidget*>(planNote), static_cast<QWidget*>(toneLabel),
                           static_cast<QWidget*>(toneList)}) {
        shown->setVisible(plan_.has_value());
    }
    if (!plan_) {
        return row;
    }
    for (const model::PlanDescription& description : model::kPlanDescriptions) {
        planList->addItem(QString(), static_cast<int>(description.id));
    }
    planList->setCurrentIndex(static_cast<int>(*plan_));
    toneList->addItem(QString(), kOwnTones);
    for (int position = 0; position < model::kToneTableSize; ++position) {
        toneList->addItem(QString(), position);
    }
    connect(planList, &QComboBox::currentIndexChanged, this, &ChannelPickerDialog::planChosen);
    connect(toneList, &QComboBox::currentIndexChanged, this, &ChannelPickerDialog::toneChosen);
    return row;
}

void ChannelPickerDialog::applyPlanLanguage() {
    if (!plan_) {
        return;
    }
    const i18n::Language language = i18n::currentLanguage();
    for (int entry = 0; entry < planList->count(); ++entry) {
        const auto id = static_cast<model::PlanId>(planList->itemData(entry).toInt());
        planList->setItemText(entry, toQString(interchange::planName(id, language)));
    }
    planNote->setText(toQString(interchange::planSummary(*plan_, language)));
    for (int entry = 0; entry < toneList->count(); ++entry) {
        const int position = toneList->itemData(entry).toInt();
        if (position == kOwnTones) {
            toneList->setItemText(entry, catalogText(MessageId::PickerOwnTones));
        } else if (position == 0) {
            toneList->setItemText(entry, toQString(i18n::toneOffText(language)));
        } else {
            toneList->setItemText(entry, toQString(model::toneAt(position)->text()));
        }
    }
}

void ChannelPickerDialog::planChosen() {
    plan_ = static_cast<model::PlanId>(planList->currentData().toInt());
    interchange::ChannelList list =
        interchange::readChannelList(interchange::planCsv(*plan_), model_->base().band);
    interchange::RowChoice choice = interchange::preselection(list, defaultChannel_);
    model_->setList(std::move(list), std::move(choice));
    // The new plan's bands in the filter, its choice in the target list, the tone kept.
    bandFilterList->blockSignals(true);
    bandFilterList->clear();
    fillBandFilter();
    bandFilterList->blockSignals(false);
    targetList->blockSignals(true);
    const interchange::RowChoice& chosen = model_->choice();
    targetList->setCurrentIndex(
        chosen.placing == interchange::Placing::ByLocation ? 0 : chosen.firstChannel);
    targetList->blockSignals(false);
    toneChosen();
    filterChanged();
    applyPlanLanguage();
    showSource();
    startOnFirstTick();
}

void ChannelPickerDialog::toneChosen() {
    const int position = toneList->currentData().toInt();
    model_->setCommonTone(position == kOwnTones ? std::nullopt : model::toneAt(position));
    // The tones are among the texts the filter reads.
    filter_->refilter();
}

}  // namespace qm310::ui
