#include "cli/profile_json.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "cli/profile_schema.h"
#include "i18n/control_characters.h"

namespace qm310::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace schema;

// Goes by kChannelMembers, so the position in that table is both the member index of the FieldRef
// and the order of the output.
Json channelJson(const model::RadioProfile& p, std::size_t row) {
    Json out = Json::object();
    for (std::size_t member = 0; member < model::kChannelMembers.size(); ++member) {
        const model::FieldRef field{model::FieldRef::Kind::Channel, nullptr, row, member};
        out[std::string(model::kChannelMembers[member].name)] =
            fieldJson(field, model::fieldValue(p, field));
    }
    return out;
}

// Gives a number for an integer setting, a string for a single text and an array for a text with
// several elements; the reader's setting() expects the same three shapes.
Json settingJson(const model::Setting& s, const model::RadioProfile& p) {
    if (!s.isText()) {
        return s.integerIn(p);
    }
    if (s.elements == 1) {
        return s.textIn(p, 0);
    }
    Json elements = Json::array();
    for (std::size_t e = 0; e < s.elements; ++e) {
        elements.push_back(s.textIn(p, e));
    }
    return elements;
}

Json groupJson(const model::RadioProfile& p, model::SettingGroup group) {
    Json out = Json::object();
    for (const JsonMember& m : objectMembers(group)) {
        Json& value = out[std::string(m.name)];
        switch (m.kind) {
            case JsonMember::Kind::Setting:
                value = settingJson(*m.setting, p);
                break;
            case JsonMember::Kind::Group:
                value = groupJson(p, m.group);
                break;
            case JsonMember::Kind::Channels:
                value = Json::array();
                for (std::size_t row = 0; row < p.channels.size(); ++row) {
                    value.push_back(channelJson(p, row));
                }
                break;
            case JsonMember::Kind::TestFrequencies:
                value = Json::array();
                for (std::size_t row = 0; row < p.testFrequencies.size(); ++row) {
                    Json pair = Json::object();
                    for (std::size_t m = 0; m < model::kTestFrequencyMembers.size(); ++m) {
                        const model::FieldRef field{model::FieldRef::Kind::TestFrequency, nullptr,
                                                    row, m};
                        pair[std::string(model::kTestFrequencyMembers[m].name)] =
                            fieldJson(field, model::fieldValue(p, field));
                    }
                    value.push_back(std::move(pair));
                }
                break;
        }
    }
    return out;
}

// Thrown by the watcher to stop the parser at an array or object nested deeper than a profile's.
struct NestedTooDeep {};

// Reads the text once before it is parsed into values, for a member name given twice in one
// object, and keeps the first such member's path; nlohmann's parser keeps the last value
// silently, which would drop the first. Stops at nesting deeper than a profile has: what the
// parser builds grows with the depth, and a file of a million "[" would take gigabytes. A path is
// only put together when a member is repeated. (The parser's own callback is no way to watch: it
// looks through every earlier member of an array or object whenever an object in it ends.)
class ParseWatch : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit ParseWatch(std::size_t deepest) : deepest_(deepest) {}

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        Frame& frame = frames_.back();
        frame.key = name;
        if (!frame.keys.insert(frame.key).second && !first_) {
            first_ = currentPath();
        }
        return true;
    }
    // The parse that follows reports it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    const std::optional<std::string>& first() const { return first_; }

  private:
    struct Frame {
        bool array;
        // Stays empty for an array, which has no key events.
        std::set<std::string> keys;
        std::string key;  // the member being read
        std::size_t index;
    };

    bool open(bool array) {
        if (frames_.size() == deepest_) {
            throw NestedTooDeep{};
        }
        frames_.push_back({array, {}, {}, 0});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return value();
    }
    // An element of an array is done.
    bool value() {
        if (!frames_.empty() && frames_.back().array) {
            ++frames_.back().index;
        }
        return true;
    }
    // The path of the member or element being read: each object by its member, each array by
    // its element.
    std::string currentPath() const {
        std::string path;
        for (const Frame& frame : frames_) {
            path = frame.array ? indexPath(path, frame.index)
                               : memberPath(path, printableName(frame.key));
        }
        return path;
    }

    std::size_t deepest_;
    std::vector<Frame> frames_;
    std::optional<std::string> first_;
};

