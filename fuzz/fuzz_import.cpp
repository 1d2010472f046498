// Any text given to import must be refused with a reason or give a profile that fits the image,
// and what export writes of that profile must import again, under the same rules, to the same
// profile. The window's rules take less than the raw ones, never something else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/profile_json.h"
#include "fuzz/fuzz_check.h"
#include "model/memory_image.h"

namespace {

using namespace qm310;

// The same reader as qm310-cli import: a syntax error is refused like a bad member.
cli::JsonReadResult importChecked(std::string_view text, cli::ImportRules rules) {
    const cli::JsonReadResult imported = cli::profileFromJsonText(text, rules);
    if (!imported.ok) {
        FUZZ_CHECK(!imported.error.empty());
        return imported;
    }
    FUZZ_CHECK(model::EncodeImage(imported.profile).size() == model::kImageSize);
    const cli::JsonReadResult again =
        cli::profileFromJsonText(cli::profileJsonText(imported.profile), rules);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.profile == imported.profile);
    return imported;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cli::JsonReadResult raw = importChecked(text, cli::ImportRules::Raw);
    const cli::JsonReadResult window = importChecked(text, cli::ImportRules::Window);
    if (window.ok) {
        FUZZ_CHECK(raw.ok);
        FUZZ_CHECK(raw.profile == window.profile);
    }
    return 0;
}
