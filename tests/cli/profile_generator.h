// Random profiles whose every value the radio can hold, including the odd values that images read
// from a radio produce (hex letters in frequencies, two-digit DCS codes, CTCSS words far outside
// the tone list), and random images for the decoder.
#pragma once

#include <random>
#include <string>

#include "model/codecs.h"
#include "model/memory_image.h"
#include "model/radio_profile.h"

namespace qm310::cli::test {

// Draws test data from one seeded engine, from single numbers up to a whole profile. between() is
// the one place that takes from the engine; chance() and the makers of frequencies, tones, texts
// and channels build on it, and profile() puts their results together. The engine's state moves on
// with each draw, so a seed repeats its data only for the same calls in the same order, and an
// added draw changes what follows. The distribution's algorithm is left to the standard library,
// so another library may give other data for the same seed. image() fills raw bytes without regard
// to their meaning.
class ProfileGenerator {
  public:
    explicit ProfileGenerator(unsigned seed) : random_(seed) {}

    // Both ends are included, and lo must not be greater than hi.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // Draws from 1 to 100, so chance(20) holds for 1 to 20, chance(0) never and chance(100)
    // always.
    bool chance(int percent) { return between(1, 100) <= percent; }

    model::Frequency frequency() {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string f;
        do {
            // A repeated pass starts from the nine characters of the last one, so they have to go
            // first.
            f.clear();
            for (int i = 0; i < 8; ++i) {
                // Mostly decimal digits, as a radio holds them; now and then a hex letter.
                f.push_back(chance(90) ? kHex[between(0, 9)] : kHex[between(10, 15)]);
            }
            // Puts the point after the third digit: 43812500 becomes 438.12500.
            f.insert(3, ".");
        } while (f == "FFF.FFFFF");
        // Dereferenced without a check, so fromText must accept every text built above, hex
        // letters included. The all-F text is drawn again; callers use a default Frequency where
        // one is to be missing.
        return *model::Frequency::fromText(f);
    }

    // Of the five numbers drawn, 3 and 4 both fall to the default, so decoded words make up two
    // fifths of the tones and the other three kinds a fifth each.
    model::ToneCode tone() {
        switch (between(0, 4)) {
            case 0:
                return model::ToneCode::off();
            case 1:
                return {};
            case 2: {
                const char* polarity = chance(50) ? "N" : "I";
                char digits[8];
                // Octal with or without padding: 19 becomes "023" or "23", which gives D023N or
                // D23N. At most 0777 is drawn, so three digits and the end mark fit the buffer.
                std::snprintf(digits, sizeof digits, between(0, 1) ? "%03o" : "%o",
                              static_cast<unsigned>(between(0, 0777)));
                return model::ToneCode::fromText(std::string("D") + digits + polarity);
            }
            default: {
                int word = 0;
                // Words whose top four bits are 2 or A are drawn again, for example 0x2013, and
                // the upper bound leaves out 0xFFFF.
                do {
                    word = between(0, 0xFFFE);
                } while ((word >> 12) == 0x2 || (word >> 12) == 0xA);
                return model::decodeTone(static_cast<std::uint16_t>(word), true);
            }
        }
    }

    // E needs enumerators for 0 and 1, since the number drawn is cast to it unchecked. One cell in
    // five stays empty.
    template <typename E>
    std::optional<E> listCell() {
        return chance(20) ? std::nullopt : std::optional<E>(static_cast<E>(between(0, 1)));
    }

    model::ChannelRecord channel() {
        model::ChannelRecord c;
        if (chance(30)) {
            return c;  // an empty channel holds nothing at all
        }
        c.rxFrequency = frequency();
        c.rxTone = tone();
        // Only the transmit frequency may be missing in a channel that is in use; the receive
        // frequency is set in each of them.
        c.txFrequency = chance(20) ? model::Frequency() : frequency();
        c.txTone = tone();
        c.power = listCell<model::Power>();
        c.busyLockout = listCell<model::BusyLockout>();
        c.bandwidth = listCell<model::Bandwidth>();
        c.scanAdd = listCell<model::ScanAdd>();
        return c;
    }

    // Characters U+0000..U+00FE; from avoid, none.
    std::string text(int maxChars, std::u32string_view avoid = {}) {
        // Built as code points so that maxChars counts characters. From U+0080 on each takes two
        // bytes in UTF-8, so 16 characters can be up to 32 bytes.
        std::u32string chars;
        const int length = between(0, maxChars);
        // Counts what was kept and not what was drawn, so an avoided character does not shorten
        // the text. avoid must leave some character of the range over, or the loop does not end.
        while (static_cast<int>(chars.size()) < length) {
            const auto c = static_cast<char32_t>(between(0, 0xFE));
            if (avoid.find(c) == std::u32string_view::npos) {
                chars.push_back(c);
            }
        }
        return model::codePointsToUtf8(chars);
    }

