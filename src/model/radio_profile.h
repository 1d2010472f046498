// The radio profile: everything the program reads from the radio, edits, keeps in a .DAT file and
// writes back. Plain data; a default-constructed profile holds the radio's start-up values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/frequency.h"
#include "model/tone_code.h"

namespace qm310::model {

inline constexpr int kChannelCount = 16;
inline constexpr int kTestFrequencyCount = 16;
inline constexpr int kDtmfMemoryCount = 8;

// A frequency field of the profile, or empty. A value read from a radio may hold the hex letters
// A-F where the radio's memory held non-decimal nibbles; they are kept so that the bytes go back
// to the radio unchanged.
using FrequencyValue = Frequency;

enum class Power : std::uint8_t { Low = 0, High = 1 };
enum class BusyLockout : std::uint8_t { Off = 0, Carrier = 1 };
enum class Bandwidth : std::uint8_t { Narrow = 0, Wide = 1 };
enum class ScanAdd : std::uint8_t { No = 0, Yes = 1 };

// One row of the channel table. An empty rxFrequency means an empty channel.
struct ChannelRecord {
    FrequencyValue rxFrequency;
    ToneCode rxTone;
    FrequencyValue txFrequency;
    ToneCode txTone;
    std::optional<Power> power;
    std::optional<BusyLockout> busyLockout;
    std::optional<Bandwidth> bandwidth;
    std::optional<ScanAdd> scanAdd;

    bool isEmpty() const { return rxFrequency.isEmpty(); }
    bool operator==(const ChannelRecord&) const = default;
};

// The positions that each list column of a channel last took from its list; they preselect the
// list editors and re-render the list cells in the other language.
struct ListPositions {
    std::int16_t rxTone = 0;
    std::int16_t txTone = 0;
    std::int16_t power = 0;
    std::int16_t busyLockout = 0;
    std::int16_t bandwidth = 0;
    std::int16_t scanAdd = 0;
    bool operator==(const ListPositions&) const = default;
};
using ListPositionTable = std::array<ListPositions, kChannelCount>;

struct FunctionSettings {
    int voicePrompt = 1;          // 0 off, 1 Chinese, 2 English
    int txTimeout = 11;           // (value + 1) x 15 s; -1 when no entry is selected
    int txTimeoutPreAlert = 0;    // 0 off, 1..10 s
    int squelchLevel = 4;         // 0..9
    int batterySave = 1;          // 0 off, 1 on
    int beep = 1;                 // 0 off, 1 on
    int cancelOperation = 0;      // check box
    int voxInhibitOnReceive = 0;  // check box
    int voxEnable = 0;            // 0 off, 1 on
    int voxGain = 0;              // 0 off, 1..10
    int voxDelay = 0;             // 0.3, 0.5, 1, 1.5, 2, 3 s
    bool operator==(const FunctionSettings&) const = default;
};

struct DtmfSettings {
    int dtmfRate = 0;           // 6, 8, 10, 15 digits per second
    int firstDigitTime = 1;     // off, 100, 500, 1000 ms
    int firstDigitDelayMs = 0;  // milliseconds, held by the radio in 10 ms units
    int starHashTone = 1;       // off, 100, 500, 1000 ms
    int dKeySetting = 1;        // 0 D code, 1..16 s
    int dtmfSidetone = 1;       // 0 off, 1 on
    int groupCallCode = 0;      // 0 off, 1..6 = * # A B C D
    int autoResetTimer = 0;     // 0 off, 1..15 s
    bool operator==(const DtmfSettings&) const = default;
};

struct OptionalFunctions {
    int pttIdMode = 1;        // 0 start, 1 end, 2 both
    int duplicateEnable = 1;  // 0 off, 1 on
    int voxToneEnable = 1;    // 0 off, 1 on
    int priorityMode = 0;     // 0 none, 1 fixed, 2 selected
    int priorityChannel = 1;  // channel number 1..16
    int revertTimeA = 1;      // list position 0..91, 0 = empty
    int revertTimeB = 1;
    int returnChannel = 1;          // 0..3
    std::string scanRxResumeDelay;  // the text as typed, read as whole seconds
    std::string scanTxResumeDelay;
    std::string idCode;         // up to 10 characters
    std::string botCode = "1";  // up to 16 characters
    std::string eotCode = "2";
    DtmfSettings dtmfSettings;
    std::array<std::string, kDtmfMemoryCount> dtmfMemories{"1", "2", "3", "4", "5", "6", "7", "8"};
    bool operator==(const OptionalFunctions&) const = default;
};

struct KeyAssignments {
    int pf1Function = 10;  // position in the key-function list, 0..11
    int pf2Function = 0;
    bool operator==(const KeyAssignments&) const = default;
};

struct EmbeddedInfo {
    std::string line1;  // up to 32 characters
    std::string line2;
    bool operator==(const EmbeddedInfo&) const = default;
};

struct PowerCalibration {
    int highPowerLevel = 208;  // 0..255
    int lowPowerLevel = 92;
    bool operator==(const PowerCalibration&) const = default;
};

struct TestFrequencyPair {
    FrequencyValue rxFrequency;
    FrequencyValue txFrequency;
    bool operator==(const TestFrequencyPair&) const = default;
};
using TestFrequencyTable = std::array<TestFrequencyPair, kTestFrequencyCount>;

// Text fields are UTF-8. The radio keeps one byte per character position, so only characters
// U+0000..U+00FE can be stored as they are (see the text codec).
struct RadioProfile {
    int band = 0;  // position in the band table
    std::string commPassword;
    std::array<ChannelRecord, kChannelCount> channels{};
    ListPositionTable listPositions{};
    FunctionSettings functionSettings;
    OptionalFunctions optionalFunctions;
    KeyAssignments keyAssignments;
    EmbeddedInfo embeddedInfo;
    PowerCalibration powerCalibration;
    TestFrequencyTable testFrequencies{};
    bool operator==(const RadioProfile&) const = default;
};

}  // namespace qm310::model
