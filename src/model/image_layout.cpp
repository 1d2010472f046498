/*
 * Maps a radio profile to the bytes of the memory image and back through one table, kLayout, whose
 * entries pair an address range with an encoder and, where the bytes carry a value to read, a
 * decoder. The function templates take the setting, channel or row as a template argument, so each
 * table entry can hold plain function pointers without further state. Entries depend on each other
 * in one place: the scan bitmap is decoded against channels that must already be decoded.
 * Compile-time checks tie the table to the image size and to the written ranges, which the lookup
 * functions at the end rely on.
 */
#include "model/image_layout.h"

#include <algorithm>
#include <array>

#include "model/codecs.h"
#include "model/decimal_number.h"
#include "model/memory_image.h"
#include "model/setting_table.h"
#include "model/value_tables.h"

namespace qm310::model {

namespace {

using Out = std::span<std::uint8_t>;
using In = std::span<const std::uint8_t>;
using R = ChannelRecordLayout;

// Limits a value to what a byte holds instead of letting the cast wrap: 300 becomes 255, not 44,
// and a negative value becomes 0.
std::uint8_t clampByte(long long v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0LL, 255LL));
}

// --- generic field codecs ------------------------------------------------------------------------
// A setting's field is named after its row of the setting table, and takes its range from there.

template <std::uint8_t Value>
void fill(const RadioProfile&, Out out) {
    std::fill(out.begin(), out.end(), Value);
}

// A run of fixed characters ("GT862", "BKDN614", the tag, the F8 FF pair).
template <const std::string_view& Bytes>
void constantBytes(const RadioProfile&, Out out) {
    // Copies the whole constant whatever the width of out, so the width in the table entry must
    // equal the length of the text.
    std::copy(Bytes.begin(), Bytes.end(), out.begin());
}

template <auto Member>
constexpr ImageField settingField(std::uint16_t address, std::uint16_t width,
                                  ImageField::EncodeFn encode, ImageField::DecodeFn decode) {
    return {settingOf<Member>().name, address, width, encode, decode};
}

// An option byte: the stored integer plus Shift; the decoder takes back the bytes that give a
// value of the domain.
template <auto Member, int Shift>
void encodeOption(const RadioProfile& p, Out out) {
    // The sum is made in long long and then limited. With Shift 1 a stored 4 gives byte 5, and a
    // stored -1 gives byte 0.
    out[0] = clampByte(static_cast<long long>(settingOf<Member>().integerIn(p)) + Shift);
}
template <auto Member, int Shift>
void decodeOption(In in, RadioProfile& p) {
    constexpr const SettingDomain& domain = domainOf<Member>();
    // The range is moved by Shift as well, because it is compared with the raw byte. A byte
    // outside it leaves the profile's value as it was, so what the profile held before decoding
    // matters.
    if (in[0] >= domain.lowest + Shift && in[0] <= domain.highest + Shift) {
        settingOf<Member>().integerAt(p) = in[0] - Shift;
    }
}
// The common case: the byte is the value.
template <auto Member, int Shift = 0>
constexpr ImageField option(std::uint16_t address) {
    return settingField<Member>(address, 1, &encodeOption<Member, Shift>,
                                &decodeOption<Member, Shift>);
}

// A byte that holds the value divided by Scale.
template <auto Member, int Scale>
void encodeScaled(const RadioProfile& p, Out out) {
    // The division drops the remainder: with Scale 10 a stored 105 gives byte 10, which reads back
    // as 100.
    out[0] = clampByte(settingOf<Member>().integerIn(p) / Scale);
}
template <auto Member, int Scale>
void decodeScaled(In in, RadioProfile& p) {
    constexpr const SettingDomain& domain = domainOf<Member>();
    // The limits are divided by Scale too, as the byte counts steps of Scale. A byte outside them
    // changes nothing in the profile.
    if (in[0] >= domain.lowest / Scale && in[0] <= domain.highest / Scale) {
        settingOf<Member>().integerAt(p) = Scale * in[0];
    }
}

