// The tone columns of a CSV channel row, both ways: the Tone mode and its CrossMode pick which
// of rToneFreq, cToneFreq, DtcsCode, RxDtcsCode and DtcsPolarity are live; the others hold
// placeholders that import ignores and export fills with the usual ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/message_catalog.h"
#include "interchange/channel_csv.h"
#include "model/tone_code.h"

namespace qm310::interchange {

// What the tone reading needs of the row it reads.
class ToneCells {
  public:
    // The trimmed cell; nothing when the file has no such column.
    virtual std::optional<std::string_view> cell(CsvColumn column) const = 0;
    virtual bool commaDecimals() const = 0;
    // Records why the row is skipped; returns false for the caller to pass on.
    virtual bool skip(CsvColumn column, i18n::MessageId what, std::vector<std::string> values) = 0;
    virtual void change(CsvColumn column, i18n::MessageId what,
                        std::vector<std::string> values) = 0;

  protected:
    ~ToneCells() = default;
};

struct ChannelTones {
    model::ToneCode rx;
    model::ToneCode tx;  // empty for a channel that does not transmit
};

// The channel's tones, every one of them in the radio's tone table; nothing when the row is
// skipped. A channel that does not transmit gets an empty transmit tone.
std::optional<ChannelTones> readTones(ToneCells& row, bool transmits);

// The seven tone columns for a channel's tones, Tone to CrossMode in file order:
// Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode.
struct ToneColumns {
    std::string tone;
    std::string rToneFreq = "88.5";
    std::string cToneFreq = "88.5";
    std::string dtcsCode = "023";
    std::string dtcsPolarity = "NN";
    std::string rxDtcsCode = "023";
    std::string crossMode = "Tone->Tone";
};
ToneColumns toneColumns(const model::ToneCode& rx, const model::ToneCode& tx);

}  // namespace qm310::interchange
