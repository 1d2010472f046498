/*
 * Runs the layout table in both directions: encoding lets each field fill its slice of an image
 * preset to 0xFF, decoding hands fields their slices of a fixed-size copy.
 */
#include "model/memory_image.h"

#include <algorithm>
#include <array>

#include "model/image_layout.h"

namespace qm310::model {

MemoryImage EncodeImage(const RadioProfile& profile) {
    MemoryImage image(kImageSize, 0xFF);
    for (const ImageField& field : imageLayout()) {
        // Layout addresses are radio addresses, so a field at 0x0180 lands at offset 0x170, which
        // is 368.
        field.encode(profile, std::span(image).subspan(field.address - ImageAddress, field.width));
    }
    return image;
}

MemoryImage imageOfRead(std::span<const std::uint8_t> memory) {
    const std::span<const std::uint8_t> held = memory.first(std::min(memory.size(), kImageSize));
    return {held.begin(), held.end()};
}

void DecodeImage(std::span<const std::uint8_t> image, RadioProfile& profile) {
    std::array<std::uint8_t, kDecodedSize> bytes;
    bytes.fill(0xFF);
    std::copy_n(image.begin(), std::min(image.size(), bytes.size()), bytes.begin());
    for (const ImageField& field : imageLayout()) {
        if (field.decode != nullptr) {
            // The copy holds 816 bytes, so a field with a decoder must end before radio address
            // 0x0340 or its slice would run past the copy.
            field.decode(std::span<const std::uint8_t>(bytes).subspan(field.address - ImageAddress,
                                                                      field.width),
                         profile);
        }
    }
}

}  // namespace qm310::model
