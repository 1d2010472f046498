/*
 * Defines the dialog's captions and the label that names each input box as compile-time constants,
 * and hands them out by reference as one table without list entries or settings.
 */
#include "i18n/password_dialog_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"FormUsePass", "Set Used Password", "Set Used Password"},
    Caption{"Label1", "原始通讯密码:", "Old Password:"},
    Caption{"Label2", "新通讯密码:", "New Password:"},
    Caption{"Label3", "确认新通讯密码:", "Confirm Password:"},
    Caption{"Command2", "取消", "Cancel"},
    Caption{"Command3", "生成新密码", "Create New Password"},
};

constexpr std::array kNamedBy{
    NamedBy{"Text1", "Label1"},
    NamedBy{"Text2", "Label2"},
    NamedBy{"Text3", "Label3"},
};

// The empty braces keep the places of the unused members, so that kNamedBy lands in the last one.
constexpr WindowTexts kTexts{kCaptions, {}, {}, {}, {}, kNamedBy};

}  // namespace

const WindowTexts& passwordDialogTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
