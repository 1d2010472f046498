#include "model/image_layout.h"

#include <algorithm>
#include <array>

#include "model/codecs.h"
#include "model/memory_image.h"
#include "model/value_tables.h"

namespace qm310::model {

namespace {

using Out = std::span<std::uint8_t>;
using In = std::span<const std::uint8_t>;
using R = ChannelRecordLayout;

// A profile field reached through a chain of member pointers, e.g.
// fieldOf<&RadioProfile::functionSettings, &FunctionSettings::beep>(profile).
template <auto... Path, typename P>
constexpr auto& fieldOf(P& profile) {
    return (profile.*....*Path);
}

std::uint8_t clampByte(long long v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0LL, 255LL));
}

// --- generic field codecs ------------------------------------------------------------------------

template <std::uint8_t Value>
void fill(const RadioProfile&, Out out) {
    std::fill(out.begin(), out.end(), Value);
}

// A run of fixed characters ("GT862", "BKDN614", the tag, the F8 FF pair).
template <const std::string_view& Bytes>
void constantBytes(const RadioProfile&, Out out) {
    std::copy(Bytes.begin(), Bytes.end(), out.begin());
}

// An option byte: the stored integer plus Offset; the decoder takes bytes Lo..Hi only.
template <int Lo, int Hi, int Offset, auto... Path>
void encodeOption(const RadioProfile& p, Out out) {
    out[0] = clampByte(static_cast<long long>(fieldOf<Path...>(p)) - Offset);
}
template <int Lo, int Hi, int Offset, auto... Path>
void decodeOption(In in, RadioProfile& p) {
    if (in[0] >= Lo && in[0] <= Hi) {
        fieldOf<Path...>(p) = in[0] + Offset;
    }
}
template <int Lo, int Hi, int Offset, auto... Path>
constexpr ImageField optionField(std::string_view name, std::uint16_t address) {
    return {name, address, 1, &encodeOption<Lo, Hi, Offset, Path...>,
            &decodeOption<Lo, Hi, Offset, Path...>};
}
// The common case: positions 0 .. Range-1.
template <int Range, auto... Path>
constexpr ImageField option(std::string_view name, std::uint16_t address) {
    return optionField<0, Range - 1, 0, Path...>(name, address);
}

// Revert times: position 0 ("empty") is held as 0xFF, which the decoder does not take back.
template <auto... Path>
void encodeRevertTime(const RadioProfile& p, Out out) {
    const int v = fieldOf<Path...>(p);
    out[0] = v == 0 ? std::uint8_t{0xFF} : clampByte(v);
}

template <auto... Path>
void encodeText(const RadioProfile& p, Out out) {
    model::encodeText(fieldOf<Path...>(p), out);
}
template <auto... Path>
void decodeText(In in, RadioProfile& p) {
    fieldOf<Path...>(p) = model::decodeText(in);
}
template <auto... Path>
constexpr ImageField textField(std::string_view name, std::uint16_t address, std::uint16_t width) {
    return {name, address, width, &encodeText<Path...>, &decodeText<Path...>};
}

// Scan resume delays: the typed text read as whole seconds, 16 bits low byte first.
template <auto... Path>
void encodeDelay(const RadioProfile& p, Out out) {
    const auto v = static_cast<std::uint16_t>(
        std::clamp(readStoredNumber(fieldOf<Path...>(p)), 0LL, 0xFFFFLL));
    out[0] = static_cast<std::uint8_t>(v & 0xFF);
    out[1] = static_cast<std::uint8_t>(v >> 8);
}
template <auto... Path>
void decodeDelay(In in, RadioProfile& p) {
    const int v = in[0] | (in[1] << 8);
    if (v < 301) {
        fieldOf<Path...>(p) = std::to_string(v);
    }
}

// --- fields with their own rules
// -------------------------------------------------------------------

constexpr auto kDtmf = &RadioProfile::optionalFunctions;
constexpr auto kDtmfSettings = &OptionalFunctions::dtmfSettings;

void encodeFirstDigitDelay(const RadioProfile& p, Out out) {
    out[0] = clampByte(p.optionalFunctions.dtmfSettings.firstDigitDelayMs / 10);
}
void decodeFirstDigitDelay(In in, RadioProfile& p) {
    if (in[0] >= 10 && in[0] <= 100) {
        p.optionalFunctions.dtmfSettings.firstDigitDelayMs = 10 * in[0];
    }
}

