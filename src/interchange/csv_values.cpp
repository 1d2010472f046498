/*
 * Cuts blanks off cell texts and compares words regardless of case, by ASCII rules alone and
 * without a locale.
 */
#include "interchange/csv_values.h"

namespace qm310::interchange {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// The result is a view into the caller's text and must not outlive it; a text of blanks alone
// comes back empty.
std::string_view trimmedCell(std::string_view text) {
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

}  // namespace qm310::interchange
