#include "i18n/control_characters.h"

#include <cstdio>

namespace qm310::i18n {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 character at text[at], 0 when none starts there.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[at + k]))) {
            return 0;
        }
    }
    return length;
}

// The control character at text[at] and the bytes it takes; -1 when there is none.
int controlAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    length = characterLength(text, at);
    if (length == 0) {
        // A byte that starts no character: 0x80..0x9F is a C1 control to an 8-bit terminal.
        length = 1;
        return byte >= 0x80 && byte <= 0x9F ? byte : -1;
    }
    if (byte < 0x20 || byte == 0x7F) {
        return byte;
    }
    const auto next = length == 2 ? static_cast<unsigned char>(text[at + 1]) : 0U;
    return byte == 0xC2 && next <= 0x9F ? static_cast<int>(next) : -1;
}

}  // namespace

bool holdsControlCharacters(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); at += length) {
        if (controlAt(text, at, length) >= 0) {
            return true;
        }
    }
    return false;
}

std::string escapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); at += length) {
        if (const int control = controlAt(text, at, length); control >= 0) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u%04x", control);
            out += escape;
        } else {
            out.append(text.substr(at, length));
        }
    }
    return out;
}

}  // namespace qm310::i18n