// Group call: 0 is 0x00, a code 1..9 is its digit character.
void encodeGroupCall(const RadioProfile& p, Out out) {
    const int v = std::clamp(p.optionalFunctions.dtmfSettings.groupCallCode, 0, 9);
    out[0] = v == 0 ? std::uint8_t{0x00} : static_cast<std::uint8_t>('0' + v);
}
void decodeGroupCall(In in, RadioProfile& p) {
    int& field = p.optionalFunctions.dtmfSettings.groupCallCode;
    if (in[0] == 0x00 || in[0] == 0xFF) {
        field = 0;
    } else if (in[0] >= '0' && in[0] <= '9') {
        field = in[0] - '0';
    }
}

void encodeDuplicate(const RadioProfile& p, Out out) {
    out[0] = p.optionalFunctions.duplicateEnable == 1 ? 0xFF : 0xFE;
}
void decodeDuplicate(In in, RadioProfile& p) {
    p.optionalFunctions.duplicateEnable = in[0] & 1;
}

template <int PowerCalibration::*Level>
void encodeLevel(const RadioProfile& p, Out out) {
    out[0] = clampByte(p.powerCalibration.*Level);
}
template <int PowerCalibration::*Level>
void decodeLevel(In in, RadioProfile& p) {
    p.powerCalibration.*Level = in[0];
}

void encodeBand(const RadioProfile& p, Out out) {
    out[0] = *bandCode(std::clamp(p.band, 0, kBandCount - 1));
}
void decodeBand(In in, RadioProfile& p) {
    if (const auto position = bandPosition(in[0])) {
        p.band = *position;
    }
}

void encodePassword(const RadioProfile& p, Out out) {
    model::encodeText(trimSpaces(p.commPassword), out);
}

template <int Memory>
void encodeDtmfMemory(const RadioProfile& p, Out out) {
    model::encodeText(p.optionalFunctions.dtmfMemories[Memory], out, DigitRule::DtmfZero);
}
template <int Memory>
void decodeDtmfMemory(In in, RadioProfile& p) {
    p.optionalFunctions.dtmfMemories[Memory] = model::decodeText(in, DigitRule::DtmfZero);
}

template <int Row>
void encodeTestPair(const RadioProfile& p, Out out) {
    encodeFrequency(p.testFrequencies[Row].rxFrequency, out.subspan<0, 4>());
    encodeFrequency(p.testFrequencies[Row].txFrequency, out.subspan<4, 4>());
}
template <int Row>
void decodeTestPair(In in, RadioProfile& p) {
    p.testFrequencies[Row].rxFrequency = decodeFrequency(in.subspan<0, 4>());
    p.testFrequencies[Row].txFrequency = decodeFrequency(in.subspan<4, 4>());
}

// --- channels ---------------------------------------------------------------------------------

void encodeWord(std::uint16_t word, Out out) {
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
    out[R::kPowerBandwidth] = static_cast<std::uint8_t>(
        0xC0 | (c.power == Power::Low ? 0 : 0x20) | (c.bandwidth == Bandwidth::Narrow ? 0 : 0x10));
    out[R::kConstant] = 0xFC;
    out[R::kConstant + 1] = 0xFF;
}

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
    if (c.rxFrequency.empty()) {
        c = ChannelRecord{};
        return;
    }
    c.txFrequency = decodeFrequency(in.subspan<R::kTxFrequency, 4>());
    auto word = [&](std::size_t at) {
        return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
    };
    decodeToneCell(word(R::kRxTone), true, c.rxTone, positions.rxTone);
    decodeToneCell(word(R::kTxTone), !c.txFrequency.empty(), c.txTone, positions.txTone);
    const bool carrier = (in[R::kBusyLockout] & 0x08) != 0;
    const bool wide = (in[R::kPowerBandwidth] & 0x10) != 0;
    const bool high = (in[R::kPowerBandwidth] & 0x20) != 0;
    c.busyLockout = carrier ? BusyLockout::Carrier : BusyLockout::Off;
    c.bandwidth = wide ? Bandwidth::Wide : Bandwidth::Narrow;
    c.power = high ? Power::High : Power::Low;
    positions.busyLockout = carrier ? 1 : 0;
    positions.bandwidth = wide ? 1 : 0;
    positions.power = high ? 1 : 0;
}

