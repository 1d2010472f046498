// Any text given to import must be refused with a reason or give a profile that fits the image,
// and what export writes of that profile must import again to the same profile.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/profile_json.h"
#include "fuzz/fuzz_check.h"
#include "model/memory_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qm310;
    // The same reader as qm310-cli import: a syntax error is refused like a bad member.
    const cli::JsonReadResult imported =
        cli::profileFromJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!imported.ok) {
        FUZZ_CHECK(!imported.error.empty());
        return 0;
    }
    FUZZ_CHECK(model::EncodeImage(imported.profile).size() == model::kImageSize);

    const cli::JsonReadResult again =
        cli::profileFromJsonText(cli::profileJsonText(imported.profile));
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.profile == imported.profile);
    return 0;
}
