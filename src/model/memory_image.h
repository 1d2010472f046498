// The radio's memory image and the two conversions between it and the profile.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/radio_profile.h"

namespace qm310::model {

// First radio address of the image; image offset k is radio address ImageAddress + k.
inline constexpr std::uint16_t ImageAddress = 0x0010;
// The image that EncodeImage makes: radio addresses 0x0010 to 0x035F.
inline constexpr std::size_t kImageSize = 848;
// The decoder reads radio addresses 0x0010 to 0x033F.
inline constexpr std::size_t kDecodedSize = 816;

using MemoryImage = std::vector<std::uint8_t>;

// The 848 bytes of the image for any profile. Values that the layout cannot hold are clamped to
// their field, texts are cut at their field's length, so no field ever moves another.
MemoryImage EncodeImage(const RadioProfile& profile);

// The image of what a read brought (the radio's memory from 0x0010 on): its first kImageSize
// bytes, which a profile file holds byte for byte; the rest has no place in one.
MemoryImage imageOfRead(std::span<const std::uint8_t> memory);

// Writes the fields that the image holds into the profile, and nothing else. Settings whose byte
// lies outside the field's range keep their previous value. Bytes missing from a short image read
// as 0xFF; bytes after 0x033F are not read. Views of the profile are refreshed by the caller.
void DecodeImage(std::span<const std::uint8_t> image, RadioProfile& profile);

}  // namespace qm310::model