// Revert times: position 0 ("empty") is held as 0xFF, which the decoder does not take back.
template <auto Member>
void encodeRevertTime(const RadioProfile& p, Out out) {
    const int v = settingOf<Member>().integerIn(p);
    // Only position 0 gets the special byte; other positions are stored as they are, so position 3
    // is byte 3.
    out[0] = v == 0 ? std::uint8_t{0xFF} : clampByte(v);
}
template <auto Member>
constexpr ImageField revertTimeField(std::uint16_t address) {
    return settingField<Member>(address, 1, &encodeRevertTime<Member>, &decodeOption<Member, 0>);
}

// Texts take as many bytes as the setting has characters.
template <auto Member, DigitRule Rule = DigitRule::None>
void encodeText(const RadioProfile& p, Out out) {
    // The qualified name selects the codec from codecs.h; this template has the same name. The
    // codec fills all of out, with 0xFF after the end of the text, so no bytes of an older, longer
    // text remain.
    model::encodeText(settingOf<Member>().textIn(p, 0), out, Rule);
}
template <auto Member, DigitRule Rule = DigitRule::None>
void decodeText(In in, RadioProfile& p) {
    settingOf<Member>().textAt(p, 0) = model::decodeText(in, Rule);
}
template <auto Member>
constexpr std::uint16_t textWidth() {
    // Taking the width from the setting's domain keeps the two equal. If a domain length changes,
    // the neighbouring addresses in kLayout no longer meet and the build stops at the coverage
    // check.
    return static_cast<std::uint16_t>(domainOf<Member>().length);
}
template <auto Member>
constexpr ImageField textField(std::uint16_t address) {
    return settingField<Member>(address, textWidth<Member>(), &encodeText<Member>,
                                &decodeText<Member>);
}

// Scan resume delays: the typed text read as whole seconds, 16 bits low byte first.
template <auto Member>
void encodeDelay(const RadioProfile& p, Out out) {
    // The limit is applied before the cast to 16 bits, so "70000" is stored as 65535 and not as
    // 4464. A delay of 300 is 0x012C and goes out as 2C 01; "5.5" is rounded to 6 by
    // readStoredNumber.
    const auto v = static_cast<std::uint16_t>(
        std::clamp(readStoredNumber(settingOf<Member>().textIn(p, 0)), 0LL, 0xFFFFLL));
    out[0] = static_cast<std::uint8_t>(v & 0xFF);
    out[1] = static_cast<std::uint8_t>(v >> 8);
}
template <auto Member>
void decodeDelay(In in, RadioProfile& p) {
    const int v = in[0] | (in[1] << 8);
    // A word above the domain's highest value leaves the text alone, which also covers FF FF where
    // the domain ends below 65535. An accepted word replaces the text with its plain digits, so a
    // typed "5.5" comes back as "6".
    if (v <= domainOf<Member>().highest) {
        settingOf<Member>().textAt(p, 0) = std::to_string(v);
    }
}
template <auto Member>
constexpr ImageField delayField(std::uint16_t address) {
    return settingField<Member>(address, 2, &encodeDelay<Member>, &decodeDelay<Member>);
}

// --- fields with their own rules -----------------------------------------------------------------

using OF = OptionalFunctions;
using FS = FunctionSettings;
using DS = DtmfSettings;
using KA = KeyAssignments;
using PC = PowerCalibration;

// Group call: 0 is 0x00, a code 1..9 is its digit character.
void encodeGroupCall(const RadioProfile& p, Out out) {
    constexpr auto& code = settingOf<&DS::groupCallCode>();
    // The clamp keeps v a single position of the domain, so adding it to '0' gives a digit
    // character: 3 is stored as 0x33.
    const int v = std::clamp(code.integerIn(p), 0, code.domain.highest);
    out[0] = v == 0 ? std::uint8_t{0x00} : static_cast<std::uint8_t>('0' + v);
}
void decodeGroupCall(In in, RadioProfile& p) {
    constexpr auto& code = settingOf<&DS::groupCallCode>();
    // An erased byte, 0xFF, reads as code 0 just like 0x00. Any other byte that is not a digit of
    // the domain leaves the code unchanged.
    if (in[0] == 0x00 || in[0] == 0xFF) {
        code.integerAt(p) = 0;
    } else if (in[0] >= '0' && in[0] <= '0' + code.domain.highest) {
        code.integerAt(p) = in[0] - '0';
    }
}

