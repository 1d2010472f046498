/*
 * Holds the one language setting of the process; it starts as Chinese.
 */
#include "i18n/language_mode.h"

namespace qm310::i18n {
namespace {
LanguageMode gLanguageMode;
}  // namespace

LanguageMode languageMode() {
    return gLanguageMode;
}
void setLanguageMode(LanguageMode mode) {
    gLanguageMode = mode;
}

}  // namespace qm310::i18n
