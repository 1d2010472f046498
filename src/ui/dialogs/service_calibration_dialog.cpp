#include "ui/dialogs/service_calibration_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "i18n/language_mode.h"
#include "i18n/service_calibration_texts.h"
#include "model/setting_table.h"
#include "ui/common/twips.h"
#include "ui/dialogs/dialog_size.h"
#include "ui/dialogs/service_mode.h"
#include "ui/language/apply_captions.h"

namespace qm310::ui {
namespace {

// Both levels take the same range (one byte each).
constexpr auto& kLevels = model::domainOf<&model::PowerCalibration::highPowerLevel>();
// buildLevel gives both sliders the range in kLevels, so a differing upper limit stops the build
// here.
static_assert(kLevels.highest == model::domainOf<&model::PowerCalibration::lowPowerLevel>().highest,
              "one range for both sliders");

// The client area the dialog was designed for, in twips.
constexpr int kWidthTwips = 5535;
// At 96 dpi a pixel is 15 twips, which makes the area 369 by 249 pixels.
constexpr int kHeightTwips = 3735;

QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment);
    return label;
}

}  // namespace

ServiceCalibrationDialog::ServiceCalibrationDialog(model::RadioProfile& profile,
                                                   ServiceMode& serviceMode, QWidget* parent)
    : HidingDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      profile_(profile) {
    setObjectName(QStringLiteral("Form2"));
    highPowerGroup = buildLevel("Frame1", highPowerSlider, "Slider1", highPowerValue, "Lblpower1",
                                highPowerLowEnd, "Label3", highPowerHighEnd, "Label8");
    lowPowerGroup = buildLevel("Frame2", lowPowerSlider, "Slider3", lowPowerValue, "Lblpower3",
                               lowPowerLowEnd, "Label6", lowPowerHighEnd, "Label7");
    okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(this, 600), twips(this, 120), twips(this, 600),
                               twips(this, 240));
    layout->setSpacing(twips(this, 225));
    layout->addWidget(highPowerGroup);
    layout->addWidget(lowPowerGroup);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);

    connect(okButton, &QPushButton::clicked, this, &ServiceCalibrationDialog::storeLevels);
    connect(&serviceMode, &ServiceMode::unlocked, this, [this] { enableSliders(true); });
    connect(&serviceMode, &ServiceMode::left, this, [this] { enableSliders(false); });

    ui::applyWindowTexts(this, i18n::serviceCalibrationTexts(), i18n::currentLanguage());
    fixDialogSize(this, kWidthTwips, kHeightTwips);
    enableSliders(serviceMode.flag() == 1);
    refreshFromProfile();
}

// The slider and label parameters are references to the member pointers, which are filled in here.
// The constructor must therefore call this for both groups before anything uses those members.
QGroupBox* ServiceCalibrationDialog::buildLevel(const char* frameName, QSlider*& slider,
                                                const char* sliderName, QLabel*& value,
                                                const char* valueName, QLabel*& low,
                                                const char* lowName, QLabel*& high,
                                                const char* highName) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::fromLatin1(frameName));
    slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(QString::fromLatin1(sliderName));
    // The slider clamps later values to this range, so it has to be set before the first refresh.
    slider->setRange(kLevels.lowest, kLevels.highest);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setMinimumWidth(twips(this, 2775));
    value = makeLabel(frame, valueName, Qt::AlignCenter);
    low = makeLabel(frame, lowName, Qt::AlignRight | Qt::AlignVCenter);
    high = makeLabel(frame, highName, Qt::AlignLeft | Qt::AlignVCenter);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(value, 0, 1);
    grid->addWidget(low, 1, 0);
    grid->addWidget(slider, 1, 1);
    grid->addWidget(high, 1, 2);
    grid->setColumnStretch(1, 1);

    // The lambda keeps the label pointer itself, and the label is also the connection's context,
    // so the connection ends when the label is destroyed.
    QLabel* shown = value;
    connect(slider, &QSlider::valueChanged, shown,
            [shown](int level) { shown->setText(QString::number(level)); });
    return frame;
}

void ServiceCalibrationDialog::refreshFromProfile() {
    const model::PowerCalibration& levels = profile_.powerCalibration;
    highPowerSlider->setValue(levels.highPowerLevel);
    highPowerValue->setText(QString::number(highPowerSlider->value()));
    lowPowerSlider->setValue(levels.lowPowerLevel);
    lowPowerValue->setText(QString::number(lowPowerSlider->value()));
}

void ServiceCalibrationDialog::enableSliders(bool enabled) {
    highPowerSlider->setEnabled(enabled);
    lowPowerSlider->setEnabled(enabled);
}

void ServiceCalibrationDialog::storeLevels() {
    store([this] {
        profile_.powerCalibration.highPowerLevel = highPowerSlider->value();
        profile_.powerCalibration.lowPowerLevel = lowPowerSlider->value();
    });
    hide();
}

}  // namespace qm310::ui