// Bit 0 holds the setting; the other bits are set.
void encodeDuplicate(const RadioProfile& p, Out out) {
    // Exactly 1 sets the bit; any other stored integer is written as 0xFE.
    out[0] = settingOf<&OF::duplicateEnable>().integerIn(p) == 1 ? 0xFF : 0xFE;
}
void decodeDuplicate(In in, RadioProfile& p) {
    // There is no range test because one bit always gives 0 or 1; the upper seven bits are
    // ignored.
    settingOf<&OF::duplicateEnable>().integerAt(p) = in[0] & 1;
}

void encodeBand(const RadioProfile& p, Out out) {
    constexpr auto& band = settingOf<&RadioProfile::band>();
    // The position is clamped first because the result of bandCode is dereferenced directly; one
    // outside the domain is taken to its nearest end.
    out[0] = *bandCode(std::clamp(band.integerIn(p), 0, band.domain.highest));
}
void decodeBand(In in, RadioProfile& p) {
    // A code without a band position leaves the band that the profile already has.
    if (const auto position = bandPosition(in[0])) {
        settingOf<&RadioProfile::band>().integerAt(p) = *position;
    }
}

// The radio compares the password without leading and trailing spaces.
void encodePassword(const RadioProfile& p, Out out) {
    // Trimming comes before encoding, so the freed positions at the end become 0xFF rather than
    // spaces. The decoder takes the bytes as they are, so " ab " comes back as "ab".
    model::encodeText(trimSpaces(settingOf<&RadioProfile::commPassword>().textIn(p, 0)), out);
}

template <std::size_t Memory>
void encodeDtmfMemory(const RadioProfile& p, Out out) {
    // The digit rule must match the one in decodeDtmfMemory: "0" is written as 0x3A, and reading
    // it without the rule would give ":".
    model::encodeText(settingOf<&OF::dtmfMemories>().textIn(p, Memory), out, DigitRule::DtmfZero);
}
template <std::size_t Memory>
void decodeDtmfMemory(In in, RadioProfile& p) {
    settingOf<&OF::dtmfMemories>().textAt(p, Memory) = model::decodeText(in, DigitRule::DtmfZero);
}

template <int Row>
void encodeTestPair(const RadioProfile& p, Out out) {
    // A pair is eight bytes, receive frequency first. The subspan form with template arguments
    // yields spans of fixed size 4, which encodeFrequency requires; the dynamic form would not
    // convert implicitly.
    encodeFrequency(p.testFrequencies[Row].rxFrequency, out.subspan<0, 4>());
    encodeFrequency(p.testFrequencies[Row].txFrequency, out.subspan<4, 4>());
}
template <int Row>
void decodeTestPair(In in, RadioProfile& p) {
    // Unlike in a channel, the two halves are independent: an empty receive frequency does not
    // clear the transmit one.
    p.testFrequencies[Row].rxFrequency = decodeFrequency(in.subspan<0, 4>());
    p.testFrequencies[Row].txFrequency = decodeFrequency(in.subspan<4, 4>());
}

// --- channels ---------------------------------------------------------------------------------

void encodeWord(std::uint16_t word, Out out) {
    // Low byte first, the order that the word lambda in decodeChannel puts together again: 0x2813
    // goes out as 13 28.
    out[0] = static_cast<std::uint8_t>(word & 0xFF);
    out[1] = static_cast<std::uint8_t>(word >> 8);
}

