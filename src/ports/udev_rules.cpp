/*
 * Works out what udev would do to a USB adapter by reading the rules files as text. rulesInEffect
 * settles which files count and in what order; findRule then parses each one and asks picksOut
 * whether a rule's id conditions hold and assigns whether it has the wanted effect. findSeatRule
 * and findBrlttyRule narrow the files by name before handing them to findRule. findSeatRule relies
 * on the name order that rulesInEffect gives.
 */
#include "ports/udev_rules.h"

#include <algorithm>
#include <map>

namespace qm310::ports {
namespace {

// One comparison or assignment of a rule. The key keeps its braces, so idPartOf and assigns can
// compare it whole.
struct Term {
    std::string key;  // "ATTRS{idVendor}"
    std::string op;   // "==", "!=", "=", "+=", "-=", ":="
    std::string value;
};

using Rule = std::vector<Term>;

bool isKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One rule line: KEY[{attr}] OP "value", separated by commas. Anything it cannot read ends the
// line, as a broken rule does nothing anyway.
Rule parseRule(std::string_view line) {
    Rule rule;
    std::size_t i = 0;
    const auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) {
            ++i;
        }
    };
    // The loop has no end condition of its own: at the end of the line the key comes out empty and
    // the check before the value returns. Terms read up to that point are kept.
    for (;;) {
        skipSpace();
        Term term;
        while (i < line.size() && isKeyChar(line[i])) {
            term.key += line[i++];
        }
        if (i < line.size() && line[i] == '{') {
            const std::size_t close = line.find('}', i);
            if (close == std::string_view::npos) {
                return rule;
            }
            term.key += line.substr(i, close - i + 1);
            i = close + 1;
        }
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        while (i < line.size() && std::string_view("=!+-:").find(line[i]) != std::string::npos) {
            term.op += line[i++];
        }
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        if (term.key.empty() || term.op.empty() || i >= line.size() || line[i] != '"') {
            return rule;
        }
        const std::size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) {
            return rule;
        }
        term.value = line.substr(i + 1, close - i - 1);
        i = close + 1;
        rule.push_back(std::move(term));
    }
}

// The rule lines of a file, continuation lines joined and comments left out.
std::vector<Rule> parseRules(std::string_view text) {
    std::vector<Rule> rules;
    std::string line;
    std::size_t start = 0;
    // The <= lets a last line without a newline and an empty text through. For "a\n" the second
    // pass sees an empty part at 2, which makes no rule, and start becomes 3.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view part = text.substr(start, end - start);
        start = end + 1;
        if (!part.empty() && part.back() == '\r') {
            part.remove_suffix(1);
        }
        // The joined text waits in line until a part without a backslash completes it. The
        // carriage return has to go first, or the backslash would not be the last character in a
        // file with CRLF endings.
        if (!part.empty() && part.back() == '\\') {
            line += part.substr(0, part.size() - 1);
            continue;
        }
        line += part;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#') {
            rules.push_back(parseRule(std::string_view(line).substr(first)));
        }
        line.clear();
    }
    return rules;
}

// "0403" becomes "403"; a string of zeros, or an empty one, becomes "0", so no field of the
// product text is blank.
std::string withoutLeadingZeros(std::string_view hex) {
    const std::size_t first = hex.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(hex.substr(first));
}

// Which of the device's id strings a key is compared with; None marks a key that says nothing
// about the ids.
enum class IdPart { None, Vendor, Product, ProductText };

IdPart idPartOf(const std::string& key) {
    static const std::map<std::string, IdPart> kKeys{
        {"ATTRS{idVendor}", IdPart::Vendor},   {"ATTR{idVendor}", IdPart::Vendor},
        {"SYSFS{idVendor}", IdPart::Vendor},   {"ENV{ID_VENDOR_ID}", IdPart::Vendor},
        {"ATTRS{idProduct}", IdPart::Product}, {"ATTR{idProduct}", IdPart::Product},
        {"SYSFS{idProduct}", IdPart::Product}, {"ENV{ID_MODEL_ID}", IdPart::Product},
        {"ENV{PRODUCT}", IdPart::ProductText},
    };
    const auto it = kKeys.find(key);
    return it == kKeys.end() ? IdPart::None : it->second;
}

