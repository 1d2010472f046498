// The compile-time check of a window's caption table against the settings its lists show: every
// list has a text in Chinese and in English for each entry of its setting's domain and none
// beyond, so a list can neither miss an entry nor offer one the radio does not have.
#pragma once

#include "i18n/caption_table.h"
#include "model/setting_table.h"

namespace qm310::i18n {

namespace detail {

// How many runs of the table give a text for the position of the list (each should give one).
constexpr int textsAt(const WindowTexts& texts, std::string_view list, int position) {
    int found = 0;
    for (const ListEntry& entry : texts.entries) {
        if (entry.objectName == list && entry.position == position && !entry.chinese.empty() &&
            !entry.english.empty()) {
            ++found;
        }
    }
    for (const NumberedEntries& run : texts.numbered) {
        found += run.objectName == list && position >= run.first && position <= run.last ? 1 : 0;
    }
    for (const MadeEntries& run : texts.made) {
        found += run.objectName == list && position >= run.first && position <= run.last ? 1 : 0;
    }
    return found;
}

// The number of positions the table gives texts for, empty ones included.
constexpr int positionsNamed(const WindowTexts& texts, std::string_view list) {
    int named = 0;
    for (const ListEntry& entry : texts.entries) {
        named += entry.objectName == list ? 1 : 0;
    }
    for (const NumberedEntries& run : texts.numbered) {
        named += run.objectName == list ? run.last - run.first + 1 : 0;
    }
    for (const MadeEntries& run : texts.made) {
        named += run.objectName == list ? run.last - run.first + 1 : 0;
    }
    return named;
}

}  // namespace detail

constexpr bool listsMatchSettings(const WindowTexts& texts) {
    for (const SettingList& list : texts.lists) {
        const int entries = list.setting->domain.entries();
        for (int position = 0; position < entries; ++position) {
            if (detail::textsAt(texts, list.objectName, position) != 1) {
                return false;
            }
        }
        if (detail::positionsNamed(texts, list.objectName) != entries) {
            return false;
        }
    }
    return true;
}

}  // namespace qm310::i18n