template <int Channel>
void encodeChannel(const RadioProfile& p, Out out) {
    const ChannelRecord& c = p.channels[Channel];
    encodeFrequency(c.rxFrequency, out.subspan<R::kRxFrequency, 4>());
    encodeFrequency(c.txFrequency, out.subspan<R::kTxFrequency, 4>());
    encodeWord(encodeTone(c.rxTone), out.subspan(R::kRxTone, 2));
    encodeWord(encodeTone(c.txTone), out.subspan(R::kTxTone, 2));
    // Off is the first entry of each list; any other content, empty included, is the second.
    out[R::kBusyLockout] = c.busyLockout == BusyLockout::Off ? 0xF0 : 0xF8;
    // Bits 6 and 7 are set, bit 5 is high power and bit 4 is wide. Low and wide give 0xD0; only an
    // explicit Low or Narrow clears its bit, so a record with neither filled in gives 0xF0.
    out[R::kPowerBandwidth] = static_cast<std::uint8_t>(
        0xC0 | (c.power == Power::Low ? 0 : 0x20) | (c.bandwidth == Bandwidth::Narrow ? 0 : 0x10));
    out[R::kConstant] = 0xFC;
    out[R::kConstant + 1] = 0xFF;
}

// Sets the tone and the list position that goes with it. Off is position 0; a tone that is neither
// off nor in the list leaves the position as it was.
void decodeToneCell(std::uint16_t word, bool hasFrequency, ToneCode& cell, std::int16_t& position) {
    cell = decodeTone(word, hasFrequency);
    if (cell.isOff()) {
        position = 0;
    } else if (const auto listed = tonePosition(cell)) {
        // A tone of the list keeps its place, so its editor opens on it.
        position = static_cast<std::int16_t>(*listed);
    }
}

template <int Channel>
void decodeChannel(In in, RadioProfile& p) {
    ChannelRecord& c = p.channels[Channel];
    ListPositions& positions = p.listPositions[Channel];
    c.rxFrequency = decodeFrequency(in.subspan<R::kRxFrequency, 4>());
    // The receive frequency decides whether the channel exists. Without one the whole record is
    // reset and its other bytes are not looked at, even if they hold a transmit frequency or
    // tones; the list positions stay untouched.
    if (c.rxFrequency.isEmpty()) {
        c = ChannelRecord{};
        return;
    }
    c.txFrequency = decodeFrequency(in.subspan<R::kTxFrequency, 4>());
    auto word = [&](std::size_t at) {
        return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
    };
    // The receive side is known to have a frequency here, so its 0xFFFF means off. The transmit
    // side may have none, and then the same word means empty, which is why txFrequency must be
    // decoded first.
    decodeToneCell(word(R::kRxTone), true, c.rxTone, positions.rxTone);
    decodeToneCell(word(R::kTxTone), !c.txFrequency.isEmpty(), c.txTone, positions.txTone);
    // Bit 3 is what separates the 0xF0 and 0xF8 that encodeChannel writes. Only the deciding bits
    // are tested here and below, so other bits may have any value.
    const bool carrier = (in[R::kBusyLockout] & 0x08) != 0;
    const bool wide = (in[R::kPowerBandwidth] & 0x10) != 0;
    const bool high = (in[R::kPowerBandwidth] & 0x20) != 0;
    c.busyLockout = carrier ? BusyLockout::Carrier : BusyLockout::Off;
    c.bandwidth = wide ? Bandwidth::Wide : Bandwidth::Narrow;
    c.power = high ? Power::High : Power::Low;
    // The positions follow the lists' order, where Off, Narrow and Low come first, and must be set
    // together with the values so that both describe the same entry.
    positions.busyLockout = carrier ? 1 : 0;
    positions.bandwidth = wide ? 1 : 0;
    positions.power = high ? 1 : 0;
}