// True when the rule names the device by its ids and every id condition holds.
bool picksOut(const Rule& rule, const UsbId& id, std::string_view release) {
    // ENV{PRODUCT} is the kernel's "vendor/product/release" in hex without leading zeros.
    const std::string productText = withoutLeadingZeros(id.vendor) + "/" +
                                    withoutLeadingZeros(id.product) + "/" +
                                    withoutLeadingZeros(release);
    bool named = false;
    for (const Term& term : rule) {
        const IdPart part = idPartOf(term.key);
        // An assignment to one of these keys, such as ENV{ID_MODEL_ID}="x", sets a value and is no
        // condition, so it neither names the device nor rules it out.
        if (part == IdPart::None || (term.op != "==" && term.op != "!=")) {
            continue;
        }
        const std::string& subject = part == IdPart::Vendor    ? id.vendor
                                     : part == IdPart::Product ? id.product
                                                               : productText;
        // The match result must agree with the operator. For vendor "0403", =="0403" holds (true
        // and true), while !="0403" fails the whole rule (true against false).
        if (udevPatternMatches(term.value, subject) != (term.op == "==")) {
            return false;
        }
        named = true;
    }
    // Still false when the rule had no id condition, so a general rule for all serial ports is not
    // taken as one about this adapter.
    return named;
}

bool assigns(const Rule& rule, RuleEffect effect) {
    return std::any_of(rule.begin(), rule.end(), [&](const Term& term) {
        // "-=" is left out because it takes a value away: TAG-="uaccess" does not give access.
        const bool assignment = term.op == "=" || term.op == "+=" || term.op == ":=";
        switch (effect) {
            case RuleEffect::Matches:
                return true;
            case RuleEffect::SeatAccess:
                return assignment && term.key == "TAG" && term.value == "uaccess";
            case RuleEffect::ModemManagerIgnore:
                return assignment && term.key == "ENV{ID_MM_DEVICE_IGNORE}" && term.value == "1";
        }
        return false;
    });
}

// Matches one alternative against the whole text, not a part of it: each step uses up the front of
// the pattern and recurses on what remains of both.
bool matchesHere(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) {
        return text.empty();
    }
    switch (pattern.front()) {
        case '*':
            // Tries each length the star could cover, from none to all that is left. For "tty*" on
            // "ttyUSB0" the rest of the pattern is empty, so it matches only once all four
            // characters of "USB0" are skipped.
            for (std::size_t skip = 0; skip <= text.size(); ++skip) {
                if (matchesHere(pattern.substr(1), text.substr(skip))) {
                    return true;
                }
            }
            return false;
        case '?':
            return !text.empty() && matchesHere(pattern.substr(1), text.substr(1));
        case '[': {
            // Starting at index 2 keeps the set from being empty and makes a "]" right after the
            // bracket a member: "[]a]" holds "]" and "a".
            const std::size_t close = pattern.find(']', 2);
            if (close != std::string_view::npos && !text.empty()) {
                std::string_view set = pattern.substr(1, close - 1);
                const bool negated = !set.empty() && (set.front() == '!' || set.front() == '^');
                if (negated) {
                    set.remove_prefix(1);
                }
                bool inSet = false;
                for (std::size_t k = 0; k < set.size(); ++k) {
                    // A range needs a character on both sides of the hyphen, so a hyphen at the
                    // end stands for itself: "0-9a-" means the digits, "a" and "-".
                    if (k + 2 < set.size() && set[k + 1] == '-') {
                        inSet = inSet || (text.front() >= set[k] && text.front() <= set[k + 2]);
                        k += 2;
                    } else {
                        inSet = inSet || text.front() == set[k];
                    }
                }
                return inSet != negated && matchesHere(pattern.substr(close + 1), text.substr(1));
            }
            // Without a closing bracket the "[" is compared as an ordinary character below; an
            // empty text fails there.
            break;
        }
        default:
            break;
    }
    return !text.empty() && text.front() == pattern.front() &&
           matchesHere(pattern.substr(1), text.substr(1));
}

