// Any bytes read from a radio must decode without harm, and the profile they give must encode to
// a full image that decodes again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "model/memory_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qm310::model;
    RadioProfile profile;
    DecodeImage(std::span<const std::uint8_t>(data, size), profile);

    const MemoryImage image = EncodeImage(profile);
    FUZZ_CHECK(image.size() == kImageSize);

    RadioProfile again;
    DecodeImage(image, again);
    return 0;
}
