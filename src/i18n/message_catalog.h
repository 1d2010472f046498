// The message catalogue: every message, status text and prompt of the program in Chinese and
// English, looked up by id. The texts themselves live in one table in message_catalog.cpp.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "i18n/language_mode.h"

namespace qm310::i18n {

// One id per text. New texts are appended before Count and get their row in the table.
enum class MessageId {
    CommunicatingStatus,   // blinking status while a session runs
    ReadSuccess,           // status after a complete read
    WriteSuccess,          // status after a complete write
    CommunicationError,    // the radio did not answer in time, or answered nonsense
    PortNotOpen,           // a read, write or password change was asked for with no open port
    PasswordIncorrect,     // the radio's password differs from the one the user typed
    PasswordChanged,       // status after the radio took the new password
    FrequencyOutOfBand,    // a typed channel frequency lies outside the selected band
    BandChangeTitle,       // title of the question before a band change empties the channels
    BandChangeQuestion,    // that question
    NewProfileTitle,       // title of the warning before New empties the channels
    NewProfileWarning,     // that warning
    WrongFileType,         // an opened file is no profile file
    OverwriteQuestion,     // the chosen file exists already: replace it?
    FileReadFailed,        // a profile file could not be read; the file and the reason follow
    FileSaveFailed,        // a profile file could not be written; the file and the reason follow
    PasswordEmpty,         // the old or the new password was left empty
    PasswordMismatch,      // the confirmation differs from the new password
    FixedNeedsChannel,     // priority "Fixed" chosen while every channel is empty
    FixedNeedsTitle,       // title of that message
    EmptyChannelChosen,    // an empty channel chosen as the fixed priority channel
    TestFrequencyTooHigh,  // a test frequency of 1000 MHz or more; %1 is the row, 01 to 16
    PortNoDevice,          // port dialog tooltip: no device stands behind the slot
    PortMissing,           // port dialog tooltip: the slot's device does not exist
    PortBusy,              // port dialog tooltip: another program holds the device
    PortNoPermission,      // port dialog tooltip: this user may not open the device
    PortGroupHint,         // how to join the device's group; %1 is the group
    PortOpenFailed,        // port dialog tooltip: any other refusal; the system's reason follows
    Count
};

struct MessageText {
    MessageId id;
    std::string_view chinese;
    std::string_view english;
};

// The text in the language; empty for an id outside the catalogue.
std::string_view messageText(MessageId id, Language language);

// Every row of the catalogue in id order, for front ends and checks that walk them all.
std::span<const MessageText> messageCatalog();

}  // namespace qm310::i18n
