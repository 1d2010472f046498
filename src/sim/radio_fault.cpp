/*
 * Turns fault option text into a Fault and a Fault back into text, with one table serving both
 * directions and the help. parseFault looks up the part before the colon, and the entry's Count
 * decides whether the rest is refused, may be left out, or is read as a number or an address.
 * faultName finds the entry by kind instead. Nothing here keeps state; a refusal comes back as a
 * message beside an empty optional.
 */
#include "sim/radio_fault.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "model/decimal_number.h"

namespace qm310::sim {
namespace {

// What follows the colon: nothing, a block count (optional or required) or a radio address.
enum class Count { None, Optional, Required, Address };

// The name does two jobs: whole, it is the label in the help; cut at its bracket or colon, it is
// the key that parsing compares.
struct FaultEntry {
    FaultKind kind;
    std::string_view name;
    Count count;
    std::string_view help;
};

// Lookups stop at the first match, so names must differ before their bracket or colon. The order
// here is the order in the help.
constexpr std::array kFaults{
    FaultEntry{FaultKind::NoAnswer, "no-answer", Count::None, "never answers anything"},
    FaultEntry{FaultKind::BadId, "bad-id", Count::None,
               "identifies as another model (no \"GT415\" in the identification)"},
    FaultEntry{FaultKind::LongId, "long-id", Count::None,
               "sends a 9-byte identification (one extra byte in front)"},
    FaultEntry{FaultKind::WrongBlock, "wrong-block", Count::None,
               "every read reply names the block after the one asked for"},
    FaultEntry{FaultKind::Split, "split", Count::None,
               "every reply longer than one byte comes in pieces of 3, 5, then 16\n"
               "                      bytes with short pauses; a session still succeeds"},
    FaultEntry{FaultKind::Garbage, "garbage[:N]", Count::Optional,
               "one stray byte 0x7E in front of the first reply after N data blocks\n"
               "                      (default 0: in front of the handshake's acknowledgement)"},
    FaultEntry{FaultKind::SilentAfter, "silent-after:N", Count::Required,
               "answers normally until N data blocks were answered, then nothing\n"
               "                      until the end command"},
    FaultEntry{FaultKind::CorruptWrite, "corrupt-write:ADDR", Count::Address,
               "stores the byte that a write block brings for radio address ADDR\n"
               "                      with its lowest bit flipped; ADDR as 0x012F or 303"},
    FaultEntry{FaultKind::AckLoop, "ack-loop", Count::None,
               "answers every continue of the handshake with another acknowledgement\n"
               "                      and never identifies itself"},
    FaultEntry{FaultKind::DoubleAck, "double-ack:N", Count::Required,
               "acknowledges the write block after the first N twice: again as the\n"
               "                      next command starts to come in, which it drops, being busy"},
};

// A name must be shorter than this to share a line with its text: "silent-after:N" has 14
// characters and gets 4 spaces, while "corrupt-write:ADDR" has exactly 18 and pushes its text to
// the next line.
constexpr std::size_t kNameColumn = 18;

// The highest address of the radio's memory.
constexpr long kLastAddress = 0x040F;

// "0x012F", "0X12f" or "303".
std::optional<std::uint16_t> parseAddress(std::string_view text) {
    std::optional<long long> value;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        long hex = 0;
        const char* end = text.data() + text.size();
        // from_chars takes no 0x prefix in base 16, so reading starts two characters in.
        const auto [ptr, ec] = std::from_chars(text.data() + 2, end, hex, 16);
        // The whole text must be used up, so "0x12G" fails at the G. from_chars also reads a minus
        // sign, hence the check that turns "0x-1" away; a value too big for long fails through ec.
        value = ec == std::errc{} && ptr == end && hex >= 0 ? std::optional(hex) : std::nullopt;
    } else {
        value = model::readWholeNumber(text);
    }
    // The bound also keeps the cast below lossless: 0x040F is 1039, well inside 16 bits.
    if (!value || *value > kLastAddress) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*value);
}

// Gives four digits, highest first: for 303 the shifts 12, 8, 4 and 0 pick 0, 1, 2 and F, so the
// text is 0x012F.
std::string hexAddress(std::uint16_t address) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += kDigits[(address >> shift) & 0xF];
    }
    return text;
}

// "garbage[:N]" becomes "garbage"; a name with neither character stays whole, as substr takes npos
// for "to the end".
std::string_view bareName(std::string_view name) {
    return name.substr(0, name.find_first_of("[:"));
}

}  // namespace

FaultParseResult parseFault(std::string_view text) {
    const auto colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    for (const FaultEntry& entry : kFaults) {
        if (bareName(entry.name) != name) {
            continue;
        }
        // The field that a fault does not use stays 0, so comparing two parsed Faults is not upset
        // by it.
        Fault fault{entry.kind, 0};
        if (entry.count == Count::Address) {
            const std::optional<std::uint16_t> address = colon == std::string_view::npos
                                                             ? std::nullopt
                                                             : parseAddress(text.substr(colon + 1));
            if (!address) {
                return {std::nullopt, "the fault " + std::string(name) +
                                          " needs a radio address 0x0000 to 0x040F, for "
                                          "example " +
                                          std::string(name) + ":0x012F"};
            }
            fault.address = *address;
            return {fault, {}};
        }
        if (colon == std::string_view::npos) {
            if (entry.count == Count::Required) {
                return {std::nullopt, "the fault " + std::string(name) +
                                          " needs a block count, for example " + std::string(name) +
                                          ":4"};
            }
            // A bare name leaves blocks at 0, so "garbage" and "garbage:0" give the same Fault.
            return {fault, {}};
        }
        // The colon alone is enough to be refused: "split:" fails just as "split:3" does.
        if (entry.count == Count::None) {
            return {std::nullopt, "the fault " + std::string(name) + " takes no block count"};
        }
        const std::string_view number = text.substr(colon + 1);
        const std::optional<long long> blocks = model::readWholeNumber(number);
        // The upper bound keeps the cast to int from changing the number.
        if (!blocks || *blocks > std::numeric_limits<int>::max()) {
            return {std::nullopt, "the block count of " + std::string(name) +
                                      " must be a whole number from 0 up, not \"" +
                                      std::string(number) + "\""};
        }
        fault.blocks = static_cast<int>(*blocks);
        return {fault, {}};
    }
    return {std::nullopt, "unknown fault \"" + std::string(text) + "\"; see --help"};
}

std::string faultName(const Fault& fault) {
    for (const FaultEntry& entry : kFaults) {
        if (entry.kind == fault.kind) {
            std::string name(bareName(entry.name));
            if (entry.count == Count::Address) {
                name += ":" + hexAddress(fault.address);
            } else if (entry.count != Count::None) {
                // An optional count is written out too, so a plain "garbage" comes back as
                // "garbage:0".
                name += ":" + std::to_string(fault.blocks);
            }
            return name;
        }
    }
    // FaultKind::None has no table entry and ends up here; parseFault does not know this word.
    return "none";
}

std::string faultHelp() {
    std::string help;
    for (const FaultEntry& entry : kFaults) {
        // A name too long for its column puts its text on the next line.
        std::string name(entry.name);
        name = name.size() < kNameColumn ? name + std::string(kNameColumn - name.size(), ' ')
                                         : name + "\n    " + std::string(kNameColumn, ' ');
        help += "    " + name + std::string(entry.help) + "\n";
    }
    return help;
}

}  // namespace qm310::sim
