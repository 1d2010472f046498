#include "i18n/main_window_texts.h"

#include <array>

#include "i18n/setting_lists.h"

namespace qm310::i18n {
namespace {

using T = CaptionTarget;

// The wording is the program's own and is kept letter for letter, odd English and the spaces at
// the end of some menu items included: users and their manuals quote it.
constexpr std::array kCaptions{
    Caption{"Form1", "QM310对讲机编程软件 V1.00", "QM310 Radio Software V1.00"},
    Caption{"mnuFile", "文件(&F)", "File(&F)"},
    Caption{"mnuNew", "新建(&N)", "New(&N)"},
    Caption{"mnuOpen", "打开(&O)", "Open(&O)"},
    Caption{"mnuAssave", "保存(&S)", "Save(&S)"},
    // The channel exchange's items, added to the File menu; the items added to the program's
    // menus have access keys of their own, none of them taken twice in one menu.
    Caption{"mnuOpenBackup", "打开备份(&B)…", "Open backup(&B)…"},
    Caption{"mnuCompare", "与文件比较(&C)…", "Compare with file(&C)…"},
    Caption{"mnuImportCsv", "导入信道(CSV)(&I)…", "Import channels (CSV)(&I)…"},
    Caption{"mnuChannelPlans", "信道方案(&L)…", "Channel plans(&L)…"},
    Caption{"mnuExportCsv", "导出信道(CSV)(&E)…", "Export channels (CSV)(&E)…"},
    Caption{"mnuPrintCard", "打印信道卡(&P)…", "Print channel card(&P)…"},
    Caption{"mnuQuit", "退出(&Q)", "Quit(&Q)"},
    // The Edit menu; the grid's context menu shows the same items.
    Caption{"mnuEdit", "编辑(&E)", "Edit(&E)"},
    Caption{"mnuUndo", "撤销(&U)", "Undo(&U)"},
    Caption{"mnuRedo", "重做(&R)", "Redo(&R)"},
    Caption{"mnuCut", "剪切(&T)", "Cut(&T)"},
    Caption{"mnuCopy", "复制(&C)", "Copy(&C)"},
    Caption{"mnuPaste", "粘贴(&P)", "Paste(&P)"},
    Caption{"mnuFillDown", "向下填充(&F)", "Fill down(&F)"},
    Caption{"mnuDelete", "删除(&D)", "Delete(&D)"},
    Caption{"mnuInsertChannel", "插入信道(&I)", "Insert channel(&I)"},
    Caption{"mnuDeleteChannel", "删除信道(&L)", "Delete channel(&L)"},
    Caption{"mnuMoveUp", "上移(&M)", "Move up(&M)"},
    Caption{"mnuMoveDown", "下移(&N)", "Move down(&N)"},
    Caption{"mnupro", "编程(&P)", "Programming(&P)"},
    Caption{"mnureadFre", "读频(&R)", "Read Frequency(&R)"},
    Caption{"mnuwriteFre", "写频(&W)", "Write Frequency(&W)"},
    Caption{"mnuVerify", "校验对讲机(&V)", "Verify radio(&V)"},
    Caption{"mnuCheckChannels", "检查信道(&C)…", "Check channels(&C)…"},
    // The dialogs' items keep their words, trailing spaces included, with a key behind them.
    Caption{"mnudtmf", "可选功能(&O)", "Optional function (&O)"},
    Caption{"Key_enactment", "键设定(&K)", "Keys set (&K)"},
    Caption{"mnusetin", "嵌入信息(&E)", "Embedded information(&E)"},
    Caption{"mnudebug", "调试(&D)", "Debug(&D)"},
    Caption{"mnutestfre", "测试频率(&F)", "Debug frequency(&F)"},
    Caption{"mnuset", "设置(&S)", "Settings(&S)"},
    Caption{"mnulock", "锁定(&L)", "Lock(&L)"},
    Caption{"mnuPass", "密码设置(&P)", "Password Set(&P)"},
    Caption{"mnucom", "通信端口(&V)", "Communication port(&V)"},
    Caption{"mnuLanguage", "语言选择(&L)", "Languages(&L)"},
    Caption{"mnuChinese", "中文", "Chinese"},
    Caption{"mnuEnglish", "英文", "Englist"},
    Caption{"mnuhelp", "帮助(&H)", "Help(&H)"},
    Caption{"mnuabout", "关于", "About"},
    // Toolbar buttons by key, each named by its tooltip; the two service buttons have no
    // tooltip, and the leaving button, shown in service mode only, only a name.
    Caption{"new", "新建", "New", T::ToolTip},
    Caption{"open", "打开", "Open", T::ToolTip},
    Caption{"save", "保存", "Save", T::ToolTip},
    Caption{"read", "读频", "Read frequency", T::ToolTip},
    Caption{"write", "写频", "Write frequency", T::ToolTip},
    Caption{"TAnMa", "退出维修模式", "Leave service mode", T::AccessibleName},
    // What assistive technology calls the controls that show no caption of their own.
    Caption{"Grid1", "信道表", "Channel table", T::AccessibleName},
    Caption{"ProgressBar1", "通信进度", "Communication progress", T::AccessibleName},
    Caption{"sessionLine", "上次通信", "Last session", T::AccessibleName},
    Caption{"contentArea", "窗口内容", "Window content", T::AccessibleName},
    Caption{"Frame1", "机型选择", "Type selection"},
    Caption{"Frame2", "功能设置", "Function Set"},
    Caption{"Label3", "频段", "Channel"},
    Caption{"Label5", "发射超时", "Time-out"},
    Caption{"Label1", "发射超时预警", "Time-out Warn"},
    Caption{"Label6", "静噪等级", "Squelch Grade"},
    Caption{"Label4", "语言通知", "Language"},
    Caption{"Label7", "省电", "Battery Save"},
    Caption{"Label8", "提示音", "Beep"},
    Caption{"Label11", "VOX功能", "VOX Function"},
    Caption{"Label13", "VOX增益电平", "VOX GBIN"},
    Caption{"Label12", "VOX延迟时间", "VOX Delay time"},
    Caption{"Check3", "取消操作", "Cancel operation"},
    Caption{"Check4", "接收时禁止VOX", "Received banned VOX"},
    Caption{"Label9", "通讯密码", "C-Password"},
    Caption{"Label10", "机型", "Model"},
};

// Entries that are the same in both languages are listed too, so that every list's texts come
// from this one table.
constexpr std::array kEntries{
    ListEntry{"Combo2", 0, "关", "Off"},       ListEntry{"Combo2", 1, "中文", "Chinese"},
    ListEntry{"Combo2", 2, "英文", "Englist"}, ListEntry{"Combo4", 0, "关闭", "Off"},
    ListEntry{"Combo6", 0, "禁止", "Off"},     ListEntry{"Combo6", 1, "使能", "On"},
    ListEntry{"Combo7", 0, "禁止", "Off"},     ListEntry{"Combo7", 1, "使能", "On"},
    ListEntry{"Combo11", 0, "禁止", "Off"},    ListEntry{"Combo11", 1, "使能", "On"},
    ListEntry{"Combo13", 0, "关闭", "Off"},    ListEntry{"Combo12", 0, "0.3S", "0.3S"},
    ListEntry{"Combo12", 1, "0.5S", "0.5S"},   ListEntry{"Combo12", 2, "1S", "1S"},
    ListEntry{"Combo12", 3, "1.5S", "1.5S"},   ListEntry{"Combo12", 4, "2S", "2S"},
    ListEntry{"Combo12", 5, "3S", "3S"},
};

// Combo3 counts in steps of 15: position 0 gives 15 * 0 + 15 = 15 and position 3 gives 60, shown
// as "60 S". The space before the unit is part of the suffix, as the number is written without
// one. Combo4 and Combo13 start at position 1 because kEntries holds their position 0, "Off"; with
// offset 0 the number then equals the position. Combo9 has no such entry and starts at "0 Group".
// The steps of Combo12 are uneven (0.3, 0.5, 1, 1.5, 2, 3), so no multiplier and offset could make
// them and kEntries spells them out.
constexpr std::array kNumbered{
    NumberedEntries{"Combo3", 0, 39, 15, 15, " 秒", " S"},  // 15 s ... 600 s
    NumberedEntries{"Combo4", 1, 10, 1, 0, " 秒", " S"},
    NumberedEntries{"Combo9", 0, 9, 1, 0, " 级", " Group"},
    NumberedEntries{"Combo13", 1, 10, 1, 0, "", ""},
};

// The function settings each list of the group shows.
using FS = model::FunctionSettings;
// Each list needs a text for every entry of its setting's domain, from kEntries and kNumbered
// together: Combo3 has 40, Combo4 has 1 fixed and 10 numbered, 11 in all, and Combo12 has 6. When
// a domain grows or shrinks, the texts must change with it.
constexpr std::array kLists{
    SettingList{"Combo2", &model::settingOf<&FS::voicePrompt>()},
    SettingList{"Combo3", &model::settingOf<&FS::txTimeout>()},
    SettingList{"Combo4", &model::settingOf<&FS::txTimeoutPreAlert>()},
    SettingList{"Combo6", &model::settingOf<&FS::batterySave>()},
    SettingList{"Combo7", &model::settingOf<&FS::beep>()},
    SettingList{"Combo9", &model::settingOf<&FS::squelchLevel>()},
    SettingList{"Combo11", &model::settingOf<&FS::voxEnable>()},
    SettingList{"Combo12", &model::settingOf<&FS::voxDelay>()},
    SettingList{"Combo13", &model::settingOf<&FS::voxGain>()},
};

// Each list is named by the label beside it.
constexpr std::array kNamedBy{
    NamedBy{"Combo1", "Label3"},   NamedBy{"Combo3", "Label5"},   NamedBy{"Combo4", "Label1"},
    NamedBy{"Combo9", "Label6"},   NamedBy{"Combo2", "Label4"},   NamedBy{"Combo6", "Label7"},
    NamedBy{"Combo7", "Label8"},   NamedBy{"Combo11", "Label11"}, NamedBy{"Combo13", "Label13"},
    NamedBy{"Combo12", "Label12"},
};

constexpr WindowTexts kTexts{kCaptions, kEntries, kNumbered, {}, kLists, kNamedBy};
static_assert(listsMatchSettings(kTexts), "a list's entries must match its setting");

}  // namespace

const WindowTexts& mainWindowTexts() {
    // The same constant object is returned on each call, so a caller may keep its address, as
    // LanguageSwitch::Window does with its texts pointer.
    return kTexts;
}

}  // namespace qm310::i18n
