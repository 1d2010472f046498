#include "ui/main/band_group.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

void BandList::showPopup() {
    emit listOpening();
    QComboBox::showPopup();
}

BandGroup::BandGroup(model::RadioProfile& profile, ChannelGrid& grid, QWidget* parent)
    : QGroupBox(parent), profile_(profile), grid_(grid) {
    setObjectName(QStringLiteral("Frame1"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const QSize logoSize(twips(this, 2640), twips(this, 660));
    Picture1->setPixmap(svgPicture(QStringLiteral(":/pictures/logo.svg"), logoSize));
    Picture1->setAlignment(Qt::AlignCenter);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Combo1 = new BandList(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const model::BandEntry& band : model::kBandTable) {
        Combo1->addItem(ui::toQString(band.text));
    }
    Label3->setBuddy(Combo1);

    // The password and model fields belong to the group but are never shown.
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->hide();
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setEchoMode(QLineEdit::Password);
    Text2->hide();
    Label10 = new QLabel(this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture1, 0, 0, 1, 2);
    layout->addWidget(Label3, 1, 0);
    layout->addWidget(Combo1, 1, 1);
    layout->setColumnStretch(1, 1);

    connect(Combo1, &BandList::listOpening, this, [this] { remembered_ = Combo1->currentIndex(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, &BandGroup::Combo1_Click);
}

void BandGroup::selectBand(int position) {
    remembered_ = position;
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(position);
    }
    // The program chooses the band as part of something larger (a decode, an undo), which is
    // the step; it is no step of its own.
    programMade_ = true;
    Combo1_Click(Combo1->currentIndex());
    programMade_ = false;
}

void BandGroup::showPassword() {
    Text2->setText(QString::fromStdString(profile_.commPassword));
}

void BandGroup::setLimits(int position) {
    const model::BandEntry& band = model::kBandTable[static_cast<std::size_t>(position)];
    grid_.setBandLimits(band.lowerMHz, band.upperMHz);
}

void BandGroup::Combo1_Click(int position) {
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
    // The limits follow the list at once; a cancelled question keeps the new band and only
    // spares the channels.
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
    }
}

QSize BandGroup::minimumSizeHint() const {
    return QGroupBox::minimumSizeHint().expandedTo(QSize(twips(this, 2940), twips(this, 1545)));
}

QSize BandGroup::sizeHint() const {
    return QGroupBox::sizeHint().expandedTo(minimumSizeHint());
}

}  // namespace qm310::ui
