#include "i18n/embedded_info_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"Form7", "嵌入信息", "Embedded Information"},
    Caption{"Command1", "确定", "OK"},
    Caption{"Command2", "取消", "Cancel"},
    // The two boxes have no label: these are the names assistive technology reads.
    Caption{"Text1", "第一行", "First line", CaptionTarget::AccessibleName},
    Caption{"Text2", "第二行", "Second line", CaptionTarget::AccessibleName},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}};

}  // namespace

const WindowTexts& embeddedInfoTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