// Scan bitmap: bit n-1 of the first byte is channel n (1..8), of the second byte channel n+8.
void encodeScanBitmap(const RadioProfile& p, Out out) {
    // Both bytes are cleared first because the loop only adds bits. Channel 10 has n = 9, which is
    // bit 1 of the second byte, so on its own it gives 00 02.
    out[0] = out[1] = 0;
    for (int n = 0; n < kChannelCount; ++n) {
        if (p.channels[static_cast<std::size_t>(n)].scanAdd == ScanAdd::Yes) {
            out[static_cast<std::size_t>(n / 8)] |= static_cast<std::uint8_t>(1U << (n % 8));
        }
    }
}
// Has to run after the channels are decoded, as it asks each record whether it is empty; kLayout
// lists it behind them for that reason. Run earlier, it would judge by the profile's previous
// channels.
void decodeScanBitmap(In in, RadioProfile& p) {
    for (int n = 0; n < kChannelCount; ++n) {
        ChannelRecord& c = p.channels[static_cast<std::size_t>(n)];
        if (c.isEmpty()) {
            // An empty channel holds no answer at all rather than No, whatever its bit says.
            c.scanAdd.reset();
            continue;
        }
        const bool yes = (in[static_cast<std::size_t>(n / 8)] >> (n % 8)) & 1;
        c.scanAdd = yes ? ScanAdd::Yes : ScanAdd::No;
        p.listPositions[static_cast<std::size_t>(n)].scanAdd = yes ? 1 : 0;
    }
}

// --- the table -----------------------------------------------------------------------------------

constexpr std::string_view kModelGt862 = "GT862";
constexpr std::string_view kModelBkdn614 = "BKDN614";
// Like its neighbours, this needs static storage, as constantBytes takes the text by reference as
// a template argument.
constexpr std::string_view kTag = "28174039";
constexpr std::string_view kBandTrailer = "\xF8\xFF";
// The explicit length is needed: built from a plain literal, the view would end at the zero byte
// and be empty, and nothing would be written to the field.
constexpr std::string_view kZero{"\0", 1};

// Channel counts from 0 while the name passed in counts from 1. The index is a template argument
// because the encoder and decoder pointers have no parameter for it, so each channel gets its own
// pair of functions.
template <int Channel>
constexpr ImageField channelField(std::string_view name) {
    return {name, static_cast<std::uint16_t>(ImageAddress + R::kSize * Channel), R::kSize,
            &encodeChannel<Channel>, &decodeChannel<Channel>};
}
template <std::size_t Memory>
constexpr ImageField dtmfMemoryField(std::string_view name) {
    // The memories stand 16 bytes apart, Memory 7 at 0x0270. The setting's length must therefore
    // be 16 too, or the coverage check fails.
    return {name, static_cast<std::uint16_t>(0x0200 + 16 * Memory), textWidth<&OF::dtmfMemories>(),
            &encodeDtmfMemory<Memory>, &decodeDtmfMemory<Memory>};
}
template <int Row>
constexpr ImageField testPairField(std::string_view name) {
    // Row 15 starts at 0x02F8 and ends at 0x0300, where the first embedded text begins.
    return {name, static_cast<std::uint16_t>(0x0280 + 8 * Row), 8, &encodeTestPair<Row>,
            &decodeTestPair<Row>};
}
// Bytes without a profile value: they are encoded as 0xFF, and the null decoder means that nothing
// is read from them.
constexpr ImageField fillField(std::uint16_t address, std::uint16_t width) {
    return {"fill", address, width, &fill<0xFF>, nullptr};
}