std::string fileName(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

bool udevPatternMatches(std::string_view pattern, std::string_view text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = pattern.find('|', start);
        // For the last alternative bar is npos, and npos - start is still at least the length
        // left, so substr stops at the end of the pattern. An empty alternative matches only an
        // empty text.
        if (matchesHere(pattern.substr(start, bar - start), text)) {
            return true;
        }
        if (bar == std::string_view::npos) {
            return false;
        }
        start = bar + 1;
    }
}

std::vector<RulesFile> rulesInEffect(const DeviceTree& tree) {
    // The map sorts by file name across folders, which gives the reading order. A name is settled
    // by the first folder that has it, which also drops the repeats when /lib is a link to
    // /usr/lib.
    std::map<std::string, std::optional<RulesFile>> byName;
    for (std::string_view folder : kRulesFolders) {
        std::vector<std::string> names = tree.list(std::string(folder));
        for (const std::string& name : names) {
            if (!name.ends_with(".rules") || byName.count(name) != 0) {
                continue;
            }
            const std::string path = std::string(folder) + "/" + name;
            std::optional<std::string> text = tree.readText(path);
            // resolve follows a chain of links to its end, so an indirect link to /dev/null counts
            // too. A file that cannot be read is treated the same way.
            const bool masked = tree.resolve(path) == std::optional<std::string>("/dev/null") ||
                                !text || text->empty();
            // A masked name is stored as an empty optional, not left out, so that byName.count
            // still finds it and the same name in a later folder stays hidden.
            byName[name] =
                masked ? std::nullopt : std::optional<RulesFile>(RulesFile{path, std::move(*text)});
        }
    }
    std::vector<RulesFile> files;
    for (auto& [name, file] : byName) {
        if (file) {
            files.push_back(std::move(*file));
        }
    }
    return files;
}

std::optional<std::string> findRule(std::span<const RulesFile> files, const UsbId& id,
                                    RuleEffect effect, std::string_view release) {
    for (const RulesFile& file : files) {
        for (const Rule& rule : parseRules(file.text)) {
            // Both tests apply to the same rule line: an effect set on one line is not credited to
            // ids matched on another.
            if (picksOut(rule, id, release) && assigns(rule, effect)) {
                return file.path;
            }
        }
    }
    return std::nullopt;
}

std::optional<SeatRule> findSeatRule(const std::vector<RulesFile>& files, const UsbId& id,
                                     std::string_view release) {
    // The files come in udev's order, so those in time are the ones before the seat rules.
    const auto late = std::find_if(files.begin(), files.end(), [](const RulesFile& file) {
        return fileName(file.path) > kSeatLateRules;
    });
    const std::span<const RulesFile> inTime(files.begin(), late);
    const std::span<const RulesFile> after(late, files.end());
    if (std::optional<std::string> path = findRule(inTime, id, RuleEffect::SeatAccess, release)) {
        return SeatRule{std::move(*path), false};
    }
    // Searched only when the files in time gave nothing, so a late rule never displaces one that
    // works.
    if (std::optional<std::string> path = findRule(after, id, RuleEffect::SeatAccess, release)) {
        return SeatRule{std::move(*path), true};
    }
    return std::nullopt;
}

std::optional<std::string> findBrlttyRule(const std::vector<RulesFile>& files, const UsbId& id,
                                          std::string_view release) {
    // Copied because findRule needs one contiguous span and the chosen files may lie apart. Only
    // the file name is tested, so a folder with "brltty" in its path does not count.
    std::vector<RulesFile> brltty;
    std::copy_if(files.begin(), files.end(), std::back_inserter(brltty), [](const RulesFile& file) {
        return fileName(file.path).find("brltty") != std::string::npos;
    });
    return findRule(brltty, id, RuleEffect::Matches, release);
}

}  // namespace qm310::ports
