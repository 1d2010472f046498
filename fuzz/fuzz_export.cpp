// Whatever a radio or a file holds, export must write it as JSON, and import must take that JSON
// back to the same profile: the command-line tool promises that import --raw accepts everything
// export writes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "cli/profile_json.h"
#include "fuzz/fuzz_check.h"
#include "model/memory_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qm310;
    model::RadioProfile decoded;
    model::DecodeImage(std::span<const std::uint8_t>(data, size), decoded);

    // The same text and reader as qm310-cli export and import --raw.
    cli::JsonReadResult imported =
        cli::profileFromJsonText(cli::profileJsonText(decoded), cli::ImportRules::Raw);
    if (!imported.ok) {
        std::fprintf(stderr, "import refused what export wrote: %s\n", imported.error.c_str());
    }
    FUZZ_CHECK(imported.ok);
    // The list positions are the editors' memory, not part of the JSON.
    imported.profile.listPositions = decoded.listPositions;
    FUZZ_CHECK(imported.profile == decoded);
    return 0;
}
