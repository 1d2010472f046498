// Control characters in texts from outside (files, cells, device and program names): found,
// and written as escapes, so that no such text can move a terminal's cursor, change its
// colours or start a line of its own.
#pragma once

#include <string>
#include <string_view>

namespace qm310::i18n {

// Whether text holds a C0 control character (U+0000..U+001F), DEL (U+007F) or a C1 one
// (U+0080..U+009F), the last as UTF-8 or as a byte 0x80..0x9F that starts no UTF-8 character.
bool holdsControlCharacters(std::string_view text);

// text with each of those characters as "\u001b", "\u007f", "\u009b"; every other byte as it is.
std::string escapeControlCharacters(std::string_view text);

}  // namespace qm310::i18n
