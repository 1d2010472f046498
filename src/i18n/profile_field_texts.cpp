/*
 * Turns a reference to a profile field, and a value of that field, into text in the chosen
 * language. Names come from tables kept in the same order as the model's own, which static
 * assertions check, so a field's row or member number serves directly as the index. Values are
 * sorted by the kind of their domain: texts, tones and frequencies are shown as they are, while
 * numbers are looked up in the lists of the windows and fall back to plain digits when no list has
 * a text.
 */
#include "i18n/profile_field_texts.h"

#include <array>
#include <string_view>

#include "i18n/channel_grid_texts.h"
#include "i18n/key_setting_texts.h"
#include "i18n/main_window_texts.h"
#include "i18n/optional_functions_texts.h"
#include "model/channel_members.h"
#include "model/value_tables.h"

namespace qm310::i18n {
namespace {

struct FieldText {
    std::string_view name;  // the setting's or member's name in the model
    std::string_view chinese;
    std::string_view english;
};

// fieldName indexes this table by the setting's row in model::kSettings, so both must keep one
// order. The name column is there for the static assertion below, which stops the build when a row
// is added, dropped or moved on one side only.
constexpr std::array kSettingNames{
    FieldText{"band", "频段", "Band"},
    FieldText{"commPassword", "通讯密码", "Communication password"},
    FieldText{"voicePrompt", "语言通知", "Voice prompt"},
    FieldText{"txTimeout", "发射超时", "TX time-out"},
    FieldText{"txTimeoutPreAlert", "发射超时预警", "TX time-out warning"},
    FieldText{"squelchLevel", "静噪等级", "Squelch level"},
    FieldText{"batterySave", "省电", "Battery save"},
    FieldText{"beep", "提示音", "Beep"},
    FieldText{"cancelOperation", "取消操作", "Cancel operation"},
    FieldText{"voxInhibitOnReceive", "接收时禁止VOX", "No VOX while receiving"},
    FieldText{"voxEnable", "VOX功能", "VOX"},
    FieldText{"voxGain", "VOX增益电平", "VOX gain"},
    FieldText{"voxDelay", "VOX延迟时间", "VOX delay time"},
    FieldText{"pttIdMode", "PTT ID", "PTT ID"},
    FieldText{"duplicateEnable", "复制", "Duplicate"},
    FieldText{"voxToneEnable", "VOX提示音", "VOX tone"},
    FieldText{"priorityMode", "优先", "Priority"},
    FieldText{"priorityChannel", "优先信道", "Priority channel"},
    FieldText{"revertTimeA", "回扫时间A", "Revert time A"},
    FieldText{"revertTimeB", "回扫时间B", "Revert time B"},
    FieldText{"returnChannel", "返回信道", "Return channel"},
    FieldText{"scanRxResumeDelay", "扫描接收恢复延时时间(秒)", "Scan receive resume delay (s)"},
    FieldText{"scanTxResumeDelay", "扫描发射恢复延时时间(秒)", "Scan transmit resume delay (s)"},
    FieldText{"idCode", "ID码", "ID code"},
    FieldText{"botCode", "发射开始码", "BOT code"},
    FieldText{"eotCode", "发射结束码", "EOT code"},
    FieldText{"dtmfRate", "DTMF速率", "DTMF rate"},
    FieldText{"firstDigitTime", "首位码时间", "First digit time"},
    FieldText{"firstDigitDelayMs", "首位码延迟(毫秒)", "First digit delay (ms)"},
    FieldText{"starHashTone", "*和#码时间", "* and # tone time"},
    FieldText{"dKeySetting", "D键设定", "D key"},
    FieldText{"dtmfSidetone", "DTMF侧音", "DTMF sidetone"},
    FieldText{"groupCallCode", "组呼码", "Group call code"},
    FieldText{"autoResetTimer", "自动复位时间", "Auto reset time"},
    FieldText{"dtmfMemories", "DTMF存储", "DTMF memory"},
    FieldText{"pf1Function", "PF1键", "PF1 key"},
    FieldText{"pf2Function", "PF2键", "PF2 key"},
    FieldText{"line1", "嵌入信息第1行", "Embedded information line 1"},
    FieldText{"line2", "嵌入信息第2行", "Embedded information line 2"},
    FieldText{"highPowerLevel", "发射高功率", "TX high power"},
    FieldText{"lowPowerLevel", "发射低功率", "TX low power"},
};

constexpr std::array kChannelMemberNames{
    FieldText{"rxFrequency", "接收频率", "RX frequency"},
    FieldText{"rxTone", "接收亚音频", "RX QT/DQT"},
    FieldText{"txFrequency", "发射频率", "TX frequency"},
    FieldText{"txTone", "发射亚音频", "TX QT/DQT"},
    FieldText{"power", "功率", "Power"},
    FieldText{"busyLockout", "禁发", "Busy lockout"},
    FieldText{"bandwidth", "宽/窄带", "Bandwidth"},
    FieldText{"scanAdd", "扫描添加", "Scan add"},
};

constexpr std::array kTestMemberNames{
    FieldText{"rxFrequency", "接收", "RX"},
    FieldText{"txFrequency", "发射", "TX"},
};

// The channel members with a two-entry list, in the order of the grid's lists.
constexpr std::size_t kFirstListMember = 4;
// fieldValueText subtracts kFirstListMember from a member's number to get its GridList value, so
// power, member 4, must meet GridList::Power at 0. A member inserted before power would shift the
// lists and stops the build here.
static_assert(model::kChannelMembers[kFirstListMember].name == "power" &&
                  static_cast<int>(GridList::Power) == 0 &&
                  model::kChannelMembers.size() - kFirstListMember == 4,
              "the grid's lists follow the channel's list members");

// These words belong to no row of the model, so their name is empty and they stay out of the
// tables that namesEveryRow checks.
constexpr FieldText kChannel{"", "信道", "Channel"};
constexpr FieldText kTestFrequency{"", "测试频率", "Test frequency"};
constexpr FieldText kEmpty{"", "（空）", "(empty)"};
constexpr FieldText kHidden{"", "（不显示）", "(not shown)"};

// Compares row by row, so the same names in another order fail too. The sizes are compared first
// because the loop runs over rows and would otherwise index past the end of a shorter names table.
template <typename Names, typename Rows>
constexpr bool namesEveryRow(const Names& names, const Rows& rows) {
    if (names.size() != rows.size()) {
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (names[i].name != rows[i].name || names[i].chinese.empty() || names[i].english.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(namesEveryRow(kSettingNames, model::kSettings),
              "every setting has its name in both languages, in the table's order");
static_assert(namesEveryRow(kChannelMemberNames, model::kChannelMembers),
              "every channel member has its name in both languages");
static_assert(namesEveryRow(kTestMemberNames, model::kTestFrequencyMembers),
              "every test-frequency member has its name in both languages");

std::string_view in(const FieldText& text, Language language) {
    return textIn(language, text.chinese, text.english);
}

// The pointer must point into model::kSettings itself, since the row is its distance from the
// start of that table; the address of a copied Setting gives no valid row.
std::size_t settingRow(const model::Setting* setting) {
    return static_cast<std::size_t>(setting - model::kSettings.data());
}

// The index counts from 0 and the text from 1: kChannel with index 3 gives "Channel 4" in English.
std::string numbered(const FieldText& what, std::size_t index, Language language) {
    return std::string(in(what, language)) + " " + std::to_string(index + 1);
}

// The entry of a list in one of the windows that shows the setting.
std::optional<std::string> listText(const model::Setting& setting, int value, Language language) {
    const model::SettingDomain& domain = setting.domain;
    // A value outside the domain has no list position; returning nothing lets fieldValueText show
    // the bare number instead.
    if (!domain.holds(value) || value < domain.lowest || value > domain.highest) {
        return std::nullopt;
    }
    // A Range value is turned into its step count from the lowest: with lowest 10 and step 5, a
    // value of 20 is position 2. Other kinds use the value itself as the position.
    const int position =
        domain.kind == model::DomainKind::Range ? (value - domain.lowest) / domain.step : value;
    for (const WindowTexts* texts :
         {&mainWindowTexts(), &optionalFunctionsTexts(), &keySettingTexts()}) {
        for (const SettingList& list : texts->lists) {
            // Matched by address and not by content, so revertTimeA and revertTimeB, which have
            // equally long lists, stay apart. The first window that lists the setting supplies the
            // text.
            if (list.setting == &setting) {
                return listEntryText(*texts, list.objectName, position, language);
            }
        }
    }
    return std::nullopt;
}

std::string orEmpty(const std::string& text, Language language) {
    return text.empty() ? std::string(in(kEmpty, language)) : text;
}

}  // namespace

std::string fieldName(const model::FieldRef& field, Language language) {
    switch (field.kind) {
        case model::FieldRef::Kind::Setting: {
            // A setting with several elements gets the element's number after its name; a single
            // one goes without, as a "1" would suggest that more exist.
            const FieldText& name = kSettingNames[settingRow(field.setting)];
            return field.setting->elements > 1 ? numbered(name, field.index, language)
                                               : std::string(in(name, language));
        }
        case model::FieldRef::Kind::Channel:
            return numbered(kChannel, field.index, language) + " " +
                   std::string(in(kChannelMemberNames[field.member], language));
        case model::FieldRef::Kind::TestFrequency:
            break;
    }
    // Index 0 with member 1 gives "Test frequency 1 TX" in English.
    return numbered(kTestFrequency, field.index, language) + " " +
           std::string(in(kTestMemberNames[field.member], language));
}

std::string fieldValueText(const model::FieldRef& field, const model::FieldValue& value,
                           Language language) {
    // Tested before the value is looked at, so a secret field reads the same whether it is set,
    // empty or changed.
    if (field.isSecret()) {
        return std::string(in(kHidden, language));
    }
    switch (field.domain().kind) {
        case model::DomainKind::List:
        case model::DomainKind::Range:
            break;
        case model::DomainKind::Tone:
            // A tone that is switched off has wording of its own and is told apart from one whose
            // text is empty, so toneOff is tested before the text.
            return value.toneOff ? std::string(toneOffText(language))
                                 : orEmpty(value.text, language);
        case model::DomainKind::Text:
        case model::DomainKind::Frequency:
            return orEmpty(value.text, language);
    }
    // -1 is a list with no entry selected.
    if (!value.number || (field.domain().kind == model::DomainKind::List && *value.number < 0)) {
        return std::string(in(kEmpty, language));
    }
    const int number = *value.number;
    if (field.kind == model::FieldRef::Kind::Channel) {
        // Needs a member of 4 or more, as a lower one would wrap around in the unsigned
        // subtraction. Member 6, bandwidth, becomes grid list 2.
        const auto list = static_cast<GridList>(field.member - kFirstListMember);
        const std::string_view text = gridListEntryText(list, number, language);
        return text.empty() ? std::to_string(number) : std::string(text);
    }
    // The number is looked up as a band whatever the setting is, and the text is used for the band
    // setting alone. Without a band text, the lookup in the windows' lists below still runs.
    if (const std::string_view band = model::bandText(number);
        field.setting == &model::settingOf<&model::RadioProfile::band>() && !band.empty()) {
        return std::string(band);
    }
    // A setting that none of the three windows shows in a list ends up here as its plain number.
    return listText(*field.setting, number, language).value_or(std::to_string(number));
}

}  // namespace qm310::i18n
