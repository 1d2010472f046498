// What export, import and card share about the channel exchange: which format a command line
// asks for, and the report's lines on standard error.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "interchange/channel_csv.h"

namespace qm310::cli {

enum class ExchangeFormat { Json, Csv };

// The format an option or a file's extension names, lower case: "--format CSV" gives "csv",
// "OUT.Csv" gives "csv"; empty when neither names one.
std::string formatOf(const std::optional<std::string>& option, std::string_view path);

// The format --format names, else the file's: ".csv" is CSV, any other file JSON. A --format
// other than json or csv is a usage error, reported on err with the command's help.
std::optional<ExchangeFormat> exchangeFormat(const std::optional<std::string>& option,
                                             std::string_view path, std::ostream& err,
                                             const Command& command);

// One line per row (import) or channel (export): "qm310-cli: in.csv: row 7 (channel 4): skipped,
// Mode: mode AM is not possible on this radio (only FM and NFM)". file may be empty.
void printReport(std::ostream& err, std::string_view file, const interchange::Report& report);

// import with a CSV channel list (command_import_csv.cpp), with the options of io.line: the exit
// code. The text's variant takes a list that is no file (source names it in the messages);
// newBand is the band of a new profile when --band does not give one.
int importCsv(const std::string& csvPath, const std::string& outPath, const CommandIo& io);
int importCsvText(std::string_view source, std::string_view text, const std::string& outPath,
                  std::optional<int> newBand, const CommandIo& io);
// import --plan NAME OUT.DAT: a built-in channel plan as a CSV list; a new profile gets the
// plan's band unless --band names another.
int importPlan(const std::string& name, const std::string& outPath, const CommandIo& io);
// Why the options that choose rows and the band do not fit together; nothing when they do.
std::optional<std::string> checkRowOptions(const CommandLine& line);

}  // namespace qm310::cli
