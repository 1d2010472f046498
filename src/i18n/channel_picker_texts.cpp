#include "i18n/channel_picker_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"targetLabel", "放入信道(&T)：", "Into channels(&T):"},
    Caption{"bandFilterLabel", "频段(&B)：", "Band(&B):"},
    Caption{"textFilterLabel", "查找(&F)：", "Find(&F):"},
    Caption{"selectUsableButton", "全选可用的行(&A)", "Select all usable(&A)"},
    Caption{"selectNoneButton", "全不选(&N)", "Select none(&N)"},
    Caption{"namesNote", "名称和备注仅在此显示：对讲机不保存名称，它们不会导入。",
            "Names and comments are shown here only: the radio keeps no names, so they are not "
            "imported."},
    Caption{"okButton", "确定", "OK"},
    Caption{"cancelButton", "取消", "Cancel"},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}};

}  // namespace

const WindowTexts& channelPickerTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
