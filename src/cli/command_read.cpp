// read --port P OUT.DAT: the radio's memory into a profile file, written only once every block
// has arrived.
#include <filesystem>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/port_option.h"
#include "cli/radio_backup.h"
#include "cli/radio_job.h"
#include "model/memory_image.h"

namespace qm310::cli {

namespace {

namespace fs = std::filesystem;

// A read cannot be repeated for free, so a folder that is not there is found before the radio
// is asked rather than after.
bool folderExists(const std::string& path, std::ostream& err) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) {
        return true;
    }
    errorLine(err) << "cannot write \"" << shown(path) << "\": the folder \""
                   << shown(folder.string()) << "\" does not exist\n";
    return false;
}

constexpr Option kReadOptions[] = {kOnePortOption};

int runRead(const CommandIo& io) {
    const std::string& outPath = io.line.files[0];
    if (!folderExists(outPath, io.err)) {
        return kExitFile;
    }
    const RadioJobResult result = runRadioJob(RadioJob::Read, *io.line.value("port"), {}, io);
    if (result.exitCode != kExitSuccess) {
        return result.exitCode;
    }
    // The file holds what the radio holds from 0x0010 to 0x035F, byte for byte.
    const model::MemoryImage image = model::imageOfRead(result.readBytes);
    // The backup first: should OUT.DAT fail, what the radio held is still kept.
    keepBackup(image, storage::BackupKind::Read, io.err);
    if (!writeProfile(outPath, image, io.err)) {
        return kExitFile;
    }
    io.out << englishText(result.successText.value_or(i18n::MessageId::ReadSuccess)) << '\n';
    return kExitSuccess;
}

}  // namespace

const Command kReadCommand{
    "read",
    "--port P OUT.DAT",
    "Reads the radio's memory through port P into the profile file OUT.DAT.",
    "P is COM1 to COM20 (see \"ports\") or a device such as /dev/ttyUSB0. OUT.DAT is written\n"
    "only after every block has arrived, and then in one step: a failed read leaves an existing\n"
    "OUT.DAT as it was. Without an answer from the radio the read ends after about 3 seconds\n"
    "with exit code 1. Every read also leaves a backup in the backups folder (see the notes).\n"
    "One radio at a time: --port is given once.",
    1,
    1,
    kReadOptions,
    &runRead,
};

}  // namespace qm310::cli
