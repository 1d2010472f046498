/*
 * Supplies the wording of the key-setting dialog and the name of a key function by its position.
 * One table of functions is spread at compile time over the entries of two lists, so both offer
 * the same choices, and keyFunctionText reads that same table. Captions, entries, settings and
 * labels are bound into one constant, which keySettingTexts hands out by reference.
 */
#include "i18n/key_setting_texts.h"

#include <array>
#include <cstddef>

#include "i18n/setting_lists.h"

namespace qm310::i18n {
namespace {

struct KeyFunction {
    std::string_view chinese;
    std::string_view english;
};

// The radio's own order: the position is what the radio stores for the key.
constexpr std::array<KeyFunction, kKeyFunctionCount> kFunctions{{
    {"自动拨号", "Automatic dial-up"},
    {"OFF", "OFF"},
    {"按键锁定", "Keys lock"},
    {"按键锁定及备份", "Key lock & backup"},
    {"监听", "Surveillance"},
    {"监听瞬时", "Surveillance instant"},
    {"扫描", "Scan"},
    {"扫描+暂时删除", "Scan & Delete temporary"},
    {"照明灯开关", "Floodlight switch"},
    {"取消静噪", "Cancel static noise"},
    {"瞬时取消静噪", "Instant cancel static noise"},
    {"暂时删除", "Delete temporary"},
}};

// Both lists carry the same functions at the same positions.
constexpr std::array<ListEntry, 2 * kKeyFunctionCount> makeEntries() {
    std::array<ListEntry, 2 * kKeyFunctionCount> entries{};
    for (int k = 0; k < kKeyFunctionCount; ++k) {
        const KeyFunction& function = kFunctions[static_cast<std::size_t>(k)];
        entries[static_cast<std::size_t>(k)] =
            ListEntry{"Combo1", k, function.chinese, function.english};
        // Combo2 takes the second half of the array: with 12 functions, k = 3 fills entry 3 for
        // Combo1 and entry 15 for Combo2, both at list position 3.
        entries[static_cast<std::size_t>(kKeyFunctionCount + k)] =
            ListEntry{"Combo2", k, function.chinese, function.english};
    }
    return entries;
}

constexpr std::array kCaptions{
    Caption{"Form6", "键设定", "Keys Set"}, Caption{"Label1", "PF1", "PF1"},
    Caption{"Label2", "PF2", "PF2"},        Caption{"Command1", "确定", "OK"},
    Caption{"Command2", "取消", "Cancel"},
};

constexpr std::array kEntries = makeEntries();

constexpr std::array kLists{
    SettingList{"Combo1", &model::settingOf<&model::KeyAssignments::pf1Function>()},
    SettingList{"Combo2", &model::settingOf<&model::KeyAssignments::pf2Function>()},
};

constexpr std::array kNamedBy{
    NamedBy{"Combo1", "Label1"},
    NamedBy{"Combo2", "Label2"},
};

constexpr WindowTexts kTexts{kCaptions, kEntries, {}, {}, kLists, kNamedBy};
static_assert(listsMatchSettings(kTexts), "a list's entries must match its setting");

}  // namespace

const WindowTexts& keySettingTexts() {
    return kTexts;
}

std::string_view keyFunctionText(int position, Language language) {
    // The position is signed, so both ends are tested before the cast, which would turn -1 into a
    // huge index. With 12 functions, 0 to 11 pass and 12 gives an empty text.
    if (position < 0 || position >= kKeyFunctionCount) {
        return {};
    }
    const KeyFunction& function = kFunctions[static_cast<std::size_t>(position)];
    return textIn(language, function.chinese, function.english);
}

}  // namespace qm310::i18n
