/*
 * Supplies the constant caption table of one dialog: its title and two buttons, without list
 * entries or numbered texts.
 */
#include "i18n/embedded_info_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"Form7", "嵌入信息", "Embedded Information"},
    Caption{"Command1", "确定", "OK"},
    Caption{"Command2", "取消", "Cancel"},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}};

}  // namespace

const WindowTexts& embeddedInfoTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
