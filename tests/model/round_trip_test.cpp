// Profiles generated inside their value sets survive EncodeImage followed by DecodeImage.
#include <gtest/gtest.h>

#include <random>

#include "model/codecs.h"
#include "model/memory_image.h"
#include "model/value_tables.h"

namespace qm310::model {
namespace {

// Draws random profiles from one seeded engine. Each helper call advances the shared rng_, so the
// order of the draws is part of the result: adding, removing or moving a pick changes every value
// drawn after it. In one build a given seed repeats the same sequence, which makes a failing
// profile number reproducible.
class ProfileGenerator {
  public:
    explicit ProfileGenerator(unsigned seed) : rng_(seed) {}

    RadioProfile next() {
        RadioProfile p;
        p.band = pick(0, kBandCount - 1);
        p.commPassword = text(0, 16, kPasswordChars);
        for (ChannelRecord& c : p.channels) {
            // One channel in four keeps its default state, so filled and empty records are mixed
            // within a profile.
            if (pick(0, 3) == 0) {
                continue;  // empty channel
            }
            c.rxFrequency = frequency();
            c.txFrequency = pick(0, 4) == 0 ? Frequency() : frequency();
            c.rxTone = tone(false);
            // Needs txFrequency to be set already: a transmit side left without a frequency must
            // draw the empty tone where another side would draw "off".
            c.txTone = tone(c.txFrequency.isEmpty());
            c.power = static_cast<Power>(pick(0, 1));
            c.busyLockout = static_cast<BusyLockout>(pick(0, 1));
            c.bandwidth = static_cast<Bandwidth>(pick(0, 1));
            c.scanAdd = static_cast<ScanAdd>(pick(0, 1));
        }
        FunctionSettings& f = p.functionSettings;
        // The values go in by member position and are drawn left to right, so reordering the
        // members of FunctionSettings would silently give them each other's ranges.
        f = {pick(0, 2), pick(0, 39), pick(0, 10), pick(0, 9),  pick(0, 1), pick(0, 1),
             pick(0, 1), pick(0, 1),  pick(0, 1),  pick(0, 10), pick(0, 5)};
        OptionalFunctions& o = p.optionalFunctions;
        o.pttIdMode = pick(0, 2);
        o.duplicateEnable = pick(0, 1);
        o.voxToneEnable = pick(0, 1);
        o.priorityMode = pick(0, 2);
        o.priorityChannel = pick(1, 16);
        // Starts at 1 because a revert time of 0 does not come back from the image; the last test
        // covers that case.
        o.revertTimeA = pick(1, 91);
        o.revertTimeB = pick(1, 91);
        o.returnChannel = pick(0, 3);
        o.scanRxResumeDelay = std::to_string(pick(0, 300));
        o.scanTxResumeDelay = std::to_string(pick(0, 300));
        o.idCode = text(0, 10, kAnyByte);
        o.botCode = text(0, 16, kAnyByte);
        o.eotCode = text(0, 16, kAnyByte);
        // The third value is a multiple of ten from 100 to 1000, for example 10 * 37 = 370.
        o.dtmfSettings = {pick(0, 3),  pick(0, 3), 10 * pick(10, 100), pick(0, 3),
                          pick(0, 16), pick(0, 1), pick(0, 9),         pick(0, 15)};
        for (std::string& memory : o.dtmfMemories) {
            memory = text(0, 16, kDtmfChars);
        }
        p.keyAssignments = {pick(0, 11), pick(0, 11)};
        p.embeddedInfo = {text(0, 32, kAnyByte), text(0, 32, kAnyByte)};
        p.powerCalibration = {pick(0, 255), pick(0, 255)};
        for (TestFrequencyPair& pair : p.testFrequencies) {
            pair.rxFrequency = pick(0, 2) == 0 ? Frequency() : frequency();
            pair.txFrequency = pick(0, 2) == 0 ? Frequency() : frequency();
        }
        return p;
    }

