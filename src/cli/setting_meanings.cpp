/*
 * Turns a setting's stored value into words by way of one constant table. Each row of kMeanings
 * pairs a setting's address with a function that takes the profile, and settingMeaning runs the
 * function of the first row whose address matches. The functions read the value through valueOf,
 * or the typed text in delayOf, and then pick a word from a list, add a unit or work out a time.
 * An empty string means there are no words to show. Nothing here changes the profile or keeps
 * state between calls.
 */
#include "cli/setting_meanings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "i18n/key_setting_texts.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::cli {

namespace {

using Words = std::span<const std::string_view>;
using model::RadioProfile;
using FS = model::FunctionSettings;
using OF = model::OptionalFunctions;
using DS = model::DtmfSettings;
using KA = model::KeyAssignments;

// In these lists a word's position is the stored value it stands for, so the order must not
// change. For the lists used through wordOf a wrong number of words stops the build, but a wrong
// order does not.
constexpr std::array<std::string_view, 2> kOffOn{"off", "on"};
constexpr std::array<std::string_view, 3> kVoicePrompt{"off", "Chinese", "English"};
constexpr std::array<std::string_view, 6> kVoxDelay{"0.3 s", "0.5 s", "1 s", "1.5 s", "2 s", "3 s"};
constexpr std::array<std::string_view, 3> kPttIdMode{
    "at the start of transmission", "at the end of transmission", "at start and end"};
constexpr std::array<std::string_view, 3> kPriorityMode{"none", "fixed", "selected"};
constexpr std::array<std::string_view, 4> kReturnChannel{"selected", "selected + current",
                                                         "priority", "priority + current"};
constexpr std::array<std::string_view, 4> kDtmfRate{"6 digits/s", "8 digits/s", "10 digits/s",
                                                    "15 digits/s"};
constexpr std::array<std::string_view, 4> kDigitTime{"off", "100 ms", "500 ms", "1000 ms"};
// Read through entry() directly and not through wordOf, so its length is not checked against the
// setting's entries; the groupCallCode row deals with codes past the end.
constexpr std::array<std::string_view, 7> kGroupCall{"off", "*", "#", "A", "B", "C", "D"};
// A value outside the list, negative ones included, gives an empty string, the same answer
// settingMeaning gives for a setting without a row.
std::string entry(Words words, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < words.size()
               ? std::string(words[static_cast<std::size_t>(value)])
               : std::string();
}
// 0 is "off", any other value counts in the unit.
std::string offOrUnit(int value, std::string_view unit) {
    return value == 0 ? std::string("off") : std::to_string(value) + " " + std::string(unit);
}
// Position 0 has no time; from 1 on each position adds five hundredths of a second to 0.50.
// Position 12 gives 50 + 55 = 105, printed as "1.05 S", and position 91 gives 500, "5.00 S". Whole
// hundredths avoid rounding, and %02d keeps the zero in "1.05".
std::string revertTime(int position) {
    if (position == 0) {
        return "empty";
    }
    const int hundredths = 50 + 5 * (position - 1);  // 0.50 S, 0.55 S, ... 5.00 S
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d S", hundredths / 100, hundredths % 100);
    return text;
}
std::string seconds(long long n) {
    return std::to_string(n) + " s";
}
// The side-key functions as the radio's English menu names them, the key-setting dialog's words.
std::string keyFunction(int position) {
    return std::string(i18n::keyFunctionText(position, i18n::Language::English));
}

// The member pointer is a template argument, so the setting is chosen at compile time and each
// instance is a plain function of the profile.
template <auto Member>
int valueOf(const RadioProfile& p) {
    return model::settingOf<Member>().integerIn(p);
}
// The word of a list setting's entry; a list of words has one word per entry of the setting.
template <auto Member, const auto& List>
std::string wordOf(const RadioProfile& p) {
    // An entry added to the setting without a word for it fails here at compile time instead of
    // showing as an empty string.
    static_assert(List.size() == static_cast<std::size_t>(model::domainOf<Member>().entries()),
                  "one word per entry of the setting's list");
    return entry(List, valueOf<Member>(p));
}
// A resume delay: the whole seconds the radio gets for the text as typed.
template <auto Member>
std::string delayOf(const RadioProfile& p) {
    const std::string& typed = model::settingOf<Member>().textIn(p, 0);
    // The number is capped at 65535, the most 16 bits hold, so one read as 70000 shows as "65535
    // s".
    return seconds(std::min(model::readStoredNumber(typed), 0xFFFFLL));
}

// A row of the table: the setting's address is the key. The function is a plain pointer, which
// lambdas without captures and instances of wordOf or delayOf convert to, so the whole table can
// be constexpr.
struct Meaning {
    const model::Setting* setting;
    std::string (*of)(const RadioProfile& p);
};

// A setting gets words by having a row here; the order of the rows does not matter as long as no
// setting has two, since the first match wins.
constexpr std::array kMeanings{
    Meaning{&model::settingOf<&RadioProfile::band>(),
            [](const RadioProfile& p) {
                return std::string(model::bandText(valueOf<&RadioProfile::band>(p)));
            }},
    Meaning{&model::settingOf<&FS::voicePrompt>(), &wordOf<&FS::voicePrompt, kVoicePrompt>},
    Meaning{&model::settingOf<&FS::txTimeout>(),
            [](const RadioProfile& p) {
                const int timeout = valueOf<&FS::txTimeout>(p);
                // Positions count in steps of 15 s starting at 15: position 0 is "15 s" and
                // position 39 is 40 * 15, "600 s". A negative value means that no entry is
                // selected.
                return timeout < 0 ? std::string("none selected") : seconds((timeout + 1) * 15LL);
            }},
    Meaning{
        &model::settingOf<&FS::txTimeoutPreAlert>(),
        [](const RadioProfile& p) { return offOrUnit(valueOf<&FS::txTimeoutPreAlert>(p), "s"); }},
    Meaning{&model::settingOf<&FS::batterySave>(), &wordOf<&FS::batterySave, kOffOn>},
    Meaning{&model::settingOf<&FS::beep>(), &wordOf<&FS::beep, kOffOn>},
    Meaning{&model::settingOf<&FS::cancelOperation>(), &wordOf<&FS::cancelOperation, kOffOn>},
    Meaning{&model::settingOf<&FS::voxInhibitOnReceive>(),
            &wordOf<&FS::voxInhibitOnReceive, kOffOn>},
    Meaning{&model::settingOf<&FS::voxEnable>(), &wordOf<&FS::voxEnable, kOffOn>},
    Meaning{&model::settingOf<&FS::voxGain>(),
            [](const RadioProfile& p) {
                // Only 0 has a word; for any other gain the empty string leaves the value to stand
                // alone.
                return std::string(valueOf<&FS::voxGain>(p) == 0 ? "off" : "");
            }},
    Meaning{&model::settingOf<&FS::voxDelay>(), &wordOf<&FS::voxDelay, kVoxDelay>},
    Meaning{&model::settingOf<&OF::pttIdMode>(), &wordOf<&OF::pttIdMode, kPttIdMode>},
    Meaning{&model::settingOf<&OF::duplicateEnable>(), &wordOf<&OF::duplicateEnable, kOffOn>},
    Meaning{&model::settingOf<&OF::voxToneEnable>(), &wordOf<&OF::voxToneEnable, kOffOn>},
    Meaning{&model::settingOf<&OF::priorityMode>(), &wordOf<&OF::priorityMode, kPriorityMode>},
    Meaning{&model::settingOf<&OF::priorityChannel>(),
            [](const RadioProfile& p) {
                // The stored value is the channel number itself, with no offset: 3 gives "channel
                // 3".
                return "channel " + std::to_string(valueOf<&OF::priorityChannel>(p));
            }},
    Meaning{&model::settingOf<&OF::revertTimeA>(),
            [](const RadioProfile& p) { return revertTime(valueOf<&OF::revertTimeA>(p)); }},
    Meaning{&model::settingOf<&OF::revertTimeB>(),
            [](const RadioProfile& p) { return revertTime(valueOf<&OF::revertTimeB>(p)); }},
    Meaning{&model::settingOf<&OF::returnChannel>(), &wordOf<&OF::returnChannel, kReturnChannel>},
    Meaning{&model::settingOf<&OF::scanRxResumeDelay>(), &delayOf<&OF::scanRxResumeDelay>},
    Meaning{&model::settingOf<&OF::scanTxResumeDelay>(), &delayOf<&OF::scanTxResumeDelay>},
    Meaning{&model::settingOf<&DS::dtmfRate>(), &wordOf<&DS::dtmfRate, kDtmfRate>},
    Meaning{&model::settingOf<&DS::firstDigitTime>(), &wordOf<&DS::firstDigitTime, kDigitTime>},
    Meaning{&model::settingOf<&DS::firstDigitDelayMs>(),
            [](const RadioProfile& p) {
                return std::to_string(valueOf<&DS::firstDigitDelayMs>(p)) + " ms";
            }},
    Meaning{&model::settingOf<&DS::starHashTone>(), &wordOf<&DS::starHashTone, kDigitTime>},
    Meaning{&model::settingOf<&DS::dKeySetting>(),
            [](const RadioProfile& p) {
                const int key = valueOf<&DS::dKeySetting>(p);
                // 0 is not a time but the key's use as a D code; any other value is shown as
                // seconds, so 5 gives "5 s".
                return key == 0 ? std::string("D code") : seconds(key);
            }},
    Meaning{&model::settingOf<&DS::dtmfSidetone>(), &wordOf<&DS::dtmfSidetone, kOffOn>},
    Meaning{&model::settingOf<&DS::groupCallCode>(),
            [](const RadioProfile& p) {
                const int code = valueOf<&DS::groupCallCode>(p);
                // Code 1 gives "*", while 7 and above are past the list and get the sentence
                // instead. The size is cast to int to keep the comparison signed: a negative code
                // then goes to entry() and gives an empty string.
                return code < static_cast<int>(kGroupCall.size()) ? entry(kGroupCall, code)
                                                                  : "not in the radio's list";
            }},
    Meaning{&model::settingOf<&DS::autoResetTimer>(),
            [](const RadioProfile& p) { return offOrUnit(valueOf<&DS::autoResetTimer>(p), "s"); }},
    Meaning{&model::settingOf<&KA::pf1Function>(),
            [](const RadioProfile& p) { return keyFunction(valueOf<&KA::pf1Function>(p)); }},
    Meaning{&model::settingOf<&KA::pf2Function>(),
            [](const RadioProfile& p) { return keyFunction(valueOf<&KA::pf2Function>(p)); }},
};

}  // namespace

// Matches by address, not by content, so setting must be the very object that model::settingOf
// returns; a copy of it would find no row.
std::string settingMeaning(const model::Setting& setting, const model::RadioProfile& profile) {
    for (const Meaning& meaning : kMeanings) {
        if (meaning.setting == &setting) {
            return meaning.of(profile);
        }
    }
    return {};
}

}  // namespace qm310::cli
