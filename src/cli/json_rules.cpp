/*
 * Decides whether a text or number from a profile's JSON can be kept unchanged, and words the
 * message when it cannot. Several checks convert a value to its stored form and back and refuse it
 * when something else returns. The plain readers take what a memory image can hold, while the
 * window readers add the narrower limits of the editor. Both tone readers end in checkTone(), and
 * each reader assigns its output only once the value has passed. The describe functions test
 * nothing and only build the words for their callers.
 */
#include "cli/json_rules.h"

#include <cstdint>
#include <cstdio>

#include "model/channel_entry.h"
#include "model/codecs.h"

namespace qm310::cli {

namespace {

// Pads to at least four digits and lets longer values grow: 0x20AC gives "U+20AC" and 0x1F600
// gives "U+1F600". The buffer has room for eight digits.
std::string codePointName(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

constexpr std::string_view kFrequencyForm =
    "expected \"\" or a frequency ddd.ddddd (9 characters, each d 0-9 or A-F), e.g. \"438.12500\"";
// Has no "expected" of its own, because one reader puts "expected \"\" or " in front and the other
// only "expected ".
constexpr std::string_view kDecimalFrequency =
    "a frequency ddd.ddddd of decimal digits, e.g. \"438.12500\"";
constexpr std::string_view kToneForms =
    "expected \"\", \"off\", a CTCSS tone such as \"67.0\" or a DCS code such as \"D023N\" or "
    "\"D754I\"";
constexpr std::string_view kDcsForm =
    "expected a DCS code: \"D\", 1 to 3 octal digits and \"N\" or \"I\", e.g. \"D023N\"";
// The tone word holds tenths of a hertz in 16 bits. 0xFFFF means no tone, and words whose first
// hex digit is 2 or A are DCS codes, so those CTCSS values would come back as something else.
constexpr std::string_view kCtcssRange =
    "expected a CTCSS tone of 0.0..6553.4 Hz other than 819.2..1228.7 and 4096.0..4505.5 (the "
    "radio reads those back as DCS codes), written as digits, a point and one digit, e.g. \"67.0\"";

// Digits, ".", one digit: the form in which the radio's CTCSS words read back.
bool isCtcssForm(const model::ToneText& read) {
    // The number must span the whole text, so trailing characters fail. "67.0" passes, "67" has no
    // separator and "67.00" has one digit too many.
    return read.hertz && read.hertz->length == read.text.size() && read.hertz->separator &&
           read.hertz->fractionDigits == 1;
}

// Whether the word the radio stores for a CTCSS tone reads back as a CTCSS tone.
bool ctcssWordFits(const model::ToneCode& tone) {
    // Encodes and decodes instead of comparing limits: 819.2 Hz is 8192 tenths, the word 0x2000,
    // whose first digit 2 makes it come back as a DCS code.
    return model::decodeTone(model::encodeTone(tone), true).form() == model::ToneCode::Form::Ctcss;
}

bool isDcs(const model::ToneText& read) {
    return read.form == model::ToneCode::Form::DcsNormal ||
           read.form == model::ToneCode::Form::DcsInverted;
}

// A tone text other than "" and "off", already read: the forms the radio's tone words read back
// as, and a CTCSS word that does not read back as a DCS code.
RuleMessage checkTone(const model::ToneText& read, model::ToneCode& out) {
    // front() needs at least one character; readTone() deals with the empty text before it calls
    // this.
    const std::string_view text = read.text;
    if (text.front() == 'D') {
        // Three to five characters are the "D", one to three digits and the closing letter, so
        // "D23N" passes here.
        if (!isDcs(read) || text.size() < 3 || text.size() > 5 || !read.digits.octal) {
            return std::string(kDcsForm);
        }
    } else if (!isCtcssForm(read)) {
        return std::string(kToneForms);
    }
    const model::ToneCode tone = model::ToneCode::fromReading(read);
    if (tone.form() == model::ToneCode::Form::Ctcss && !ctcssWordFits(tone)) {
        return std::string(kCtcssRange);
    }
    out = tone;
    return std::nullopt;
}

RuleMessage checkSeconds(std::string_view text, int most) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Digits, and a fraction after a point if any: "5", "2.5", not ".5" or "5.".
    const std::optional<model::FixedPoint> read = model::readDecimal(text, 0);
    const bool wellFormed =
        read && read->integerDigits > 0 && (!read->separator || read->fractionDigits > 0);
    // The limit is held against the number as it is stored, not against the digits typed.
    if (!wellFormed || model::readStoredNumber(text) > most) {
        return "expected \"\" or whole seconds 0.." + std::to_string(most) +
               " as digits (a decimal fraction is rounded), e.g. \"5\"";
    }
    return std::nullopt;
}

}  // namespace

std::string describeInteger(const model::SettingDomain& domain) {
    std::string text = "expected ";
    // A start-up value outside the range is legal too and is named apart: start-up 0 with a range
    // of 1..9 gives "expected 0 or an integer 1..9".
    const bool startUpApart = domain.kind == model::DomainKind::Range &&
                              (domain.startUp < domain.lowest || domain.startUp > domain.highest);
    if (startUpApart) {
        text += std::to_string(domain.startUp) + " or ";
    }
    text += "an integer " + std::to_string(domain.lowest) + ".." + std::to_string(domain.highest);
    if (domain.step != 1) {
        text += " in steps of " + std::to_string(domain.step);
    }
    return text;
}

RuleMessage checkText(const model::SettingDomain& domain, std::string_view utf8) {
    const std::u32string chars = model::utf8ToCodePoints(utf8);
    // Text that does not come back byte for byte from code points was not valid UTF-8. This comes
    // first because the later checks count code points.
    if (model::codePointsToUtf8(chars) != utf8) {
        return "expected valid UTF-8 text";
    }
    // Seconds are judged by value alone, with the domain's highest as limit; the character and
    // length checks below do not apply to them.
    if (domain.form == model::TextForm::Seconds) {
        return checkSeconds(utf8, domain.highest);
    }
    for (std::size_t k = 0; k < chars.size(); ++k) {
        if (chars[k] > 0xFE) {
            return "character " + std::to_string(k + 1) + " (" + codePointName(chars[k]) +
                   ") cannot be stored: the radio holds characters U+0000..U+00FE, one byte each";
        }
        if (domain.form == model::TextForm::DtmfDigits && chars[k] == U':') {
            return "character " + std::to_string(k + 1) +
                   " (\":\") cannot be stored: the radio reads it back as \"0\"";
        }
    }
    // Counts characters, not UTF-8 bytes: ten "é" are 20 bytes but count as 10. An unstorable
    // character is reported before an excess length.
    if (chars.size() > domain.length) {
        return "expected at most " + std::to_string(domain.length) + " characters, got " +
               std::to_string(chars.size());
    }
    return std::nullopt;
}

RuleMessage readFrequency(std::string_view text, model::Frequency& out) {
    const std::optional<model::Frequency> read = model::Frequency::fromText(text);
    if (!read) {
        // All eight nibbles F are the bytes FF FF FF FF, which mark "no frequency".
        if (text == "FFF.FFFFF") {
            return std::string(kFrequencyForm) +
                   "; FFF.FFFFF cannot be stored: the radio reads it back as no frequency";
        }
        return std::string(kFrequencyForm);
    }
    out = *read;
    return std::nullopt;
}

RuleMessage readDecimalFrequency(std::string_view text, model::Frequency& out) {
    const std::optional<model::Frequency> read = model::Frequency::fromText(text);
    // A frequency with a digit A to F reads well but is refused here, while the empty one passes.
    if (!read || (!read->isEmpty() && !read->isDecimal())) {
        return "expected \"\" or " + std::string(kDecimalFrequency);
    }
    out = *read;
    return std::nullopt;
}

RuleMessage readWindowFrequency(std::string_view text, const model::BandEntry& band,
                                model::Frequency& out) {
    const std::optional<model::Frequency> read = model::Frequency::fromText(text);
    // An unreadable text and a frequency without a unit count both end up empty here and share one
    // message.
    const std::optional<long long> units = read ? read->units() : std::nullopt;
    if (!units) {
        return "expected " + std::string(kDecimalFrequency);
    }
    const auto limit = [](int megahertz) {
        return *model::Frequency::fromUnits(megahertz * model::kUnitsPerMHz);
    };
    // The lower limit belongs to the band and the upper does not: in a band of 400 to 470 MHz,
    // 400.00000 passes and 470.00000 fails.
    if (*units < band.lowerMHz * model::kUnitsPerMHz ||
        *units >= band.upperMHz * model::kUnitsPerMHz) {
        return "expected a frequency of the profile's band " + std::string(band.text) + ": " +
               limit(band.lowerMHz).text() + " or more and below " + limit(band.upperMHz).text();
    }
    // Compares in whole units, so there is no rounding: 438.12700 lies between raster points and
    // is refused with 438.12500 as the suggestion.
    const long long snapped = model::SnapToChannelStep(*units);
    if (snapped != *units) {
        return "expected a frequency on the 5 kHz or 6.25 kHz channel raster, such as \"" +
               model::Frequency::fromUnits(snapped)->text() +
               "\" (the raster point below it, which the window stores)";
    }
    out = *read;
    return std::nullopt;
}

RuleMessage readTone(std::string_view text, model::ToneCode& out) {
    if (text.empty() || text == kToneOff) {
        // The empty text and "off" are different tones: one is a default ToneCode, the other
        // ToneCode::off().
        out = text.empty() ? model::ToneCode() : model::ToneCode::off();
        return std::nullopt;
    }
    return checkTone(model::readToneText(text), out);
}

RuleMessage readWindowTone(std::string_view text, model::ToneCode& out) {
    if (text == kToneOff) {
        out = model::ToneCode::off();
        return std::nullopt;
    }
    const model::ToneText read = model::readToneText(text);
    const model::ToneEntry entry = model::readToneEntry(read);
    if (entry.kind != model::ToneEntryKind::Store) {
        return std::string(kWindowToneForms);
    }
    // A spelling the window would rewrite is refused with the stored form as the hint, so an
    // import does not alter a value silently.
    if (entry.tone.text() != text) {
        return "expected \"" + entry.tone.text() +
               "\", the form in which the window stores this tone";
    }
    // The editor's acceptance is not enough: the tone must still pass the memory image's rules,
    // and this call also fills the output.
    return checkTone(read, out);
}

// The text passed in must already be a full "expected ..." phrase, since the rest is joined to it
// with a comma.
std::string describeFilledMember(std::string_view accepted) {
    return std::string(accepted) +
           ", not \"\": a channel with a receive frequency has a value in every member (leave the "
           "member out to give it a new channel's value)";
}

std::string describeWindowChoice(const ChoiceWords& choice) {
    return "expected \"" + std::string(choice.words[0]) + "\" or \"" +
           std::string(choice.words[1]) + "\"";
}

std::string describeChoice(const ChoiceWords& choice) {
    return "expected \"" + std::string(choice.words[0]) + "\", \"" + std::string(choice.words[1]) +
           "\" or \"\"";
}

}  // namespace qm310::cli
