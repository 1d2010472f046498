// One CTCSS/DCS selection of a channel side, as its cell shows it: empty, the off entry, a CTCSS
// tone such as "67.0" or a DCS code such as "D023N" / "D754I". A tone text is read once, by
// readToneText; the rules of typed tones, the JSON form and the paste into a tone cell start
// there and make the tone from that reading. A tone made from its number (an entry of the tone
// table, an image's tone word, a rule's result, a channel list's tone column) gets its text
// written from the number and is not read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/decimal_number.h"

namespace qm310::model {

struct ToneText;

class ToneCode {
  public:
    enum class Form { Empty, Off, Ctcss, DcsNormal, DcsInverted };

    ToneCode() = default;  // empty
    static ToneCode off();
    // A CTCSS or DCS cell text, read with readToneText. The off entry is not a text (its words
    // depend on the language); an empty text gives an empty tone.
    static ToneCode fromText(std::string text);
    // The tone of a text already read with readToneText, for a checker that has looked at the
    // reading: the same tone as fromText(read.text), without reading the text again.
    static ToneCode fromReading(const ToneText& read);
    // A CTCSS tone of 0 or more tenths of a hertz, written as the radio's tone word reads back:
    // the point in front of the last digit, 670 -> "67.0", 5 -> ".5".
    static ToneCode ctcss(int tenthsOfHertz);
    // A DCS code (its low nine bits) written as at least `places` octal digits, leading zeros
    // added: 19, false -> "D023N"; with one place 19 is "D23N" and 0 is "D0N".
    static ToneCode dcs(int code, bool inverted, int places = 3);

    // The form by the rule the radio's encoder uses: "D...N" normal DCS, "D...I" inverted DCS,
    // any other text CTCSS.
    Form form() const { return form_; }
    bool isEmpty() const { return form_ == Form::Empty; }
    bool isOff() const { return form_ == Form::Off; }
    // The cell text for CTCSS and DCS; empty for the empty and the off forms.
    const std::string& text() const { return text_; }

    // Tone in tenths of a hertz (CTCSS only): "67.0" gives 670 and "254.1" gives 2541. Empty when
    // the text starts with no number.
    std::optional<int> ctcssTenths() const;
    // The DCS code the radio stores: the characters between "D" and the polarity letter as octal
    // places, its low nine bits ("D754I" gives 492).
    std::optional<int> dcsCode() const;

    bool operator==(const ToneCode&) const = default;

  private:
    static ToneCode heldBy(const ToneText& read);  // the form and number, no text

    Form form_ = Form::Empty;
    int number_ = -1;  // CTCSS: tenths of a hertz, -1 for none; DCS: the code
    std::string text_;
};

// The characters of a DCS code ("023" of "D023N", a list's DtcsCode column) read as digits.
struct DcsDigits {
    bool digitsOnly = true;    // every character a decimal digit
    bool octal = true;         // every character a digit 0-7
    long long decimal = 0;     // the digits as a decimal number, saturating (digitsOnly)
    long long octalValue = 0;  // the digits as an octal number, saturating (octal)
    int radioCode = 0;         // what the radio stores: each character an octal place (one that
                               // is no digit counts 0), the low nine bits
};
DcsDigits readDcsDigits(std::string_view code);

// What a tone text holds, read by the radio's rule: "D", a code and "N" or "I" is a DCS code
// (at least the two letters), any other text a CTCSS tone.
struct ToneText {
    std::string_view text;                        // the text read, which outlives the reading
    ToneCode::Form form = ToneCode::Form::Empty;  // Empty for "" only; never Off
    // DCS: the characters between "D" and the polarity letter, read as digits.
    DcsDigits digits;
    // CTCSS: the number the text starts with (digits with at most one point), in units of
    // 10^-kCtcssDecimals Hz; nothing when the text starts with none.
    std::optional<FixedPoint> hertz;
};
inline constexpr int kCtcssDecimals = 9;
ToneText readToneText(std::string_view text);

}  // namespace qm310::model
