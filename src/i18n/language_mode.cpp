#include "i18n/language_mode.h"

namespace qm310::i18n {
namespace {
int gLanguageMode = 0;
}  // namespace

int languageMode() {
    return gLanguageMode;
}
void setLanguageMode(int mode) {
    gLanguageMode = mode;
}

}  // namespace qm310::i18n
