// The message catalogue: every message, status text and prompt of the program in Chinese and
// English, looked up by id. The texts themselves live in one table in message_catalog.cpp.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace qm310::i18n {

// One id per text. New texts are appended before Count and get their row in the table.
enum class MessageId {
    CommunicatingStatus,  // blinking status while a session runs
    ReadSuccess,          // status after a complete read
    WriteSuccess,         // status after a complete write
    CommunicationError,   // the radio did not answer in time, or answered nonsense
    PortNotOpen,          // a read, write or password change was asked for with no open port
    PasswordIncorrect,    // the radio's password differs from the one the user typed
    PasswordChanged,      // status after the radio took the new password
    FrequencyOutOfBand,   // a typed channel frequency lies outside the selected band
    Count
};

struct MessageText {
    MessageId id;
    std::string_view chinese;
    std::string_view english;
};

// The text for the language mode: 0 is Chinese, every other value English.
std::string_view messageText(MessageId id, int languageMode);

// Every row of the catalogue in id order, for front ends and checks that walk them all.
std::span<const MessageText> messageCatalog();

}  // namespace qm310::i18n
