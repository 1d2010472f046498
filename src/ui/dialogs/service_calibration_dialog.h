// The service calibration dialog ("Form2"): the radio's high and low transmit power levels. Its
// sliders move only in service mode; otherwise it just shows the levels.
#pragma once

#include "model/radio_profile.h"
#include "ui/dialogs/hiding_dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace qm310::ui {

class ServiceMode;

// Lives for the whole run; the close box hides it and a slider moved and then abandoned stays
// where it was left until OK stores it or a refresh moves it back.
class ServiceCalibrationDialog : public HidingDialog {
    Q_OBJECT

  public:
    // The sliders start enabled when service mode is on; the service mode's unlocked() and left()
    // switch them from then on. profile and serviceMode outlive the dialog.
    ServiceCalibrationDialog(model::RadioProfile& profile, ServiceMode& serviceMode,
                             QWidget* parent = nullptr);

    // Both sliders and their value labels show the profile's levels (after a decode).
    void refreshFromProfile();

    // Controls, named as the program has always named them.
    QGroupBox* Frame1 = nullptr;  // high power
    QSlider* Slider1 = nullptr;
    QLabel* Lblpower1 = nullptr;
    QLabel* Label3 = nullptr;     // low end of Slider1
    QLabel* Label8 = nullptr;     // high end of Slider1
    QGroupBox* Frame2 = nullptr;  // low power
    QSlider* Slider3 = nullptr;
    QLabel* Lblpower3 = nullptr;
    QLabel* Label6 = nullptr;         // low end of Slider3
    QLabel* Label7 = nullptr;         // high end of Slider3
    QPushButton* Command1 = nullptr;  // OK

  private:
    QGroupBox* buildLevel(const char* frameName, QSlider*& slider, const char* sliderName,
                          QLabel*& value, const char* valueName, QLabel*& low, const char* lowName,
                          QLabel*& high, const char* highName);
    void enableSliders(bool enabled);
    void Command1_Click();

    model::RadioProfile& profile_;
};

}  // namespace qm310::ui
