#include "i18n/service_calibration_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

// "Hight" is the program's own spelling and stays.
constexpr std::array kCaptions{
    Caption{"Form2", "Debug", "Debug"},
    Caption{"Frame1", "发射高功率", "TX-Hight Power"},
    Caption{"Frame2", "发射低功率", "TX-Low Power"},
    Caption{"Label3", "最小", "Low"},
    Caption{"Label6", "最小", "Low"},
    Caption{"Label7", "最大", "Hight"},
    Caption{"Label8", "最大", "Hight"},
    Caption{"Command1", "确定", "OK"},
};

// Each slider is named by the title of its group.
constexpr std::array kNamedBy{
    NamedBy{"Slider1", "Frame1"},
    NamedBy{"Slider3", "Frame2"},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}, {}, {}, kNamedBy};

}  // namespace

const WindowTexts& serviceCalibrationTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
