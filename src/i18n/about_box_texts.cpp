#include "i18n/about_box_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

// The English title ends with a space, as it always has.
constexpr std::array kCaptions{
    Caption{"frmAbout", "Help", "Help"},
    Caption{"lblTitle", "QM310对讲机编程软件", "QM310 Radio Software "},
    Caption{"lblVersion", "简体中文版 V1.00", "English version V1.00"},
    Caption{"cmdOK", "确定", "OK"},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}};

}  // namespace

const WindowTexts& aboutBoxTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
