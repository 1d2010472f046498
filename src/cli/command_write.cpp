// write --port P FILE.DAT [--service]: the profile of a file into the radio.
#include <array>
#include <string_view>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/radio_job.h"
#include "model/image_layout.h"

namespace qm310::cli {

namespace {

// The help's text, built at compile time from the layout's written ranges.
struct HelpText {
    std::array<char, 512> chars{};
    std::size_t size = 0;

    constexpr void add(std::string_view text) {
        for (char c : text) {
            chars[size++] = c;
        }
    }
    constexpr void addHex(unsigned value) {
        add("0x");
        for (int shift = 12; shift >= 0; shift -= 4) {
            chars[size++] = "0123456789ABCDEF"[(value >> shift) & 0xF];
        }
    }
    // "A, B and C": the ranges of one scope, first to last address.
    constexpr void addRanges(model::WriteScope scope) {
        std::size_t total = 0;
        for (const model::WrittenRange& range : model::kWrittenRanges) {
            total += range.scope == scope ? 1 : 0;
        }
        std::size_t done = 0;
        for (const model::WrittenRange& range : model::kWrittenRanges) {
            if (range.scope == scope) {
                add(done == 0 ? "" : done + 1 == total ? " and " : ", ");
                addHex(range.address);
                add("-");
                addHex(range.end - 1U);
                ++done;
            }
        }
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr HelpText writeDetails() {
    HelpText text;
    text.add(
        "P is COM1 to COM20 (see \"ports\") or a device such as /dev/ttyUSB0. The radio gets the\n"
        "blocks ");
    text.addRanges(model::WriteScope::Normal);
    text.add(
        " of the file's image; its password\n"
        "and test frequencies stay as they are. --service also writes the power calibration "
        "block\n");
    text.addRanges(model::WriteScope::Service);
    text.add(". A write that breaks off (exit code 1) may have changed part of the radio.");
    return text;
}
constexpr HelpText kWriteDetails = writeDetails();

int runWrite(const CommandIo& io) {
    const RadioCommandLine commandLine = readCommandLine(io, kWriteCommand, {"service"}, 1);
    if (!commandLine.options) {
        return commandLine.exitCode;
    }
    const RadioOptions& options = *commandLine.options;
    std::optional<model::MemoryImage> image = readImage(options.files[0], io.err);
    if (!image) {
        return kExitFile;
    }
    RadioJobSetup setup;
    setup.image = std::move(*image);
    setup.service = options.hasFlag("service");
    const RadioJobResult result = runRadioJob(RadioJob::Write, options.port, std::move(setup), io);
    if (result.exitCode == kExitSuccess) {
        io.out << englishText(result.successText.value_or(i18n::MessageId::WriteSuccess)) << '\n';
    }
    return result.exitCode;
}

}  // namespace

const Command kWriteCommand{
    "write",
    "--port P FILE.DAT [--service]",
    "Writes the profile of FILE.DAT into the radio through port P.",
    kWriteDetails.view(),
    0,
    kAnyArgs,
    &runWrite,
};

}  // namespace qm310::cli
