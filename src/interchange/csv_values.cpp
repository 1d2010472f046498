/*
 * Trims, compares and shortens cell text for the reading code and its messages, working on bytes
 * and folding only the letters A to Z, so no result depends on a locale.
 */
#include "interchange/csv_values.h"

namespace qm310::interchange {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view trimmedCell(std::string_view text) {
    // Only spaces and tabs go; the result is a view into the caller's text and must not outlive
    // it.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (lower(a[k]) != lower(b[k])) {
            return false;
        }
    }
    return true;
}

std::string quotedCell(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A byte 10xxxxxx continues a character; any other starts one.
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80 &&
            ++characters > kQuotedCellLength) {
            // Position k starts the first character too many, so the cut never splits a UTF-8
            // character.
            return std::string(text.substr(0, k)) + "\xE2\x80\xA6";  // …
        }
    }
    return std::string(text);
}

}  // namespace qm310::interchange