  private:
    static constexpr std::u32string_view kPasswordChars =
        U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.";
    static constexpr std::u32string_view kDtmfChars = U"0123456789ABCD*#";
    static constexpr std::u32string_view kAnyByte = U"";  // every character U+0000..U+00FE

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Builds nine characters with the period at index 3, as in "438.12500". The form is fixed, so
    // the result of fromText is dereferenced without a check.
    Frequency frequency() {
        std::string s;
        for (int i = 0; i < 9; ++i) {
            s.push_back(i == 3 ? '.' : static_cast<char>('0' + pick(0, 9)));
        }
        return *Frequency::fromText(s);
    }

    // Picks one of four kinds with equal chance. The listed tones start at position 1, the typed
    // CTCSS tones run from 67.0 to 254.1 Hz in tenths, and the DCS codes cover all nine bits,
    // octal 0 to 777.
    ToneCode tone(bool sideWithoutFrequency) {
        switch (pick(0, 3)) {
            case 0:
                return sideWithoutFrequency ? ToneCode() : ToneCode::off();
            case 1:
                return *toneAt(pick(1, kToneTableSize - 1));
            case 2:
                return ToneCode::ctcss(pick(670, 2541));  // typed tones need not be listed
            default:
                return ToneCode::dcs(pick(0, 0777), pick(0, 1) == 1);
        }
    }

    // Lengths count characters, not bytes: a character from U+0080 up takes two bytes in the
    // returned UTF-8, so the string can be longer than maxLength. An empty alphabet stands for the
    // whole range 0 to 0xFE.
    std::string text(int minLength, int maxLength, std::u32string_view alphabet) {
        std::u32string chars;
        const int length = pick(minLength, maxLength);
        for (int i = 0; i < length; ++i) {
            chars.push_back(alphabet.empty() ? static_cast<char32_t>(pick(0, 0xFE))
                                             : alphabet[static_cast<std::size_t>(pick(
                                                   0, static_cast<int>(alphabet.size()) - 1))]);
        }
        return codePointsToUtf8(chars);
    }

    std::mt19937 rng_;
};

TEST(ImageRoundTrip, GeneratedProfilesComeBackFieldForField) {
    // Stays outside the loop so that each pass continues the sequence; constructed inside, it
    // would yield the same profile 500 times.
    ProfileGenerator generator(20261219);
    for (int i = 0; i < 500; ++i) {
        const RadioProfile original = generator.next();
        const MemoryImage image = EncodeImage(original);
        ASSERT_EQ(image.size(), kImageSize);

        RadioProfile decoded;  // start-up values underneath
        DecodeImage(image, decoded);
        RadioProfile expected = original;
        // The generator never sets list positions, so they are taken over here to keep them out of
        // the whole-profile comparison.
        expected.listPositions = decoded.listPositions;  // compared below
        ASSERT_EQ(decoded, expected) << "profile " << i;

        for (std::size_t n = 0; n < original.channels.size(); ++n) {
            const ChannelRecord& c = original.channels[n];
            // Power and scanAdd are dereferenced below and the generator fills them only together
            // with a receive frequency, so empty channels have to be skipped first.
            if (c.isEmpty()) {
                continue;
            }
            const ListPositions& pos = decoded.listPositions[n];
            EXPECT_EQ(pos.power, static_cast<int>(*c.power));
            EXPECT_EQ(pos.scanAdd, static_cast<int>(*c.scanAdd));
            // A typed tone may have no place in the tone table; its list position is then left
            // unchecked.
            if (const auto listed = tonePosition(c.rxTone)) {
                EXPECT_EQ(pos.rxTone, *listed);
            }
        }
        // A second pass changes nothing.
        EXPECT_EQ(EncodeImage(decoded), image) << "profile " << i;
    }
}

TEST(ImageRoundTrip, ValuesTheDecoderDoesNotTakeBack) {
    RadioProfile original;
    original.optionalFunctions.revertTimeA = 0;  // held as 0xFF
    original.functionSettings.txTimeout = -1;    // held as 0
    RadioProfile decoded;
    // A value planted beforehand shows that decoding leaves the field alone, rather than writing 0
    // or 0xFF into it.
    decoded.optionalFunctions.revertTimeA = 42;
    DecodeImage(EncodeImage(original), decoded);
    EXPECT_EQ(decoded.optionalFunctions.revertTimeA, 42);
    EXPECT_EQ(decoded.functionSettings.txTimeout, -1);
}

}  // namespace
}  // namespace qm310::model
