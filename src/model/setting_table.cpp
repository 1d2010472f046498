#include "model/setting_table.h"

namespace qm310::model {
namespace {

// Every member has one row, and every name one member.
consteval bool rowsAreDistinct() {
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        for (std::size_t k = i + 1; k < kSettings.size(); ++k) {
            if (kSettings[i].key == kSettings[k].key || kSettings[i].name == kSettings[k].name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(rowsAreDistinct(), "two rows of the setting table describe one member");

}  // namespace
}  // namespace qm310::model
