// Any file a user opens as a profile must be read without harm; when it is taken as a profile,
// its image is complete and decodes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qm310;
    const auto result = storage::parseProfileFile(std::span<const std::uint8_t>(data, size));
    if (!result.ok()) {
        return 0;
    }
    FUZZ_CHECK(result.value().size() == model::kImageSize);
    model::RadioProfile profile;
    model::DecodeImage(result.value(), profile);
    return 0;
}
