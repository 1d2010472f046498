#include "i18n/message_catalog.h"

#include <array>

namespace qm310::i18n {
namespace {

// The texts are the program's own wording in both languages and are kept exactly as they have
// always been shown, odd English included: users and their manuals quote them.
constexpr std::array kCatalog{
    MessageText{MessageId::CommunicatingStatus, "正在通信,请稍后……",
                "Is communication, please later……"},
    MessageText{MessageId::ReadSuccess, "读频成功！", "Read frequency success!"},
    MessageText{MessageId::WriteSuccess, "写频成功！", "Write frequency success!"},
    MessageText{MessageId::CommunicationError,
                "通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！",
                "Communication error, please check the intercom model, fault, attachment and "
                "computer serial choice!"},
    MessageText{MessageId::PortNotOpen, "通信端口未打开，请先选择菜单“通信端口”打开其串口！",
                "Communication port not open, please first selection menu 'communication port' "
                "to open its serial ports!"},
    MessageText{MessageId::PasswordIncorrect, "密码不正确", "Password is not correct"},
    MessageText{MessageId::PasswordChanged, "通讯密码修改成功！",
                "Communications password is changed successfully!"},
    MessageText{MessageId::FrequencyOutOfBand, "超出频段范围", "Beyond the frequency range"},
    MessageText{MessageId::BandChangeTitle, "注意！", "Attention!"},
    MessageText{MessageId::BandChangeQuestion, "改变频段将清除频道列表，确定吗？",
                "Change frequency channel list will remove, sure?"},
    MessageText{MessageId::NewProfileTitle, "警告", "Warnning"},
    MessageText{MessageId::NewProfileWarning, "所有信道的数据将被清除！",
                "All channel data will be clear."},
    MessageText{MessageId::WrongFileType, "文件类型不对，无法打开。", "Document type not to open."},
    MessageText{MessageId::OverwriteQuestion, "该文件已存在，是否覆盖？",
                "This file already exists, whether to cover?"},
    MessageText{MessageId::FileReadFailed, "无法读取该文件，当前数据未改变：",
                "The file could not be read; the current data are unchanged:"},
    MessageText{MessageId::FileSaveFailed, "无法保存该文件，数据没有保存：",
                "The file could not be saved; the data are not saved:"},
    MessageText{MessageId::PasswordEmpty, "密码不能为空，请重输！",
                "Password can not be empty, please re-enter!"},
    MessageText{MessageId::PasswordMismatch, "确认密码不对，请重输！",
                "Confirm password is incorrect, please rewrite!"},
    // The two priority-scan messages have always been shown in Chinese, whatever the language.
    MessageText{MessageId::FixedNeedsChannel, "当设定为‘固定’时信道不可为空，请重设！",
                "当设定为‘固定’时信道不可为空，请重设！"},
    MessageText{MessageId::FixedNeedsTitle, "提示", "提示"},
    MessageText{MessageId::EmptyChannelChosen, "不可选择空信道，请重新选择！",
                "不可选择空信道，请重新选择！"},
    MessageText{MessageId::TestFrequencyTooHigh, "第%1行的测试频率必须小于1000MHz，请重输！",
                "The test frequency in row %1 must be below 1000 MHz, please re-enter!"},
    MessageText{MessageId::PortNoDevice, "没有串口对应此端口",
                "No serial port stands behind this slot"},
    MessageText{MessageId::PortMissing, "该设备不存在（适配器未插上或名称有误）",
                "The device does not exist (adapter unplugged or wrong name)"},
    MessageText{MessageId::PortBusy, "另一个程序正在使用该端口",
                "Another program is using the port"},
    MessageText{MessageId::PortNoPermission, "没有打开该设备的权限", "You may not open the device"},
    MessageText{MessageId::PortGroupHint,
                "请将自己加入用户组 %1（sudo usermod -aG %1 $USER），然后重新登录",
                "Add yourself to the group %1 (sudo usermod -aG %1 $USER), then log in again"},
    MessageText{MessageId::PortOpenFailed, "无法打开该端口：", "The port could not be opened:"},
};

constexpr bool rowsInIdOrder() {
    for (std::size_t k = 0; k < kCatalog.size(); ++k) {
        if (static_cast<std::size_t>(kCatalog[k].id) != k) {
            return false;
        }
    }
    return true;
}

static_assert(kCatalog.size() == static_cast<std::size_t>(MessageId::Count),
              "every message id needs its row");
static_assert(rowsInIdOrder(), "rows must follow the order of MessageId");

}  // namespace

std::string_view messageText(MessageId id, Language language) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kCatalog.size()) {
        return {};
    }
    const MessageText& row = kCatalog[index];
    return textIn(language, row.chinese, row.english);
}

std::span<const MessageText> messageCatalog() {
    return kCatalog;
}

}  // namespace qm310::i18n
