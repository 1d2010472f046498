#include "sim/radio_fault.h"

#include <array>
#include <charconv>

namespace qm310::sim {
namespace {

enum class Count { None, Optional, Required };

struct FaultEntry {
    FaultKind kind;
    std::string_view name;
    Count count;
    std::string_view help;
};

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
};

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
        Fault fault{entry.kind, 0};
        if (colon == std::string_view::npos) {
            if (entry.count == Count::Required) {
                return {std::nullopt, "the fault " + std::string(name) +
                                          " needs a block count, for example " + std::string(name) +
                                          ":4"};
            }
            return {fault, {}};
        }
        if (entry.count == Count::None) {
            return {std::nullopt, "the fault " + std::string(name) + " takes no block count"};
        }
        const std::string_view number = text.substr(colon + 1);
        const char* end = number.data() + number.size();
        const auto [ptr, ec] = std::from_chars(number.data(), end, fault.blocks);
        if (number.empty() || ec != std::errc{} || ptr != end || fault.blocks < 0) {
            return {std::nullopt, "the block count of " + std::string(name) +
                                      " must be a whole number from 0 up, not \"" +
                                      std::string(number) + "\""};
        }
        return {fault, {}};
    }
    return {std::nullopt, "unknown fault \"" + std::string(text) + "\"; see --help"};
}

std::string faultName(const Fault& fault) {
    for (const FaultEntry& entry : kFaults) {
        if (entry.kind == fault.kind) {
            std::string name(bareName(entry.name));
            if (entry.count != Count::None) {
                name += ":" + std::to_string(fault.blocks);
            }
            return name;
        }
    }
    return "none";
}

std::string faultHelp() {
    std::string help;
    for (const FaultEntry& entry : kFaults) {
        std::string name(entry.name);
        name.resize(18, ' ');
        help += "    " + name + std::string(entry.help) + "\n";
    }
    return help;
}

}  // namespace qm310::sim