// Entries stand in address order, and each address is the previous one plus its width: the fill at
// 0x0118 with width 5 leads to 0x011D. When a field grows or moves, the fill beside it has to
// change with it. Merging neighbouring fills removes a field start, which a written range may
// need. The band is written twice but read only at 0x01BD, since its second entry has no decoder.
constexpr std::array kLayout{
    channelField<0>("channels[1]"),
    channelField<1>("channels[2]"),
    channelField<2>("channels[3]"),
    channelField<3>("channels[4]"),
    channelField<4>("channels[5]"),
    channelField<5>("channels[6]"),
    channelField<6>("channels[7]"),
    channelField<7>("channels[8]"),
    channelField<8>("channels[9]"),
    channelField<9>("channels[10]"),
    channelField<10>("channels[11]"),
    channelField<11>("channels[12]"),
    channelField<12>("channels[13]"),
    channelField<13>("channels[14]"),
    channelField<14>("channels[15]"),
    channelField<15>("channels[16]"),
    option<&DS::dtmfRate>(0x0110),
    option<&DS::firstDigitTime>(0x0111),
    settingField<&DS::firstDigitDelayMs>(0x0112, 1, &encodeScaled<&DS::firstDigitDelayMs, 10>,
                                         &decodeScaled<&DS::firstDigitDelayMs, 10>),
    option<&DS::starHashTone>(0x0113),
    option<&DS::dKeySetting>(0x0114),
    option<&DS::dtmfSidetone>(0x0115),
    settingField<&DS::groupCallCode>(0x0116, 1, &encodeGroupCall, &decodeGroupCall),
    option<&DS::autoResetTimer>(0x0117),
    fillField(0x0118, 5),
    option<&KA::pf1Function>(0x011D),
    option<&KA::pf2Function>(0x011E),
    fillField(0x011F, 1),
    textField<&OF::idCode>(0x0120),
    fillField(0x012A, 5),
    option<&FS::voicePrompt>(0x012F),
    option<&FS::txTimeout, 1>(0x0130),  // 0 is "no entry selected"
    option<&FS::txTimeoutPreAlert>(0x0131),
    option<&OF::pttIdMode>(0x0132),
    ImageField{"constant", 0x0133, 1, &constantBytes<kZero>, nullptr},
    option<&FS::squelchLevel>(0x0134),
    option<&FS::batterySave>(0x0135),
    option<&FS::beep>(0x0136),
    option<&FS::cancelOperation>(0x0137),
    option<&FS::voxInhibitOnReceive>(0x0138),
    option<&FS::voxEnable>(0x0139),
    option<&FS::voxGain>(0x013A),
    option<&FS::voxDelay>(0x013B),
    option<&OF::voxToneEnable>(0x013C),
    fillField(0x013D, 1),
    settingField<&OF::duplicateEnable>(0x013E, 1, &encodeDuplicate, &decodeDuplicate),
    fillField(0x013F, 1),
    textField<&OF::botCode>(0x0140),
    textField<&OF::eotCode>(0x0150),
    option<&OF::priorityMode>(0x0160),
    option<&OF::priorityChannel>(0x0161),
    revertTimeField<&OF::revertTimeA>(0x0162),
    revertTimeField<&OF::revertTimeB>(0x0163),
    option<&OF::returnChannel>(0x0164),
    delayField<&OF::scanRxResumeDelay>(0x0165),
    delayField<&OF::scanTxResumeDelay>(0x0167),
    fillField(0x0169, 21),
    ImageField{"scanAdd", 0x017E, 2, &encodeScanBitmap, &decodeScanBitmap},
    fillField(0x0180, 3),
    option<&PC::highPowerLevel>(0x0183),
    fillField(0x0184, 4),
    option<&PC::lowPowerLevel>(0x0188),
    fillField(0x0189, 7),
    fillField(0x0190, 32),
    fillField(0x01B0, 8),
    ImageField{"model", 0x01B8, 5, &constantBytes<kModelGt862>, nullptr},
    settingField<&RadioProfile::band>(0x01BD, 1, &encodeBand, &decodeBand),
    ImageField{"constant", 0x01BE, 2, &constantBytes<kBandTrailer>, nullptr},
    settingField<&RadioProfile::commPassword>(0x01C0, textWidth<&RadioProfile::commPassword>(),
                                              &encodePassword,
                                              &decodeText<&RadioProfile::commPassword>),
    fillField(0x01D0, 48),
    dtmfMemoryField<0>("dtmfMemories[1]"),
    dtmfMemoryField<1>("dtmfMemories[2]"),
    dtmfMemoryField<2>("dtmfMemories[3]"),
    dtmfMemoryField<3>("dtmfMemories[4]"),
    dtmfMemoryField<4>("dtmfMemories[5]"),
    dtmfMemoryField<5>("dtmfMemories[6]"),
    dtmfMemoryField<6>("dtmfMemories[7]"),
    dtmfMemoryField<7>("dtmfMemories[8]"),
    testPairField<0>("testFrequencies[1]"),
    testPairField<1>("testFrequencies[2]"),
    testPairField<2>("testFrequencies[3]"),
    testPairField<3>("testFrequencies[4]"),
    testPairField<4>("testFrequencies[5]"),
    testPairField<5>("testFrequencies[6]"),
    testPairField<6>("testFrequencies[7]"),
    testPairField<7>("testFrequencies[8]"),
    testPairField<8>("testFrequencies[9]"),
    testPairField<9>("testFrequencies[10]"),
    testPairField<10>("testFrequencies[11]"),
    testPairField<11>("testFrequencies[12]"),
    testPairField<12>("testFrequencies[13]"),
    testPairField<13>("testFrequencies[14]"),
    testPairField<14>("testFrequencies[15]"),
    testPairField<15>("testFrequencies[16]"),
    textField<&EmbeddedInfo::line1>(0x0300),
    textField<&EmbeddedInfo::line2>(0x0320),
    ImageField{"model", 0x0340, 7, &constantBytes<kModelBkdn614>, nullptr},
    fillField(0x0347, 5),
    settingField<&RadioProfile::band>(0x034C, 1, &encodeBand, nullptr),
    fillField(0x034D, 3),
    ImageField{"tag", 0x0350, 8, &constantBytes<kTag>, nullptr},
    ImageField{"fill", 0x0358, 8, &fill<0x88>, nullptr},
};

