// The lines that list differing fields, as diff prints them and write --verify too.
#pragma once

#include <string>

#include "model/profile_diff.h"

namespace qm310::cli {

// "<JSON path>: <value before> -> <value after>", the values as export writes them; the
// password only as "commPassword: differs (not shown)".
std::string differenceLine(const model::FieldDifference& difference);
// A byte that differs without showing in any field: "byte 0x0125: 0xFF -> 0xFE".
std::string byteDifferenceLine(const model::WriteCheck::Byte& byte);

}  // namespace qm310::cli
