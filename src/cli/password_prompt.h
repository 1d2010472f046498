// The three passwords of a password change: asked for on the terminal without echo, or taken as
// three lines from standard input when that is no terminal. Never from the command line, where
// every user of the machine could read them.
#pragma once

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "i18n/message_catalog.h"

namespace qm310::cli {

struct PasswordEntry {
    std::string oldPassword;
    std::string newPassword;
    std::string confirmation;
};

// Reads the three entries from input; when it is a terminal, each after its prompt on prompts
// with echo off. Empty when the terminal could not be set up or the input broke off in the
// middle of an entry; a missing line at the end of input reads as empty.
std::optional<PasswordEntry> readPasswordEntry(std::FILE* input, std::ostream& prompts);

// The checks of the password dialog, whose boxes take at most 16 of the characters 0-9, A-Z,
// a-z and the period. Empty when the entry is fine; otherwise the problem.
struct PasswordProblem {
    std::optional<i18n::MessageId> message;  // the dialog's own message, where it has one
    std::string text;                        // this tool's text otherwise
};
std::optional<PasswordProblem> checkPasswordEntry(const PasswordEntry& entry);

inline constexpr std::size_t kMaxPasswordLength = 16;

}  // namespace qm310::cli