// Scan bitmap: bit n-1 of the first byte is channel n (1..8), of the second byte channel n+8.
void encodeScanBitmap(const RadioProfile& p, Out out) {
    out[0] = out[1] = 0;
    for (int n = 0; n < kChannelCount; ++n) {
        if (p.channels[static_cast<std::size_t>(n)].scanAdd == ScanAdd::Yes) {
            out[static_cast<std::size_t>(n / 8)] |= static_cast<std::uint8_t>(1U << (n % 8));
        }
    }
}
void decodeScanBitmap(In in, RadioProfile& p) {
    for (int n = 0; n < kChannelCount; ++n) {
        ChannelRecord& c = p.channels[static_cast<std::size_t>(n)];
        if (c.isEmpty()) {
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
constexpr std::string_view kTag = "28174039";
constexpr std::string_view kBandTrailer = "\xF8\xFF";
constexpr std::string_view kZero{"\0", 1};

template <int Channel>
constexpr ImageField channelField(std::string_view name) {
    return {name, static_cast<std::uint16_t>(ImageAddress + R::kSize * Channel), R::kSize,
            &encodeChannel<Channel>, &decodeChannel<Channel>};
}
template <int Memory>
constexpr ImageField dtmfMemoryField(std::string_view name) {
    return {name, static_cast<std::uint16_t>(0x0200 + 16 * Memory), 16, &encodeDtmfMemory<Memory>,
            &decodeDtmfMemory<Memory>};
}
template <int Row>
constexpr ImageField testPairField(std::string_view name) {
    return {name, static_cast<std::uint16_t>(0x0280 + 8 * Row), 8, &encodeTestPair<Row>,
            &decodeTestPair<Row>};
}
constexpr ImageField fillField(std::uint16_t address, std::uint16_t width) {
    return {"fill", address, width, &fill<0xFF>, nullptr};
}

using OF = OptionalFunctions;
using FS = FunctionSettings;
using DS = DtmfSettings;
constexpr auto kOpt = &RadioProfile::optionalFunctions;
constexpr auto kFun = &RadioProfile::functionSettings;
constexpr auto kKeys = &RadioProfile::keyAssignments;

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
    option<4, kDtmf, kDtmfSettings, &DS::dtmfRate>("dtmfRate", 0x0110),
    option<4, kDtmf, kDtmfSettings, &DS::firstDigitTime>("firstDigitTime", 0x0111),
    ImageField{"firstDigitDelayMs", 0x0112, 1, &encodeFirstDigitDelay, &decodeFirstDigitDelay},
    option<4, kDtmf, kDtmfSettings, &DS::starHashTone>("starHashTone", 0x0113),
    option<17, kDtmf, kDtmfSettings, &DS::dKeySetting>("dKeySetting", 0x0114),
    option<2, kDtmf, kDtmfSettings, &DS::dtmfSidetone>("dtmfSidetone", 0x0115),
    ImageField{"groupCallCode", 0x0116, 1, &encodeGroupCall, &decodeGroupCall},
    option<16, kDtmf, kDtmfSettings, &DS::autoResetTimer>("autoResetTimer", 0x0117),
    fillField(0x0118, 5),
    option<12, kKeys, &KeyAssignments::pf1Function>("pf1Function", 0x011D),
    option<12, kKeys, &KeyAssignments::pf2Function>("pf2Function", 0x011E),
    fillField(0x011F, 1),
    textField<kOpt, &OF::idCode>("idCode", 0x0120, 10),
    fillField(0x012A, 5),
    option<3, kFun, &FS::voicePrompt>("voicePrompt", 0x012F),
    optionField<0, 40, -1, kFun, &FS::txTimeout>("txTimeout", 0x0130),
    option<11, kFun, &FS::txTimeoutPreAlert>("txTimeoutPreAlert", 0x0131),
    option<3, kOpt, &OF::pttIdMode>("pttIdMode", 0x0132),
    ImageField{"constant", 0x0133, 1, &constantBytes<kZero>, nullptr},
    option<10, kFun, &FS::squelchLevel>("squelchLevel", 0x0134),
    option<2, kFun, &FS::batterySave>("batterySave", 0x0135),
    option<2, kFun, &FS::beep>("beep", 0x0136),
    option<2, kFun, &FS::cancelOperation>("cancelOperation", 0x0137),
    option<2, kFun, &FS::voxInhibitOnReceive>("voxInhibitOnReceive", 0x0138),
    option<2, kFun, &FS::voxEnable>("voxEnable", 0x0139),
    option<11, kFun, &FS::voxGain>("voxGain", 0x013A),
    option<6, kFun, &FS::voxDelay>("voxDelay", 0x013B),
    option<2, kOpt, &OF::voxToneEnable>("voxToneEnable", 0x013C),
    fillField(0x013D, 1),
    ImageField{"duplicateEnable", 0x013E, 1, &encodeDuplicate, &decodeDuplicate},
    fillField(0x013F, 1),
    textField<kOpt, &OF::botCode>("botCode", 0x0140, 16),
    textField<kOpt, &OF::eotCode>("eotCode", 0x0150, 16),
    option<3, kOpt, &OF::priorityMode>("priorityMode", 0x0160),
    optionField<1, 16, 0, kOpt, &OF::priorityChannel>("priorityChannel", 0x0161),
    ImageField{"revertTimeA", 0x0162, 1, &encodeRevertTime<kOpt, &OF::revertTimeA>,
               &decodeOption<0, 91, 0, kOpt, &OF::revertTimeA>},
    ImageField{"revertTimeB", 0x0163, 1, &encodeRevertTime<kOpt, &OF::revertTimeB>,
               &decodeOption<0, 91, 0, kOpt, &OF::revertTimeB>},
    option<4, kOpt, &OF::returnChannel>("returnChannel", 0x0164),
    ImageField{"scanRxResumeDelay", 0x0165, 2, &encodeDelay<kOpt, &OF::scanRxResumeDelay>,
               &decodeDelay<kOpt, &OF::scanRxResumeDelay>},
    ImageField{"scanTxResumeDelay", 0x0167, 2, &encodeDelay<kOpt, &OF::scanTxResumeDelay>,
               &decodeDelay<kOpt, &OF::scanTxResumeDelay>},
    fillField(0x0169, 21),
    ImageField{"scanAdd", 0x017E, 2, &encodeScanBitmap, &decodeScanBitmap},
    fillField(0x0180, 3),
    ImageField{"highPowerLevel", 0x0183, 1, &encodeLevel<&PowerCalibration::highPowerLevel>,
               &decodeLevel<&PowerCalibration::highPowerLevel>},
    fillField(0x0184, 4),
    ImageField{"lowPowerLevel", 0x0188, 1, &encodeLevel<&PowerCalibration::lowPowerLevel>,
               &decodeLevel<&PowerCalibration::lowPowerLevel>},
    fillField(0x0189, 7),
    fillField(0x0190, 32),
    fillField(0x01B0, 8),
    ImageField{"model", 0x01B8, 5, &constantBytes<kModelGt862>, nullptr},
    ImageField{"band", 0x01BD, 1, &encodeBand, &decodeBand},
    ImageField{"constant", 0x01BE, 2, &constantBytes<kBandTrailer>, nullptr},
    ImageField{"commPassword", 0x01C0, 16, &encodePassword,
               &decodeText<&RadioProfile::commPassword>},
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
    textField<&RadioProfile::embeddedInfo, &EmbeddedInfo::line1>("line1", 0x0300, 32),
    textField<&RadioProfile::embeddedInfo, &EmbeddedInfo::line2>("line2", 0x0320, 32),
    ImageField{"model", 0x0340, 7, &constantBytes<kModelBkdn614>, nullptr},
    fillField(0x0347, 5),
    ImageField{"band", 0x034C, 1, &encodeBand, nullptr},
    fillField(0x034D, 3),
    ImageField{"tag", 0x0350, 8, &constantBytes<kTag>, nullptr},
    ImageField{"fill", 0x0358, 8, &fill<0x88>, nullptr},
};

// Fields follow each other without gap or overlap from the first image address to the last. (The
// function pointers are checked by the tests: some compilers cannot compare them at compile time
// under the sanitizers.)
template <std::size_t N>
constexpr bool coversImage(const std::array<ImageField, N>& layout) {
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
    return address == ImageAddress + kImageSize;
}
// The written ranges follow each other in address order, each whole blocks from a field's start
// to a field's end, inside the image.
template <std::size_t N>
constexpr bool rangesFitLayout(const std::array<ImageField, N>& layout) {
    std::size_t previousEnd = ImageAddress;
    for (const WrittenRange& range : kWrittenRanges) {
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
    return kLayout;
}

std::vector<std::uint16_t> writtenBlocks(bool service) {
    std::vector<std::uint16_t> blocks;
    for (const WrittenRange& range : kWrittenRanges) {
        for (int address = range.address; isWritten(range, service) && address < range.end;
             address += kWrittenBlockSize) {
            blocks.push_back(static_cast<std::uint16_t>(address));
        }
    }
    return blocks;
}

const ImageField* imageFieldAt(std::uint16_t address) {
    for (const ImageField& f : kLayout) {
        if (address >= f.address && address < f.address + f.width) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace qm310::model
