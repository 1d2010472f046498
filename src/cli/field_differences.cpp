#include "cli/field_differences.h"

#include <array>
#include <cstdio>

#include "cli/profile_json.h"

namespace qm310::cli {

namespace {

std::string hex(unsigned value, int digits) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%0*X", digits, value);
    return "0x" + std::string(text.data());
}

}  // namespace

std::string differenceLine(const model::FieldDifference& difference) {
    const model::FieldRef& field = difference.field;
    const std::string path = model::fieldPath(field);
    // The communication password keeps the radio from being read by others; a listing of
    // changes tells that it changed without printing it.
    if (field.isSecret()) {
        return path + ": differs (not shown)";
    }
    return path + ": " + terminalJson(fieldJson(field, difference.before)) + " -> " +
           terminalJson(fieldJson(field, difference.after));
}

std::string byteDifferenceLine(const model::WriteCheck::Byte& byte) {
    return "byte " + hex(byte.address, 4) + ": " + hex(byte.sent, 2) + " -> " +
           hex(byte.readBack, 2);
}

}  // namespace qm310::cli
