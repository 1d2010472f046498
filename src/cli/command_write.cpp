// write --port P FILE.DAT [--service]: the profile of a file into the radio.
#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/radio_job.h"

namespace qm310::cli {

namespace {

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
    "P is COM1 to COM20 (see \"ports\") or a device such as /dev/ttyUSB0. The radio gets the\n"
    "blocks 0x0010-0x017F, 0x01B0-0x01BF and 0x0300-0x034F of the file's image; its password\n"
    "and test frequencies stay as they are. --service also writes the power calibration block\n"
    "0x0180-0x018F. A write that breaks off (exit code 1) may have changed part of the radio.",
    0,
    kAnyArgs,
    &runWrite,
};

}  // namespace qm310::cli
