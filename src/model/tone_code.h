// One CTCSS/DCS selection of a channel side, as its cell shows it: empty, the off entry, a CTCSS
// tone such as "67.0" or a DCS code such as "D023N" / "D754I".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm310::model {

class ToneCode {
  public:
    enum class Form { Empty, Off, Ctcss, DcsNormal, DcsInverted };

    ToneCode() = default;  // empty
    static ToneCode off();
    // A CTCSS or DCS cell text. The off entry is not a text (its words depend on the language);
    // an empty text gives an empty tone.
    static ToneCode fromText(std::string text);
    static ToneCode ctcss(int tenthsOfHertz);      // 670 -> "67.0"
    static ToneCode dcs(int code, bool inverted);  // 19, false -> "D023N"

    // The form by the same rule the radio encoder uses: "D...N" normal DCS, "D...I" inverted
    // DCS, any other text CTCSS.
    Form form() const;
    bool isEmpty() const { return !off_ && text_.empty(); }
    bool isOff() const { return off_; }
    // The cell text for CTCSS and DCS; empty for the empty and the off forms.
    const std::string& text() const { return text_; }

    // Tone in tenths of a hertz (CTCSS only): the digits of the text read as one number, so "67.0"
    // gives 670 and "254.1" gives 2541. Empty when the text holds no digit.
    std::optional<int> ctcssTenths() const;
    // The DCS code: the characters between "D" and the polarity letter read as octal digits
    // ("D754I" gives 492). Empty when they are not all digits.
    std::optional<int> dcsCode() const;

    bool operator==(const ToneCode&) const = default;

  private:
    bool off_ = false;
    std::string text_;
};

}  // namespace qm310::model
