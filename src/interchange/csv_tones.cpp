/*
 * Translates between the tone cells of a CSV row and a pair of tone codes, receive and transmit.
 * Reading takes two steps: toneMode settles from Tone, and from CrossMode where needed, what each
 * side carries and which column holds it, then readSide reads those columns. A helper that cannot
 * take a cell records the reason through row.skip and returns nothing, and its callers pass the
 * nothing on without recording it again. toneColumns goes the other way and falls back to Cross
 * when no simpler mode holds both tones.
 */
#include "interchange/csv_tones.h"

#include <cstdio>

#include "interchange/csv_values.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;
using model::ToneCode;

enum class Kind { None, Ctcss, Dcs };

// One side of the channel: what it carries and the column that holds it.
struct Side {
    Kind kind = Kind::None;
    CsvColumn column = CsvColumn::Count;
};

struct ToneMode {
    Side tx;
    Side rx;
};

constexpr std::string_view kToneModes = "\"\", Tone, TSQL, DTCS, Cross";
constexpr std::string_view kCrossModes =
    "Tone->Tone, Tone->DTCS, DTCS->Tone, DTCS->DTCS, ->Tone, ->DTCS, Tone->, DTCS->";
constexpr std::string_view kPolarities = "NN, NR, RN, RR";

bool present(const ToneCells& row, CsvColumn column) {
    const auto text = row.cell(column);
    // A missing column and an empty cell count alike; a placeholder such as 88.5 counts as
    // present.
    return text && !text->empty();
}

// The receive CTCSS column: cToneFreq, or rToneFreq in files without it.
CsvColumn receiveCtcss(const ToneCells& row) {
    return present(row, CsvColumn::CToneFreq) ? CsvColumn::CToneFreq : CsvColumn::RToneFreq;
}
// The receive DCS column: RxDtcsCode, or DtcsCode in files without it.
CsvColumn receiveDcs(const ToneCells& row) {
    return present(row, CsvColumn::RxDtcsCode) ? CsvColumn::RxDtcsCode : CsvColumn::DtcsCode;
}

// An empty word is a side without a tone, as in "Tone->"; nothing means the word is unknown and
// the caller refuses the row.
std::optional<Kind> crossKind(std::string_view word) {
    if (word.empty()) {
        return Kind::None;
    }
    if (sameWord(word, "Tone")) {
        return Kind::Ctcss;
    }
    if (sameWord(word, "DTCS")) {
        return Kind::Dcs;
    }
    return std::nullopt;
}

std::optional<ToneMode> crossMode(ToneCells& row) {
    const std::string_view text = row.cell(CsvColumn::CrossMode).value_or("");
    if (text.empty()) {
        row.change(CsvColumn::CrossMode, MessageId::CsvCrossModeMissing, {});
        return ToneMode{{Kind::Ctcss, CsvColumn::RToneFreq}, {Kind::Ctcss, receiveCtcss(row)}};
    }
    // "DTCS->Tone" has its arrow at 4 and splits into characters 0 to 3 and those from 6 on. A
    // missing arrow is ruled out before each cut, as npos + 2 would wrap round to 1.
    const std::size_t arrow = text.find("->");
    const auto tx =
        arrow == std::string_view::npos ? std::nullopt : crossKind(text.substr(0, arrow));
    const auto rx =
        arrow == std::string_view::npos ? std::nullopt : crossKind(text.substr(arrow + 2));
    // A bare "->" is refused as well, since Cross must carry a tone on at least one side.
    if (!tx || !rx || (*tx == Kind::None && *rx == Kind::None)) {
        row.skip(CsvColumn::CrossMode, MessageId::CsvUnknownValue,
                 {std::string(text), std::string(kCrossModes)});
        return std::nullopt;
    }
    const auto txColumn = *tx == Kind::Ctcss ? CsvColumn::RToneFreq : CsvColumn::DtcsCode;
    const auto rxColumn = *rx == Kind::Ctcss ? receiveCtcss(row) : receiveDcs(row);
    return ToneMode{{*tx, txColumn}, {*rx, rxColumn}};
}

std::optional<ToneMode> toneMode(ToneCells& row) {
    const std::string_view tone = row.cell(CsvColumn::Tone).value_or("");
    if (tone.empty()) {
        return ToneMode{};
    }
    if (sameWord(tone, "Tone")) {
        return ToneMode{{Kind::Ctcss, CsvColumn::RToneFreq}, {}};
    }
    if (sameWord(tone, "TSQL")) {
        // One column serves both directions: with rToneFreq 88.5 and cToneFreq 100.0 both sides
        // get 100.0.
        const CsvColumn column = receiveCtcss(row);
        return ToneMode{{Kind::Ctcss, column}, {Kind::Ctcss, column}};
    }
    if (sameWord(tone, "DTCS")) {
        // The receive code is DtcsCode too, unless RxDtcsCode names another.
        return ToneMode{{Kind::Dcs, CsvColumn::DtcsCode}, {Kind::Dcs, CsvColumn::DtcsCode}};
    }
    if (sameWord(tone, "Cross")) {
        return crossMode(row);
    }
    if (sameWord(tone, "TSQL-R") || sameWord(tone, "DTCS-R")) {
        row.skip(CsvColumn::Tone, MessageId::CsvReversedToneMode, {std::string(tone)});
        return std::nullopt;
    }
    row.skip(CsvColumn::Tone, MessageId::CsvUnknownValue,
             {std::string(tone), std::string(kToneModes)});
    return std::nullopt;
}