// "line 3, column 10" for the 0-based byte offset at.
std::string placeText(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
    const std::string_view before = text.substr(0, at);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "line 3, column 10: <what the parser says>" for a parse error at the 1-based byte position.
// The library's own line and column can be off at line ends, so they are counted here; its
// description is kept, with bytes of the input it quotes made printable.
std::string parseErrorText(std::string_view text, std::size_t bytePosition, std::string_view what) {
    const std::size_t errorWord = what.find("parse error");
    const std::size_t colon = what.find(": ", errorWord == std::string_view::npos ? 0 : errorWord);
    std::string description(colon == std::string_view::npos ? what : what.substr(colon + 2));
    for (char& c : description) {
        const auto u = static_cast<unsigned char>(c);
        c = u < 0x20 || u >= 0x7F ? '?' : c;
    }
    return placeText(text, bytePosition == 0 ? 0 : bytePosition - 1) + ": " + description;
}

// Where the first array or object deeper than deepest opens, outside the strings; the parser
// has stopped there, so everything before it is well-formed.
std::size_t firstTooDeep(std::string_view text, std::size_t deepest) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (inString) {
            if (c == '\\') {
                ++k;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                return k;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

// Gives an empty channel cell as "", while a number missing elsewhere becomes 0. A channel's
// number must be 0 or 1, as it indexes the two words directly.
nlohmann::ordered_json fieldJson(const model::FieldRef& field, const model::FieldValue& value) {
    switch (field.domain().kind) {
        case model::DomainKind::List:
        case model::DomainKind::Range:
            if (field.kind == model::FieldRef::Kind::Channel) {
                const ChoiceWords* choice =
                    channelChoice(model::kChannelMembers[field.member].name);
                return value.number && choice != nullptr
                           ? choice->words[static_cast<std::size_t>(*value.number)]
                           : std::string_view();
            }
            return value.number.value_or(0);
        case model::DomainKind::Tone:
            // A tone that is off has a word of its own, which keeps it apart from an empty tone,
            // written as "".
            return value.toneOff ? std::string(kToneOff) : value.text;
        case model::DomainKind::Text:
        case model::DomainKind::Frequency:
            break;
    }
    return value.text;
}

nlohmann::ordered_json profileToJson(const model::RadioProfile& profile) {
    return groupJson(profile, model::SettingGroup::Radio);
}

JsonReadResult profileFromJson(const nlohmann::ordered_json& json, ImportRules rules) {
    // The explicit conversion picks the overload that reads; passing the ordered value on would
    // call this function again without end. The conversion loses the member order, which the
    // reader does not use.
    return profileFromJson(nlohmann::json(json), rules);
}

JsonReadResult profileFromJsonText(std::string_view text, ImportRules rules) {
    nlohmann::json json;
    const std::size_t deepest = schema::deepestNesting();
    ParseWatch repeated(deepest);
    try {
        nlohmann::json::sax_parse(text, &repeated);
        json = nlohmann::json::parse(text);
    } catch (const NestedTooDeep&) {
        JsonReadResult result;
        result.error = "invalid JSON at " + placeText(text, firstTooDeep(text, deepest)) +
                       ": nested deeper than a profile (at most " + std::to_string(deepest) +
                       " levels of arrays and objects)";
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        JsonReadResult result;
        result.error = "invalid JSON at " + parseErrorText(text, e.byte, e.what());
        return result;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any field (1e400) is refused by the parser itself.
        const std::string what = e.what();
        const std::size_t start = what.find("] ");
        JsonReadResult result;
        result.error =
            "invalid JSON: " + (start == std::string::npos ? what : what.substr(start + 2));
        return result;
    }
    if (repeated.first()) {
        JsonReadResult result;
        result.error =
            *repeated.first() + ": given twice (expected each member once in its object)";
        return result;
    }
    return profileFromJson(json, rules);
}

std::string terminalJson(const nlohmann::ordered_json& value) {
    // The dump writes C0 characters as escapes already; DEL and the C1 ones it keeps as they are.
    return i18n::escapeControlCharacters(
        value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string profileJsonText(const model::RadioProfile& profile) {
    // Texts decoded from an image are always valid UTF-8; replacing keeps a hand-made profile
    // from stopping the dump.
    return profileToJson(profile).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace qm310::cli
