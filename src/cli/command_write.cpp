// write --port P FILE.DAT [--service]: the profile of a file into the radio.
#include <array>
#include <string_view>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/port_option.h"
#include "cli/radio_job.h"
#include "cli/write_job.h"
#include "model/image_layout.h"

namespace qm310::cli {

namespace {

// The help's text, built at compile time from the layout's written ranges.
struct HelpText {
    // Neither add() nor addHex() tests for room. Because the text is built in a constant
    // expression, running past the 2048 characters stops the build instead of writing out of
    // bounds; a longer help text then needs a larger array.
    std::array<char, 2048> chars{};
    std::size_t size = 0;

    constexpr void add(std::string_view text) {
        for (char c : text) {
            chars[size++] = c;
        }
    }
    // Writes exactly four digits, highest first, and drops bits above the low 16: 0x35F goes
    // through shifts 12, 8, 4 and 0 as 0, 3, 5 and F and gives "0x035F".
    constexpr void addHex(unsigned value) {
        add("0x");
        for (int shift = 12; shift >= 0; shift -= 4) {
            chars[size++] = "0123456789ABCDEF"[(value >> shift) & 0xF];
        }
    }
    // "A, B and C": the ranges of one scope, first to last address.
    constexpr void addRanges(model::WriteScope scope) {
        // The ranges are counted first, since the second pass must know which one is last to put
        // "and" before it.
        std::size_t total = 0;
        for (const model::WrittenRange& range : model::kWrittenRanges) {
            total += range.scope == scope ? 1 : 0;
        }
        std::size_t done = 0;
        for (const model::WrittenRange& range : model::kWrittenRanges) {
            if (range.scope == scope) {
                // With three ranges, done is 0, 1 and 2, which gives no separator, then ", ", then
                // " and ". With two it is only " and ", and a single range gets none.
                add(done == 0 ? "" : done + 1 == total ? " and " : ", ");
                addHex(range.address);
                add("-");
                // The range's end is exclusive and the help names the last address, so a range
                // from 0x0010 to end 0x0020 reads "0x0010-0x001F".
                addHex(range.end - 1U);
                ++done;
            }
        }
    }
    // The view points into this object, so the object must outlive it. The size travels with the
    // view, and no closing zero is needed.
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
    text.add(
        ".\n"
        "A write that breaks off says how many of its blocks the radio acknowledged; once it has\n"
        "taken one, the radio may hold a mix of old and new settings and the exit code is 5.\n"
        "Ctrl+C (or SIGTERM, SIGHUP) lets the block on the line finish, then ends the write with\n"
        "the radio told to leave programming mode; a second one ends the program at once.\n"
        "--verify reads the radio back after the write and compares the blocks it sent: when\n"
        "they differ, each differing field is listed as diff lists it (value written -> value\n"
        "read back) and the exit code is 4. What was written, and each radio read back, is kept\n"
        "in the backups folder (see the notes).\n"
        "--port may be given several times: the same file is written into every radio at once,\n"
        "each through its own port; a radio that fails never stops the others. One line per\n"
        "radio follows (port, result, seconds, verified or not); exit code 0 when every radio\n"
        "succeeded, 5 when a write broke off after its radio took a block, 4 when every write\n"
        "and check ran but a check found differences, otherwise 1. --log LOG.csv appends a line\n"
        "per radio to LOG.csv (time, port, file, result, verify), with a header line when the\n"
        "file is new.");
    return text;
}
// Static storage keeps the characters alive for the view that kWriteCommand holds; a view of a
// temporary writeDetails() would dangle.
constexpr HelpText kWriteDetails = writeDetails();

// The names here are the strings runWrite() looks up, so renaming an option means changing both
// places.
constexpr Option kWriteOptions[] = {
    kPortsOption,
    {.name = "service", .description = "also writes the power calibration block"},
    {.name = "verify", .description = "reads each radio back and compares"},
    {.name = "log",
     .kind = OptionKind::Value,
     .value = "LOG.csv",
     .description = "appends a line per radio to LOG.csv",
     .needs = "a file"},
};

// Checks the log path and loads the image before runWriteJob() is called, so a bad argument or
// file ends the command before the job starts.
int runWrite(const CommandIo& io) {
    const CommandLine& options = io.line;
    // Lines appended to the profile would make it a file of another size.
    if (const std::optional<std::string> log = options.value("log");
        log && !outputIsNotInput(options.files[0], *log, io.err)) {
        return kExitFile;
    }
    std::optional<model::MemoryImage> image = readImage(options.files[0], io.err);
    if (!image) {
        return kExitFile;
    }
    // Every port gets the same image, which is moved into the job; the local image must not be
    // used after that. Without --log the job's logPath stays empty.
    WriteJob job;
    job.ports = options.allValues("port");
    job.file = options.files[0];
    job.image = std::move(*image);
    job.service = options.hasFlag("service");
    job.verify = options.hasFlag("verify");
    job.logPath = options.value("log");
    return runWriteJob(job, io);
}

}  // namespace

const Command kWriteCommand{
    "write",
    "--port P [--port P2 ...] FILE.DAT [--service] [--verify] [--log LOG.csv]",
    "Writes the profile of FILE.DAT into the radio through port P.",
    kWriteDetails.view(),
    1,
    1,
    kWriteOptions,
    &runWrite,
};

}  // namespace qm310::cli