// Fields follow each other without gap or overlap from the first image address to the last. (The
// function pointers are checked by the tests: some compilers cannot compare them at compile time
// under the sanitizers.)
template <std::size_t N>
constexpr bool coversImage(const std::array<ImageField, N>& layout) {
    // Walks the table with the next expected address, so one comparison finds a gap, an overlap or
    // a wrong order. A width of 0 is refused separately because such an entry would pass the
    // address test without covering a byte.
    std::size_t next = ImageAddress;
    for (const ImageField& f : layout) {
        if (f.address != next || f.width == 0) {
            return false;
        }
        next += f.width;
    }
    return next == ImageAddress + kImageSize;
}
static_assert(coversImage(kLayout), "the image layout must name every byte exactly once");

template <std::size_t N>
constexpr bool startsField(const std::array<ImageField, N>& layout, std::size_t address) {
    for (const ImageField& f : layout) {
        if (f.address == address) {
            return true;
        }
    }
    // The end of the image counts as a start, so that a range may finish with the last field.
    return address == ImageAddress + kImageSize;
}
// The written ranges follow each other in address order, each whole blocks from a field's start
// to a field's end, inside the image.
template <std::size_t N>
constexpr bool rangesFitLayout(const std::array<ImageField, N>& layout) {
    std::size_t previousEnd = ImageAddress;
    for (const WrittenRange& range : kWrittenRanges) {
        // Ranges may touch but not overlap, and none is empty. Block boundaries are counted from
        // ImageAddress, not from 0. The end is exclusive, so it has to be the start of the
        // following field; otherwise a write would stop in the middle of one.
        if (range.address < previousEnd || range.end <= range.address ||
            (range.address - ImageAddress) % kWrittenBlockSize != 0 ||
            (range.end - range.address) % kWrittenBlockSize != 0 ||
            !startsField(layout, range.address) || !startsField(layout, range.end)) {
            return false;
        }
        previousEnd = range.end;
    }
    return true;
}
static_assert(rangesFitLayout(kLayout), "the written ranges must be whole fields and blocks");

}  // namespace

std::span<const ImageField> imageLayout() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return kLayout;
}

std::vector<std::uint16_t> writtenBlocks(bool service) {
    std::vector<std::uint16_t> blocks;
    for (const WrittenRange& range : kWrittenRanges) {
        // A range that isWritten refuses for this service value adds no blocks. The others give
        // one start address per block, in ascending order; rangesFitLayout guarantees that the
        // last block ends exactly at range.end.
        for (int address = range.address; isWritten(range, service) && address < range.end;
             address += kWrittenBlockSize) {
            blocks.push_back(static_cast<std::uint16_t>(address));
        }
    }
    return blocks;
}

// Finds the field that covers an address, not only one that starts there: 0x0119 gives the fill at
// 0x0118. As the table has no gaps, null means that the address is outside the image.
const ImageField* imageFieldAt(std::uint16_t address) {
    for (const ImageField& f : kLayout) {
        if (address >= f.address && address < f.address + f.width) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace qm310::model
