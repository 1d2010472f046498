// Reading a profile from JSON: members are taken in the order export writes them, and the first
// member that does not fit stops the reading with its path and what it accepts.
#include <algorithm>
#include <span>
#include <vector>

#include "cli/profile_json.h"
#include "cli/profile_schema.h"

namespace qm310::cli {

namespace {

using Json = nlohmann::json;
using namespace schema;

std::string memberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}
std::string indexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

std::vector<std::string_view> memberNames(std::span<const JsonMember> members) {
    std::vector<std::string_view> names;
    for (const JsonMember& m : members) {
        names.push_back(m.name);
    }
    return names;
}

std::string nameList(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// A member name as typed when it is a plain word, else in JSON quotes, so that a line break or
// a control character in a stray name cannot garble the message.
std::string printableName(const std::string& name) {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    return plain ? name : Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
}

class ProfileReader {
  public:
    bool failed() const { return error_.has_value(); }
    const std::string& error() const { return *error_; }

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
        if (failed()) {
            return nullptr;
        }
        const auto it = object.find(std::string(name));
        return it == object.end() ? nullptr : &*it;
    }

    // An array of at most count elements; the elements it leaves out keep their start-up values.
    bool array(const Json& value, const std::string& path, std::size_t count,
               std::string_view elements) {
        if (!value.is_array() || value.size() > count) {
            fail(path, "expected an array of at most " + std::to_string(count) + " " +
                           std::string(elements));
            return false;
        }
        return true;
    }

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
        bool ok = v.is_number_integer();
        if (ok && v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            ok = u <= 0x7FFFFFFFULL;
            value = static_cast<long long>(u);
        } else if (ok) {
            value = v.get<std::int64_t>();
        }
        if (!ok || !domain.holds(value)) {
            fail(path, describeInteger(domain));
            return;
        }
        out = static_cast<int>(value);
    }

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

    bool string(const Json& v, const std::string& path, std::string_view what) {
        if (!v.is_string()) {
            fail(path, "expected " + std::string(what) + " in double quotes");
            return false;
        }
        return true;
    }

    void frequency(const Json& object, const std::string& path, std::string_view name,
                   std::string& out) {
        const Json* v = member(object, name);
        if (v == nullptr) {
            return;
        }
        const std::string at = memberPath(path, name);
        if (!string(*v, at, "a frequency such as \"438.12500\" or \"\"")) {
            return;
        }
        if (const RuleMessage message = checkFrequency(v->get_ref<const std::string&>())) {
            fail(at, *message);
            return;
        }
        out = v->get<std::string>();
    }

    void tone(const Json& object, const std::string& path, std::string_view name,
              model::ToneCode& out) {
        const Json* v = member(object, name);
        if (v == nullptr) {
            return;
        }
        const std::string at = memberPath(path, name);
        if (!string(*v, at, "a tone such as \"67.0\", \"D023N\", \"off\" or \"\"")) {
            return;
        }
        const auto& t = v->get_ref<const std::string&>();
        if (const RuleMessage message = checkTone(t)) {
            fail(at, *message);
            return;
        }
        out = t == kToneOff ? model::ToneCode::off() : model::ToneCode::fromText(t);
    }

    template <typename E>
    void choice(const Json& object, const std::string& path, std::string_view name,
                const ChoiceWords& words, std::optional<E>& out) {
        const Json* v = member(object, name);
        if (v == nullptr) {
            return;
        }
        const std::string at = memberPath(path, name);
        const std::string* word = v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
        if (word != nullptr && word->empty()) {
            out.reset();
        } else if (word != nullptr && *word == words.words[0]) {
            out = static_cast<E>(0);
        } else if (word != nullptr && *word == words.words[1]) {
            out = static_cast<E>(1);
        } else {
            fail(at, describeChoice(words));
        }
    }

    void channel(const Json& value, const std::string& path, model::ChannelRecord& c) {
        if (!object(value, path, kChannelMembers)) {
            return;
        }
        frequency(value, path, kRxFrequency, c.rxFrequency);
        tone(value, path, kRxTone, c.rxTone);
        frequency(value, path, kTxFrequency, c.txFrequency);
        tone(value, path, kTxTone, c.txTone);
        choice(value, path, kPower, kPowerWords, c.power);
        choice(value, path, kBusyLockout, kBusyLockoutWords, c.busyLockout);
        choice(value, path, kBandwidth, kBandwidthWords, c.bandwidth);
        choice(value, path, kScanAdd, kScanAddWords, c.scanAdd);
        if (!failed() && c.isEmpty()) {
            emptyChannel(c, path);
        }
    }

    // The radio drops everything of a channel without receive frequency, so such a channel must
    // hold nothing else; the first member that holds something is named.
    void emptyChannel(const model::ChannelRecord& c, const std::string& path) {
        const std::array<bool, 8> filled{false,
                                         !c.rxTone.isEmpty(),
                                         !c.txFrequency.empty(),
                                         !c.txTone.isEmpty(),
                                         c.power.has_value(),
                                         c.busyLockout.has_value(),
                                         c.bandwidth.has_value(),
                                         c.scanAdd.has_value()};
        for (std::size_t i = 0; i < filled.size(); ++i) {
            if (filled[i]) {
                fail(memberPath(path, kChannelMembers[i]),
                     "expected \"\" because rxFrequency is \"\" (an empty channel holds nothing "
                     "else)");
                return;
            }
        }
    }

    void testFrequency(const Json& value, const std::string& path, model::TestFrequencyPair& t) {
        if (object(value, path, kTestFrequencyMembers)) {
            frequency(value, path, kRxFrequency, t.rxFrequency);
            frequency(value, path, kTxFrequency, t.txFrequency);
        }
    }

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
        const std::vector<JsonMember> members = objectMembers(g);
        if (!object(value, path, memberNames(members))) {
            return;
        }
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
    std::optional<std::string> error_;
};

}  // namespace

JsonReadResult profileFromJson(const nlohmann::json& json) {
    JsonReadResult result;
    ProfileReader reader;
    reader.group(json, "", model::SettingGroup::Radio, result.profile);
    if (reader.failed()) {
        result.error = reader.error();
        result.profile = model::RadioProfile{};
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace qm310::cli
