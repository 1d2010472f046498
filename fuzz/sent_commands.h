// The commands a fuzzed session sends, each checked as it goes out against the job: the
// handshake first, continues only in the handshake, the listed blocks in their order with the
// image's bytes, the password block only after the radio's own was found right, the end command.
// Part of the session fuzz target (session_checker.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "link/programming_session.h"
#include "model/codecs.h"
#include "model/image_layout.h"
#include "model/memory_image.h"

namespace qm310::fuzz {

using Bytes = std::vector<std::uint8_t>;

enum class Kind { Read, Write, ServiceWrite, Password };

inline constexpr std::string_view kRadioPassword = "1234";

// However the radio answers, a session sends no more than its handshake, the continues of the
// lone acknowledgements, the acknowledgement of the identification, the commands of its data
// phase (a read has the most: a request and an acknowledgement for each of its 16 blocks) and
// the end command.
inline constexpr std::size_t kDataCommands = 2 * 16 + 1;
inline constexpr std::size_t kMaxCommands =
    1 + link::ProgrammingSession::kMaxLoneAcknowledgements + 1 + kDataCommands + 1;

// A pattern in which every byte differs from its neighbours, so a block taken from the wrong
// offset shows; the password block holds the radio's password.
inline model::MemoryImage patternImage() {
    model::MemoryImage image(model::kImageSize);
    for (std::size_t k = 0; k < image.size(); ++k) {
        image[k] = static_cast<std::uint8_t>(k * 7 + k / 251);
    }
    const std::size_t passwordOffset = 0x01C0 - model::ImageAddress;
    std::fill_n(image.begin() + passwordOffset, 16, 0xFF);
    std::copy(kRadioPassword.begin(), kRadioPassword.end(), image.begin() + passwordOffset);
    return image;
}

// The password in the radio's password block reply, as the program sees it.
inline std::string radioPassword(const Bytes& reply) {
    FUZZ_CHECK(reply.size() == 20 && reply[0] == 0x57 && reply[1] == 0x01 && reply[2] == 0xC0);
    return model::decodeText(std::span(reply).subspan(4));
}

class SentCommands {
  public:
    SentCommands(Kind kind, model::MemoryImage image, std::string oldPassword,
                 std::string newPassword)
        : kind_(kind),
          image_(std::move(image)),
          oldPassword_(std::move(oldPassword)),
          newPassword_(std::move(newPassword)) {
        for (const std::uint16_t address : model::writtenBlocks(kind == Kind::ServiceWrite)) {
            expectedWrites_.push_back(address);
        }
        for (int address = 0x0010; address < 0x0410; address += 0x40) {
            expectedReads_.push_back(address);
        }
    }

    // One command; reply is what the radio sent since the previous one, as the program holds it.
    void check(std::span<const std::uint8_t> command, const Bytes& reply) {
        FUZZ_CHECK(count_ < kMaxCommands);
        ++count_;
        if (command.size() == 7) {
            const std::string text(command.begin(), command.end());
            FUZZ_CHECK(text == "RW-PROG");
            FUZZ_CHECK(count_ == 1);
            return;
        }
        FUZZ_CHECK(count_ > 1);  // the handshake comes first
        if (command.size() == 1) {
            checkByteCommand(command[0], reply);
            return;
        }
        if (command.size() == 4) {
            FUZZ_CHECK(command[0] == 'R');
            checkRead(addressOf(command), command[3]);
            return;
        }
        FUZZ_CHECK(command.size() == 20 && command[0] == 'W' && command[3] == 0x10);
        checkWrite(addressOf(command), command.subspan(4));
    }

    std::size_t count() const { return count_; }
    int ends() const { return ends_; }
    int continues() const { return continues_; }
    // The session has answered the radio's identification: the handshake is over.
    bool identificationAcknowledged() const { return identificationAcknowledged_; }
    bool passwordRead() const { return passwordRead_; }
    bool passwordConfirmed() const { return passwordConfirmed_; }
    bool passwordWritten() const { return passwordWritten_; }
    // The data blocks of the job, and those asked for or written so far.
    int blocks() const {
        return static_cast<int>(kind_ == Kind::Read ? expectedReads_.size()
                                                    : expectedWrites_.size());
    }
    int blocksSent() const {
        return static_cast<int>(kind_ == Kind::Read ? readsSent_ : writesSent_);
    }
    bool allBlocksSent() const { return blocksSent() == blocks(); }

  private:
    static int addressOf(std::span<const std::uint8_t> command) {
        return command[1] << 8 | command[2];
    }

    void checkByteCommand(std::uint8_t command, const Bytes& reply) {
        switch (command) {
            case 0x45:
                ++ends_;
                break;
            case 0x02:
                // Continues answer lone acknowledgements in the handshake, up to the limit.
                FUZZ_CHECK(!identificationAcknowledged_);
                FUZZ_CHECK(++continues_ <= link::ProgrammingSession::kMaxLoneAcknowledgements);
                break;
            case 0x06:
                identificationAcknowledged_ = true;
                if (passwordRead_ && !passwordConfirmed_) {
                    // Acknowledging the radio's password block: it must hold the old password.
                    FUZZ_CHECK(radioPassword(reply) == oldPassword_ && !oldPassword_.empty());
                    passwordConfirmed_ = true;
                }
                break;
            default:
                FUZZ_CHECK(false);
        }
    }

    void checkRead(int address, int length) {
        if (kind_ == Kind::Password) {
            FUZZ_CHECK(address == 0x01C0 && length == 0x10 && !passwordRead_);
            passwordRead_ = true;
            return;
        }
        FUZZ_CHECK(kind_ == Kind::Read && length == 0x40);
        FUZZ_CHECK(readsSent_ < expectedReads_.size() && address == expectedReads_[readsSent_]);
        ++readsSent_;
    }

    void checkWrite(int address, std::span<const std::uint8_t> data) {
        if (kind_ == Kind::Password) {
            FUZZ_CHECK(address == 0x01C0 && passwordConfirmed_ && !passwordWritten_);
            Bytes expected(16);
            model::encodeText(model::trimSpaces(newPassword_), expected);
            FUZZ_CHECK(std::equal(data.begin(), data.end(), expected.begin(), expected.end()));
            passwordWritten_ = true;
            return;
        }
        FUZZ_CHECK(kind_ != Kind::Read);
        FUZZ_CHECK(writesSent_ < expectedWrites_.size() && address == expectedWrites_[writesSent_]);
        const auto offset = static_cast<std::ptrdiff_t>(address - model::ImageAddress);
        FUZZ_CHECK(std::equal(data.begin(), data.end(), image_.begin() + offset));
        ++writesSent_;
    }

    Kind kind_;
    model::MemoryImage image_;
    std::string oldPassword_;
    std::string newPassword_;
    std::vector<int> expectedWrites_;
    std::vector<int> expectedReads_;
    std::size_t count_ = 0;
    std::size_t readsSent_ = 0;
    std::size_t writesSent_ = 0;
    int ends_ = 0;
    int continues_ = 0;
    bool identificationAcknowledged_ = false;
    bool passwordRead_ = false;
    bool passwordConfirmed_ = false;
    bool passwordWritten_ = false;
};

}  // namespace qm310::fuzz
