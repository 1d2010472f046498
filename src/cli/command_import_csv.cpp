// import IN.csv OUT.DAT [--base BASE.DAT] [--replace]: a CSV channel list onto a base profile.
#include "cli/channel_exchange.h"
#include "cli/cli_files.h"
#include "interchange/channel_csv.h"
#include "model/memory_image.h"

namespace qm310::cli {

int importCsv(const std::string& csvPath, const std::string& outPath,
              const std::optional<std::string>& basePath, bool replace, const CommandIo& io) {
    model::RadioProfile base;
    if (basePath) {
        std::optional<model::RadioProfile> read = readProfile(*basePath, io.err);
        if (!read) {
            return kExitFile;
        }
        base = std::move(*read);
    }
    const TextFileResult text =
        readTextFile(csvPath, interchange::kMaxCsvBytes, "a channel list", io.err);
    if (!text.text) {
        return text.exitCode;
    }
    const interchange::CsvImportResult result =
        interchange::importChannelsCsv(*text.text, base, {.replace = replace});
    if (result.tooManyRows) {
        errorLine(io.err) << shown(csvPath) << ": too many rows for a channel list (more than "
                          << interchange::kMaxCsvRows << ")\n";
        return kExitUsage;
    }
    if (!result.channelList) {
        errorLine(io.err) << shown(csvPath)
                          << ": not a channel list: its first row names no Location and "
                             "Frequency columns\n";
        return kExitUsage;
    }
    printReport(io.err, csvPath, result.report);
    if (result.channelsTaken == 0) {
        errorLine(io.err) << shown(csvPath) << ": no channel could be taken; " << shown(outPath)
                          << " is not written\n";
        return kExitUsage;
    }
    return writeProfile(outPath, model::EncodeImage(result.profile), io.err) ? kExitSuccess
                                                                             : kExitFile;
}

}  // namespace qm310::cli