    std::string password() {
        std::string p = text(16);
        // Spaces inside are kept by the radio; at the ends they are dropped.
        while (!p.empty() && (p.front() == ' ' || p.back() == ' ')) {
            p = text(16);
        }
        return p;
    }

    // Gives an empty text, a whole number up to 300 or one with decimals. The whole part stops at
    // 299 there, so 299.99 is the largest. The decimals are not padded: 12 and 5 give "12.5", not
    // "12.05".
    std::string resumeDelay() {
        switch (between(0, 2)) {
            case 0:
                return {};
            case 1:
                return std::to_string(between(0, 300));
            default:
                return std::to_string(between(0, 299)) + "." + std::to_string(between(0, 99));
        }
    }

    // Each pair of bounds is the range of that field, and not all start at 0: txTimeout begins at
    // -1 and priorityChannel at 1. listPositions is not set and keeps its defaults.
    model::RadioProfile profile() {
        model::RadioProfile p;
        p.band = between(0, 6);
        p.commPassword = password();
        for (auto& c : p.channels) {
            c = channel();
        }
        auto& f = p.functionSettings;
        f.voicePrompt = between(0, 2);
        f.txTimeout = between(-1, 39);
        f.txTimeoutPreAlert = between(0, 10);
        f.squelchLevel = between(0, 9);
        f.batterySave = between(0, 1);
        f.beep = between(0, 1);
        f.cancelOperation = between(0, 1);
        f.voxInhibitOnReceive = between(0, 1);
        f.voxEnable = between(0, 1);
        f.voxGain = between(0, 10);
        f.voxDelay = between(0, 5);
        auto& o = p.optionalFunctions;
        o.pttIdMode = between(0, 2);
        o.duplicateEnable = between(0, 1);
        o.voxToneEnable = between(0, 1);
        o.priorityMode = between(0, 2);
        o.priorityChannel = between(1, 16);
        o.revertTimeA = between(0, 91);
        o.revertTimeB = between(0, 91);
        o.returnChannel = between(0, 3);
        o.scanRxResumeDelay = resumeDelay();
        o.scanTxResumeDelay = resumeDelay();
        o.idCode = text(10);
        o.botCode = text(16);
        o.eotCode = text(16);
        auto& d = o.dtmfSettings;
        d.dtmfRate = between(0, 3);
        d.firstDigitTime = between(0, 3);
        // Either 0 or 100 to 1000 in steps of 10; nothing between 0 and 100 is produced.
        d.firstDigitDelayMs = chance(20) ? 0 : 10 * between(10, 100);
        d.starHashTone = between(0, 3);
        d.dKeySetting = between(0, 16);
        d.dtmfSidetone = between(0, 1);
        d.groupCallCode = between(0, 9);
        d.autoResetTimer = between(0, 15);
        for (std::string& memory : o.dtmfMemories) {
            memory = text(16, U":");
        }
        p.keyAssignments.pf1Function = between(0, 11);
        p.keyAssignments.pf2Function = between(0, 11);
        p.embeddedInfo.line1 = text(32);
        p.embeddedInfo.line2 = text(32);
        p.powerCalibration.highPowerLevel = between(0, 255);
        p.powerCalibration.lowPowerLevel = between(0, 255);
        for (auto& pair : p.testFrequencies) {
            pair.rxFrequency = chance(30) ? model::Frequency() : frequency();
            pair.txFrequency = chance(30) ? model::Frequency() : frequency();
        }
        return p;
    }

    model::MemoryImage image() {
        model::MemoryImage bytes(model::kImageSize);
        for (auto& b : bytes) {
            // Drawn as int and then narrowed, because uniform_int_distribution is not defined for
            // 8-bit types.
            b = static_cast<std::uint8_t>(between(0, 255));
        }
        return bytes;
    }

  private:
    std::mt19937 random_;
};

// The list positions only preselect the GUI's editors; JSON does not carry them.
inline model::RadioProfile withoutListPositions(model::RadioProfile p) {
    // p is a copy, so the caller's profile keeps its positions.
    p.listPositions = {};
    return p;
}

}  // namespace qm310::cli::test