std::optional<ToneCode> readCtcss(ToneCells& row, CsvColumn column) {
    const std::string_view text = row.cell(column).value_or("");
    // One decimal place, so the units are tenths of a hertz: 88.5 becomes 885.
    const auto tenths = model::readDecimal(text, 1, row.commaDecimals());
    if (!tenths) {
        row.skip(column, MessageId::CsvNotANumber, {std::string(text)});
        return std::nullopt;
    }
    // 10000 tenths is far above every tone and keeps the conversion to int safe.
    const std::optional<ToneCode> tone =
        tenths->exact && tenths->units < 10'000
            ? std::optional(ToneCode::ctcss(static_cast<int>(tenths->units)))
            : std::nullopt;
    if (!tone || !model::tonePosition(*tone)) {
        row.skip(column, MessageId::CsvCtcssNotInTable, {std::string(text)});
        return std::nullopt;
    }
    return tone;
}

std::optional<ToneCode> readDcs(ToneCells& row, CsvColumn column, bool inverted) {
    // DtcsCode and RxDtcsCode hold a code as octal digits ("023").
    const std::string_view text = row.cell(column).value_or("");
    const model::DcsDigits code = model::readDcsDigits(text);
    if (text.empty() || !code.digitsOnly) {
        row.skip(column, MessageId::CsvNotANumber, {std::string(text)});
        return std::nullopt;
    }
    // The digits are read as octal, so "023" is 2 * 8 + 3 = 19; 0777 is the highest three-digit
    // code. Other digits, as in "089", end in the not-in-table refusal below.
    const std::optional<ToneCode> tone =
        code.octal && code.octalValue <= 0777
            ? std::optional(ToneCode::dcs(static_cast<int>(code.octalValue), inverted))
            : std::nullopt;
    if (!tone || !model::tonePosition(*tone)) {
        row.skip(column, MessageId::CsvDcsNotInTable, {std::string(text)});
        return std::nullopt;
    }
    return tone;
}

// DtcsPolarity: TX letter, then RX letter; N normal, R reversed. Empty is NN.
std::optional<std::pair<bool, bool>> polarity(ToneCells& row) {
    const std::string_view text = row.cell(CsvColumn::DtcsPolarity).value_or("");
    if (text.empty()) {
        return std::pair(false, false);
    }
    const auto letter = [](char c) -> std::optional<bool> {
        if (c == 'N' || c == 'n') {
            return false;
        }
        if (c == 'R' || c == 'r') {
            return true;
        }
        return std::nullopt;
    };
    // The length is tested before the letters are indexed. "NR" gives false, true: transmit
    // normal, receive reversed.
    const auto tx = text.size() == 2 ? letter(text[0]) : std::nullopt;
    const auto rx = text.size() == 2 ? letter(text[1]) : std::nullopt;
    if (!tx || !rx) {
        row.skip(CsvColumn::DtcsPolarity, MessageId::CsvUnknownValue,
                 {std::string(text), std::string(kPolarities)});
        return std::nullopt;
    }
    return std::pair(*tx, *rx);
}

std::optional<ToneCode> readSide(ToneCells& row, const Side& side, bool inverted) {
    switch (side.kind) {
        case Kind::None:
            // Off, not an empty ToneCode: readTones uses the empty one for a channel that does not
            // transmit.
            return ToneCode::off();
        case Kind::Ctcss:
            return readCtcss(row, side.column);
        case Kind::Dcs:
            return readDcs(row, side.column, inverted);
    }
    return std::nullopt;
}

std::string ctcssText(const ToneCode& tone) {
    return tone.text();
}

std::string dcsText(const ToneCode& tone) {
    char digits[8];
    // Three octal digits with leading zeros: code 19 is written as "023", which readDcs turns back
    // into 19.
    std::snprintf(digits, sizeof digits, "%03o", static_cast<unsigned>(tone.dcsCode().value_or(0)));
    return digits;
}

Kind kindOf(const ToneCode& tone) {
    switch (tone.form()) {
        case ToneCode::Form::Ctcss:
            return Kind::Ctcss;
        case ToneCode::Form::DcsNormal:
        case ToneCode::Form::DcsInverted:
            return Kind::Dcs;
        // Empty and Off both count as no tone, so a channel that does not transmit is written
        // without a transmit tone.
        case ToneCode::Form::Empty:
        case ToneCode::Form::Off:
            break;
    }
    return Kind::None;
}

