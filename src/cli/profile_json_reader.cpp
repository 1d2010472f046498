// Reading a profile from JSON: members are taken in the order export writes them, and the first
// member that does not fit stops the reading with its path and what it accepts.
#include <algorithm>
#include <span>
#include <vector>

#include "cli/profile_json.h"
#include "cli/profile_schema.h"
#include "model/channel_entry.h"
#include "model/value_tables.h"

namespace qm310::cli {

namespace {

using Json = nlohmann::json;
using namespace schema;

// The views point at the names in the schema's members, which must outlive the result.
std::vector<std::string_view> memberNames(std::span<const JsonMember> members) {
    std::vector<std::string_view> names;
    for (const JsonMember& m : members) {
        names.push_back(m.name);
    }
    return names;
}

// Joins the names with ", " for error messages; an empty list gives an empty text.
std::string nameList(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

class ProfileReader {
  public:
    // Reads into profile, which holds the start-up values.
    ProfileReader(ImportRules rules, model::RadioProfile& profile)
        : rules_(rules), profile_(profile) {}

    bool failed() const { return error_.has_value(); }
    // May be called only when failed() is true; otherwise there is no text to refer to.
    const std::string& error() const { return *error_; }

    // Later calls change nothing, so the message belongs to the first problem found. An empty path
    // leaves the message without a prefix.
    void fail(const std::string& path, const std::string& message) {
        if (!error_) {
            error_ = path.empty() ? message : path + ": " + message;
        }
    }

    // An object whose members all have one of the names; the document itself when path is "".
    bool object(const Json& value, const std::string& path,
                std::span<const std::string_view> names) {
        if (failed()) {
            return false;
        }
        if (!value.is_object()) {
            fail(path.empty() ? "the document" : path,
                 "expected an object with the members " + nameList(names));
            return false;
        }
        // Every name is checked before any member is read, so an unknown name is reported ahead of
        // a bad value in the same object.
        for (const auto& [key, member] : value.items()) {
            bool known = false;
            for (std::string_view name : names) {
                known = known || key == name;
            }
            if (!known) {
                fail(memberPath(path, printableName(key)),
                     "unknown member (expected one of " + nameList(names) + ")");
                return false;
            }
        }
        return true;
    }

    // The member's value when it is present and no error came before.
    const Json* member(const Json& object, std::string_view name) {
        // This check lets callers ask for one member after another without testing for an error in
        // between.
        if (failed()) {
            return nullptr;
        }
        const auto it = object.find(std::string(name));
        return it == object.end() ? nullptr : &*it;
    }

    // An array of at most count elements; the elements it leaves out keep their start-up values.
    bool array(const Json& value, const std::string& path, std::size_t count,
               std::string_view elements) {
        // The type is tested first, as size() also gives a number for values that are no array. A
        // shorter array is fine; a longer one is refused as a whole.
        if (!value.is_array() || value.size() > count) {
            fail(path, "expected an array of at most " + std::to_string(count) + " " +
                           std::string(elements));
            return false;
        }
        return true;
    }

    // Picks the reading by the setting's shape: an integer, one text, or an array of texts, of
    // which the ones not given keep their values.
    void setting(const Json& v, const std::string& path, const model::Setting& s,
                 model::RadioProfile& p) {
        if (!s.isText()) {
            integer(v, path, s.domain, s.integerAt(p));
        } else if (s.elements == 1) {
            text(v, path, s.domain, s.textAt(p, 0));
        } else if (array(v, path, s.elements, "texts")) {
            for (std::size_t i = 0; i < v.size() && !failed(); ++i) {
                text(v[i], indexPath(path, i), s.domain, s.textAt(p, i));
            }
        }
    }

    void integer(const Json& v, const std::string& path, const model::SettingDomain& domain,
                 int& out) {
        // Only JSON integers: 1.0, true and "1" are refused, as is anything outside the range.
        long long value = 0;
        // True for signed and unsigned integers alike; the parser stores a number without a minus
        // sign as unsigned, and the two need different getters.
        bool ok = v.is_number_integer();
        if (ok && v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            // Limits the value before the cast to signed: 18446744073709551615 would otherwise
            // turn into -1 and could pass as a small number.
            ok = u <= 0x7FFFFFFFULL;
            value = static_cast<long long>(u);
        } else if (ok) {
            value = v.get<std::int64_t>();
        }
        // The domain sees the full 64-bit value. Narrowed to int first, -4294967295 would become
        // 1.
        if (!ok || !domain.holds(value)) {
            fail(path, describeInteger(domain));
            return;
        }
        out = static_cast<int>(value);
    }

    // out is written only after both the type and the domain's rules have passed.
    void text(const Json& v, const std::string& path, const model::SettingDomain& domain,
              std::string& out) {
        if (!string(v, path, "a text")) {
            return;
        }
        if (const RuleMessage message = checkText(domain, v.get_ref<const std::string&>())) {
            fail(path, *message);
            return;
        }
        out = v.get<std::string>();
    }

    // The words in what complete the sentence: "a text" gives "expected a text in double quotes".
    bool string(const Json& v, const std::string& path, std::string_view what) {
        if (!v.is_string()) {
            fail(path, "expected " + std::string(what) + " in double quotes");
            return false;
        }
        return true;
    }

    // The member's text when it is a string; a value of another type fails with what.
    const std::string* textMember(const Json& object, const std::string& path,
                                  std::string_view name, std::string_view what) {
        // nullptr has two meanings for the caller, an absent member or one of the wrong type. Both
        // mean that there is nothing to store, and failed() tells them apart.
        const Json* v = member(object, name);
        if (v == nullptr) {
            return nullptr;
        }
        if (!string(*v, memberPath(path, name), what)) {
            return nullptr;
        }
        return &v->get_ref<const std::string&>();
    }

    // A value that passed its check is stored; one that did not fails with the check's message.
    bool passes(const std::string& path, std::string_view name, const RuleMessage& message) {
        if (message) {
            fail(memberPath(path, name), *message);
            return false;
        }
        return true;
    }

    // The window's rules refuse "" in a channel that has a receive frequency.
    bool filledRefusesEmpty(const std::string& path, std::string_view name, const std::string& text,
                            bool filled, std::string_view accepted) {
        // Raw rules let the empty text through here, as a radio image may hold an empty cell in a
        // filled channel.
        if (rules_ == ImportRules::Window && filled && text.empty()) {
            fail(memberPath(path, name), describeFilledMember(accepted));
            return true;
        }
        return false;
    }

    void channelFrequency(const Json& object, const std::string& path, std::string_view name,
                          bool filled, model::Frequency& out) {
        const std::string* t =
            textMember(object, path, name, "a frequency such as \"438.12500\" or \"\"");
        if (t == nullptr) {
            return;
        }
        const model::BandEntry& band = model::kBandTable[static_cast<std::size_t>(
            std::clamp(profile_.band, 0, model::kBandCount - 1))];
        model::Frequency read;
        if (rules_ == ImportRules::Raw) {
            if (!passes(path, name, readFrequency(*t, read))) {
                return;
            }
        } else if (filledRefusesEmpty(
                       path, name, *t, filled,
                       "expected a frequency of the band " + std::string(band.text))) {
            return;
        } else if (!t->empty() && !passes(path, name, readWindowFrequency(*t, band, read))) {
            return;
        }
        out = read;
    }

    void tone(const Json& object, const std::string& path, std::string_view name, bool filled,
              model::ToneCode& out) {
        const std::string* t =
            textMember(object, path, name, "a tone such as \"67.0\", \"D023N\", \"off\" or \"\"");
        if (t == nullptr) {
            return;
        }
        model::ToneCode read;
        if (rules_ == ImportRules::Raw || t->empty()) {
            if (filledRefusesEmpty(path, name, *t, filled, kWindowToneForms) ||
                !passes(path, name, readTone(*t, read))) {
                return;
            }
        } else if (!passes(path, name, readWindowTone(*t, read))) {
            return;
        }
        out = read;
    }

    // Turns a word into the enum value with the same position: words[0] gives E(0) and words[1]
    // gives E(1), so the enumerators must keep the order of the words. An accepted "" clears the
    // cell, and an absent member leaves it as it was.
    template <typename E>
    void choice(const Json& object, const std::string& path, std::string_view name,
                const ChoiceWords& words, bool filled, std::optional<E>& out) {
        const Json* v = member(object, name);
        if (v == nullptr) {
            return;
        }
        const std::string at = memberPath(path, name);
        // A value that is no string leaves word null and ends in the last branch, with the same
        // message as an unknown word.
        const std::string* word = v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
        if (word != nullptr && word->empty()) {
            if (!filledRefusesEmpty(path, name, *word, filled, describeWindowChoice(words))) {
                out.reset();
            }
        } else if (word != nullptr && *word == words.words[0]) {
            out = static_cast<E>(0);
        } else if (word != nullptr && *word == words.words[1]) {
            out = static_cast<E>(1);
        } else {
            fail(at, rules_ == ImportRules::Window ? describeWindowChoice(words)
                                                   : describeChoice(words));
        }
    }

    void channel(const Json& value, const std::string& path, model::ChannelRecord& c) {
        if (!object(value, path, kChannelMembers)) {
            return;
        }
        channelFrequency(value, path, kRxFrequency, false, c.rxFrequency);
        const bool filled = !c.rxFrequency.isEmpty();
        tone(value, path, kRxTone, filled, c.rxTone);
        // A channel with a receive frequency and none to transmit on is a receive-only channel,
        // as a radio and a CSV list's Duplex "off" give it; its transmit tone may be empty too.
        channelFrequency(value, path, kTxFrequency, false, c.txFrequency);
        const bool transmits =
            filled && (!c.txFrequency.isEmpty() || !value.contains(std::string(kTxFrequency)));
        tone(value, path, kTxTone, transmits, c.txTone);
        choice(value, path, kPower, kPowerWords, filled, c.power);
        choice(value, path, kBusyLockout, kBusyLockoutWords, filled, c.busyLockout);
        choice(value, path, kBandwidth, kBandwidthWords, filled, c.bandwidth);
        choice(value, path, kScanAdd, kScanAddWords, filled, c.scanAdd);
        if (failed()) {
            return;
        }
        if (filled) {
            newChannelValuesForMissing(value, c);
        } else {
            emptyChannel(c, path);
        }
    }

    // A member left out of a channel with a receive frequency takes the value a new channel gets
    // in the window.
    void newChannelValuesForMissing(const Json& value, model::ChannelRecord& c) {
        model::ChannelRecord fresh;
        fresh.rxFrequency = c.rxFrequency;
        model::ListPositions positions;
        model::fillNewChannel(fresh, positions);
        for (const model::ChannelMember& m : model::kChannelMembers) {
            if (value.find(std::string(m.name)) == value.end()) {
                m.copy(fresh, c);
            }
        }
    }

    // The radio drops everything of a channel without receive frequency, so such a channel must
    // hold nothing else; the first member that holds something is named.
    void emptyChannel(const model::ChannelRecord& c, const std::string& path) {
        for (const model::ChannelMember& m : model::kChannelMembers) {
            if (m.isFilled(c)) {
                fail(memberPath(path, m.name),
                     "expected \"\" because rxFrequency is \"\" (an empty channel holds nothing "
                     "else)");
                return;
            }
        }
    }

    void testFrequency(const Json& value, const std::string& path, model::TestFrequencyPair& t) {
        if (!object(value, path, kTestFrequencyMembers)) {
            return;
        }
        for (const model::TestFrequencyMember& m : model::kTestFrequencyMembers) {
            const std::string* text =
                textMember(value, path, m.name, "a frequency such as \"438.12500\" or \"\"");
            if (text == nullptr) {
                continue;
            }
            // Unlike the channels, the window does not hold test frequencies to the band.
            model::Frequency& out = t.*m.frequency;
            passes(path, m.name,
                   rules_ == ImportRules::Raw ? readFrequency(*text, out)
                                              : readDecimalFrequency(*text, out));
        }
    }

    // The size of the array in the profile sets how many rows are accepted, so out[i] stays in
    // range. Rows beyond those given keep their start-up values, and the first row that fails ends
    // the loop.
    template <typename Row, std::size_t N, typename ReadRow>
    void rows(const Json& value, const std::string& path, std::array<Row, N>& out,
              std::string_view elements, ReadRow readRow) {
        if (!array(value, path, N, elements)) {
            return;
        }
        for (std::size_t i = 0; i < value.size() && !failed(); ++i) {
            (this->*readRow)(value[i], indexPath(path, i), out[i]);
        }
    }

    // The object of a group (the document itself for the radio's group), member by member in
    // the order export writes them.
    void group(const Json& value, const std::string& path, model::SettingGroup g,
               model::RadioProfile& p) {
        // Kept in a variable because the loop below uses it again after the names were checked.
        const std::vector<JsonMember> members = objectMembers(g);
        if (!object(value, path, memberNames(members))) {
            return;
        }
        // Follows the schema and not the JSON, whose own order has no effect. This makes the first
        // error reported the first in export order and puts the band in place before the channels
        // that depend on it.
        for (const JsonMember& m : members) {
            const Json* v = member(value, m.name);
            if (v == nullptr) {
                continue;
            }
            const std::string at = memberPath(path, m.name);
            switch (m.kind) {
                case JsonMember::Kind::Setting:
                    setting(*v, at, *m.setting, p);
                    break;
                case JsonMember::Kind::Group:
                    // A nested group writes into the same profile; only the path grows.
                    group(*v, at, m.group, p);
                    break;
                case JsonMember::Kind::Channels:
                    rows(*v, at, p.channels, "channels", &ProfileReader::channel);
                    break;
                case JsonMember::Kind::TestFrequencies:
                    rows(*v, at, p.testFrequencies, "objects with rxFrequency and txFrequency",
                         &ProfileReader::testFrequency);
                    break;
            }
        }
    }

  private:
    ImportRules rules_;
    // The caller's object, which must outlive the reader.
    model::RadioProfile& profile_;
    // Empty as long as everything has fitted; set once by fail().
    std::optional<std::string> error_;
};

}  // namespace

JsonReadResult profileFromJson(const nlohmann::json& json, ImportRules rules) {
    JsonReadResult result;
    ProfileReader reader(rules, result.profile);
    // The profile given here must be the one the reader was built with: settings are written
    // through the argument, while the channel checks take the band from the reader's own
    // reference.
    reader.group(json, "", model::SettingGroup::Radio, result.profile);
    if (reader.failed()) {
        result.error = reader.error();
        // Drops the members stored before the error, so a failed result holds plain start-up
        // values and no half-read profile.
        result.profile = model::RadioProfile{};
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace qm310::cli
