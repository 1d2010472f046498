#include "ui/main/band_group.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "model/value_tables.h"
#include "ui/common/twips.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/pictures/svg_picture.h"

namespace qm310::ui {
namespace {

constexpr int kBandQuestionStyle = ui::MsgBoxStyle::OkCancel | ui::MsgBoxStyle::IconQuestion |
                                   ui::MsgBoxStyle::DefaultButton2 |
                                   ui::MsgBoxStyle::SystemModal;  // 4385

}  // namespace

// The signal goes out before the list opens, while the current index is still the old band.
void BandList::showPopup() {
    emit listOpening();
    QComboBox::showPopup();
}

BandGroup::BandGroup(model::RadioProfile& profile, ChannelGrid& grid, QWidget* parent)
    : QGroupBox(parent), profile_(profile), grid_(grid) {
    setObjectName(QStringLiteral("Frame1"));

    logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Picture1"));
    const QSize logoSize(twips(this, 2640), twips(this, 660));
    logo->setPixmap(svgPicture(QStringLiteral(":/pictures/logo.svg"), logoSize));
    logo->setAlignment(Qt::AlignCenter);

    bandLabel = new QLabel(this);
    bandLabel->setObjectName(QStringLiteral("Label3"));
    bandList = new BandList(this);
    bandList->setObjectName(QStringLiteral("Combo1"));
    for (const model::BandEntry& band : model::kBandTable) {
        bandList->addItem(ui::toQString(band.text));
    }
    bandLabel->setBuddy(bandList);

    // The password and model fields belong to the group but are never shown.
    passwordLabel = new QLabel(this);
    passwordLabel->setObjectName(QStringLiteral("Label9"));
    passwordLabel->hide();
    modelLabel = new QLabel(this);
    modelLabel->setObjectName(QStringLiteral("Label10"));
    modelLabel->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(logo, 0, 0, 1, 2);
    layout->addWidget(bandLabel, 1, 0);
    layout->addWidget(bandList, 1, 1);
    layout->setColumnStretch(1, 1);

    connect(bandList, &BandList::listOpening, this,
            [this] { remembered_ = bandList->currentIndex(); });
    connect(bandList, &QComboBox::currentIndexChanged, this, &BandGroup::bandChosen);
}

void BandGroup::selectBand(int position) {
    remembered_ = position;
    {
        const QSignalBlocker quiet(bandList);
        bandList->setCurrentIndex(position);
    }
    // The program chooses the band as part of something larger (a decode, an undo), which is
    // the step; it is no step of its own.
    programMade_ = true;
    bandChosen(bandList->currentIndex());
    programMade_ = false;
}

// Does not check position; Combo1_Click has already refused anything outside the table.
void BandGroup::setLimits(int position) {
    const model::BandEntry& band = model::kBandTable[static_cast<std::size_t>(position)];
    grid_.setBandLimits(band.lowerMHz, band.upperMHz);
}

void BandGroup::bandChosen(int position) {
    if (position < 0 || position >= model::kBandCount) {
        return;
    }
    // A user's choice is one step with the channels its question empties.
    if (programMade_) {
        changeBand(position);
    } else {
        runChange(runner_, namedStep(i18n::MessageId::StepChangeBand),
                  [&] { changeBand(position); });
    }
}

void BandGroup::changeBand(int position) {
    // The limits follow the list at once, before the question.
    setLimits(position);
    profile_.band = position;
    if (position == remembered_) {
        return;
    }
    const int answer =
        ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::BandChangeQuestion),
                            kBandQuestionStyle, ui::catalogText(i18n::MessageId::BandChangeTitle));
    if (answer == ui::Ok) {
        setLimits(position);
        grid_.ClearGrid();
        remembered_ = position;
        return;
    }
    // Cancel: the band that was selected before comes back with its limits, so the channels
    // that stay are still inside the band that the profile (and a file saved from it) names.
    {
        const QSignalBlocker quiet(bandList);
        bandList->setCurrentIndex(remembered_);
    }
    setLimits(remembered_);
    profile_.band = remembered_;
}

QSize BandGroup::minimumSizeHint() const {
    return QGroupBox::minimumSizeHint().expandedTo(QSize(twips(this, 2940), twips(this, 1545)));
}

// Never smaller than the minimum in either direction, even where the layout asks for less.
QSize BandGroup::sizeHint() const {
    return QGroupBox::sizeHint().expandedTo(minimumSizeHint());
}

}  // namespace qm310::ui
