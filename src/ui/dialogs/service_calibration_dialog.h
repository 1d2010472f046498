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

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QGroupBox* highPowerGroup = nullptr;  // Frame1
    QSlider* highPowerSlider = nullptr;   // Slider1
    QLabel* highPowerValue = nullptr;     // Lblpower1: the slider's level
    QLabel* highPowerLowEnd = nullptr;    // Label3, left of the slider
    QLabel* highPowerHighEnd = nullptr;   // Label8, right of the slider
    QGroupBox* lowPowerGroup = nullptr;   // Frame2
    QSlider* lowPowerSlider = nullptr;    // Slider3
    QLabel* lowPowerValue = nullptr;      // Lblpower3
    QLabel* lowPowerLowEnd = nullptr;     // Label6
    QLabel* lowPowerHighEnd = nullptr;    // Label7
    QPushButton* okButton = nullptr;      // Command1

  private:
    QGroupBox* buildLevel(const char* frameName, QSlider*& slider, const char* sliderName,
                          QLabel*& value, const char* valueName, QLabel*& low, const char* lowName,
                          QLabel*& high, const char* highName);
    void enableSliders(bool enabled);
    void storeLevels();

    model::RadioProfile& profile_;
};

}  // namespace qm310::ui
