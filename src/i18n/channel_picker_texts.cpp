#include "i18n/channel_picker_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    // A channel plan's picker only.
    Caption{"planLabel", "方案(&P)：", "Plan(&P):"},
    Caption{"toneLabel", "所有信道的亚音频(&S)：", "Tone for all channels(&S):"},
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
    // What assistive technology calls the table and its headings; the lists and the box are
    // named by their labels (below).
    Caption{"rowTable", "文件中的行", "Rows of the file", CaptionTarget::AccessibleName},
    Caption{"rowHeadings", "列标题", "Column headings", CaptionTarget::AccessibleName},
};

constexpr std::array kNamedBy{
    NamedBy{"planList", "planLabel"},
    NamedBy{"toneList", "toneLabel"},
    NamedBy{"targetList", "targetLabel"},
    NamedBy{"bandFilterList", "bandFilterLabel"},
    NamedBy{"textFilterBox", "textFilterLabel"},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}, {}, {}, kNamedBy};

}  // namespace

const WindowTexts& channelPickerTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
