// The CSV files of the built-in channel plans (resources/plans/*.csv), which the build turns
// into a source of this library (cmake/embed_files.cmake): the files stay their one source.
#pragma once

#include <span>
#include <string_view>

namespace qm310::interchange {

struct EmbeddedFile {
    std::string_view name;  // the file's name without ".csv": "pmr446"
    std::string_view text;  // its bytes as they are
};

// Every plan file, in the order of the plans (model/channel_plan.h).
std::span<const EmbeddedFile> planFiles();

}  // namespace qm310::interchange
