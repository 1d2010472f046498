/*
 * Pins the band and tone tables and the image layout that the encoder and decoder build on.
 * Lookups run in both directions, from list position to value and back, and give nullopt or a null
 * pointer for input without an entry. The layout is walked from the first address to the last to
 * prove that its fields join up.
 */
#include "model/value_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/image_layout.h"
#include "model/memory_image.h"

namespace qm310::model {
namespace {

TEST(BandTable, CodesAndLimits) {
    EXPECT_EQ(bandCode(0), 0x33);
    EXPECT_EQ(bandCode(5), 0x01);
    EXPECT_EQ(bandCode(6), 0x73);
    EXPECT_EQ(bandCode(7), std::nullopt);
    EXPECT_EQ(bandCode(-1), std::nullopt);
    // The way back from code to position; a code that no band uses gives no position.
    EXPECT_EQ(bandPosition(0x21), 1);
    EXPECT_EQ(bandPosition(0x00), std::nullopt);
    // The limits are the numbers written in each entry's text.
    for (const BandEntry& band : kBandTable) {
        // The text has the form "136-174MHz": three digits from index 0 and three from index 4.
        EXPECT_EQ(std::to_string(band.lowerMHz), band.text.substr(0, 3));
        EXPECT_EQ(std::to_string(band.upperMHz), band.text.substr(4, 3));
    }
}

TEST(ToneTable, PositionsAndTexts) {
    EXPECT_EQ(toneAt(0), ToneCode::off());
    EXPECT_EQ(toneAt(1)->text(), "67.0");
    EXPECT_EQ(toneAt(13)->text(), "100.0");
    EXPECT_EQ(toneAt(50)->text(), "254.1");
    // The table is off at 0, 50 CTCSS tones at 1 to 50, 105 normal DCS codes at 51 to 155 and the
    // same codes inverted at 156 to 260.
    EXPECT_EQ(toneAt(51)->text(), "D023N");
    EXPECT_EQ(toneAt(155)->text(), "D754N");
    EXPECT_EQ(toneAt(156)->text(), "D023I");
    EXPECT_EQ(toneAt(260)->text(), "D754I");
    EXPECT_EQ(toneAt(261), std::nullopt);
    EXPECT_EQ(toneAt(-1), std::nullopt);

    std::set<std::string> texts;
    for (int position = 1; position < kToneTableSize; ++position) {
        texts.insert(toneAt(position)->text());
        EXPECT_EQ(tonePosition(*toneAt(position)), position);
    }
    EXPECT_EQ(texts.size(), 260u);  // no entry twice
    for (std::size_t i = 1; i < kCtcssTenths.size(); ++i) {
        EXPECT_LT(kCtcssTenths[i - 1], kCtcssTenths[i]);
    }
    for (std::size_t i = 1; i < kDcsCodes.size(); ++i) {
        EXPECT_LT(kDcsCodes[i - 1], kDcsCodes[i]);
    }
    // A tone may be valid and still have no place in the table, so callers must handle nullopt.
    EXPECT_EQ(tonePosition(ToneCode::fromText("88.6")), std::nullopt);
}

TEST(ImageLayout, EveryByteBelongsToExactlyOneField) {
    std::size_t next = ImageAddress;
    for (const ImageField& field : imageLayout()) {
        // Each field must start where the one before it ended, which rules out gaps, overlaps and
        // wrong order at once.
        EXPECT_EQ(field.address, next) << field.name;
        EXPECT_NE(field.encode, nullptr) << field.name;
        if (field.decode != nullptr) {  // the decoder reads nothing beyond 0x033F
            EXPECT_LE(field.address + field.width, ImageAddress + kDecodedSize) << field.name;
        }
        next = field.address + field.width;
    }
    EXPECT_EQ(next, ImageAddress + kImageSize);
    EXPECT_EQ(imageFieldAt(0x0134)->name, "squelchLevel");
    // Any address inside a field finds it, not just its first byte: the password starts at 0x01C0.
    EXPECT_EQ(imageFieldAt(0x01C5)->name, "commPassword");
    EXPECT_EQ(imageFieldAt(0x0360), nullptr);
}

}  // namespace
}  // namespace qm310::model