char polarityLetter(const ToneCode& tone) {
    // CTCSS and no tone give N as well, so a row without DCS is written as NN.
    return tone.form() == ToneCode::Form::DcsInverted ? 'R' : 'N';
}

std::string_view crossWord(Kind kind) {
    return kind == Kind::Ctcss ? "Tone" : kind == Kind::Dcs ? "DTCS" : "";
}

}  // namespace

std::optional<ChannelTones> readTones(ToneCells& row, bool transmits) {
    std::optional<ToneMode> mode = toneMode(row);
    if (!mode) {
        return std::nullopt;
    }
    // Taken from the cell, because a Cross of DTCS->DTCS has the same kinds but already picks its
    // receive column by receiveDcs.
    const bool dtcsMode = sameWord(row.cell(CsvColumn::Tone).value_or(""), "DTCS");
    const bool anyDcs = mode->tx.kind == Kind::Dcs || mode->rx.kind == Kind::Dcs;
    // Without a DCS side the polarity cell is not read, so a bad one cannot refuse the row.
    const auto inverted = anyDcs ? polarity(row) : std::pair(false, false);
    if (!inverted) {
        return std::nullopt;
    }
    // Dropped before the sides are read, so a bad tone cell that only the transmit side uses
    // cannot refuse a channel that does not transmit.
    if (!transmits && mode->tx.kind != Kind::None) {
        row.change(CsvColumn::Tone, MessageId::CsvTxToneDropped, {});
        mode->tx = {};
    }
    std::optional<ToneCode> tx = readSide(row, mode->tx, inverted->first);
    // Receive is read only after transmit succeeded, so a row gets at most one refusal from the
    // two sides.
    std::optional<ToneCode> rx = tx ? readSide(row, mode->rx, inverted->second) : std::nullopt;
    if (!tx || !rx) {
        return std::nullopt;
    }
    if (dtcsMode && present(row, CsvColumn::RxDtcsCode)) {
        // DTCS with another receive code in RxDtcsCode receives on that code.
        std::optional<ToneCode> other = readDcs(row, CsvColumn::RxDtcsCode, inverted->second);
        if (!other) {
            return std::nullopt;
        }
        // Both codes were read with the receive polarity, so comparing the code numbers is enough.
        if (other->dcsCode() != rx->dcsCode()) {
            row.change(CsvColumn::RxDtcsCode, MessageId::CsvRxDcsFromRxColumn,
                       {std::string(row.cell(CsvColumn::RxDtcsCode).value_or(""))});
            rx = other;
        }
    }
    return ChannelTones{*rx, transmits ? *tx : ToneCode()};
}

ToneColumns toneColumns(const ToneCode& rx, const ToneCode& tx) {
    ToneColumns c;
    const Kind t = kindOf(tx);
    const Kind r = kindOf(rx);
    // Transmit letter first, as polarity reads it; set before the early returns so every branch
    // keeps it.
    c.dtcsPolarity = {polarityLetter(tx), polarityLetter(rx)};
    if (t == Kind::None && r == Kind::None) {
        return c;
    }
    if (t == Kind::Ctcss && r == Kind::None) {
        c.tone = "Tone";
        c.rToneFreq = ctcssText(tx);
        return c;
    }
    if (t == Kind::Ctcss && r == Kind::Ctcss && tx.text() == rx.text()) {
        // Both columns, for readers that take the tone of TSQL from either.
        c.tone = "TSQL";
        c.rToneFreq = c.cToneFreq = ctcssText(rx);
        return c;
    }
    // Polarity is left out of the comparison, as DtcsPolarity holds a letter for each side:
    // transmit 023 normal with receive 023 inverted is DTCS with NR.
    if (t == Kind::Dcs && r == Kind::Dcs && tx.dcsCode() == rx.dcsCode()) {
        // RxDtcsCode repeats the code: a different one would be the receive code.
        c.tone = "DTCS";
        c.dtcsCode = c.rxDtcsCode = dcsText(tx);
        return c;
    }
    // What is left needs Cross: transmit 100.0 with receive DCS 023 gives Tone->DTCS, rToneFreq
    // 100.0 and RxDtcsCode 023; a receive CTCSS tone alone gives "->Tone".
    c.tone = "Cross";
    c.crossMode = std::string(crossWord(t)) + "->" + std::string(crossWord(r));
    if (t == Kind::Ctcss) {
        c.rToneFreq = ctcssText(tx);
    } else if (t == Kind::Dcs) {
        c.dtcsCode = dcsText(tx);
    }
    if (r == Kind::Ctcss) {
        c.cToneFreq = ctcssText(rx);
    } else if (r == Kind::Dcs) {
        c.rxDtcsCode = dcsText(rx);
    }
    return c;
}

}  // namespace qm310::interchange
