#include "cli/channel_exchange.h"

#include "cli/file_options.h"
#include "cli/profile_json.h"
#include "interchange/report_text.h"

namespace qm310::cli {

namespace {

constexpr i18n::Language kEnglish = i18n::Language::English;  // the tool speaks English

}  // namespace

std::optional<ExchangeFormat> exchangeFormat(const std::optional<std::string>& option,
                                             std::string_view path, std::ostream& err,
                                             const Command& command) {
    const std::string format = formatOf(option, path);
    if (format == "csv") {
        return ExchangeFormat::Csv;
    }
    if (!option || format == "json") {
        return ExchangeFormat::Json;
    }
    usageError(err, command, "--format must be json or csv, not \"" + *option + "\"");
    return std::nullopt;
}

void printReport(std::ostream& err, std::string_view file, const interchange::Report& report) {
    for (const std::string& line : interchange::reportLines(report, kEnglish)) {
        // A line quotes the file's cells, which may hold anything: a line break, an escape.
        errorLine(err) << file << (file.empty() ? "" : ": ") << terminalText(line) << '\n';
    }
}

}  // namespace qm310::cli
