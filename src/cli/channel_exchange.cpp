/*
 * Settles whether a channel list is CSV or JSON, and prints an exchange report on the error
 * stream. exchangeFormat builds on formatOf, which prefers the option over the file name; only a
 * wrong option is an error, never an unfamiliar extension.
 */
#include "cli/channel_exchange.h"

#include "cli/profile_json.h"
#include "interchange/report_text.h"

namespace qm310::cli {

namespace {

constexpr i18n::Language kEnglish = i18n::Language::English;  // the tool speaks English

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only A to Z change, whatever the locale; bytes of other characters pass through as they
        // are.
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace

std::string formatOf(const std::optional<std::string>& option, std::string_view path) {
    if (option) {
        return lowerCase(*option);
    }
    // The directory is cut off first, so that a dot in it is not taken for an extension:
    // "lists.csv/out" has none.
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A name that starts with its only dot, such as ".csv", counts as having no extension.
    return dot == std::string_view::npos || dot == 0 ? std::string()
                                                     : lowerCase(name.substr(dot + 1));
}

std::optional<ExchangeFormat> exchangeFormat(const std::optional<std::string>& option,
                                             std::string_view path, std::ostream& err,
                                             const Command& command) {
    const std::string format = formatOf(option, path);
    if (format == "csv") {
        return ExchangeFormat::Csv;
    }
    // Without an option, any extension but csv ends here, so the option below holds a value. An
    // option given as empty text does not pass and is refused.
    if (!option || format == "json") {
        return ExchangeFormat::Json;
    }
    usageError(err, command, "--format must be json or csv, not \"" + *option + "\"");
    return std::nullopt;
}

void printReport(std::ostream& err, std::string_view file, const interchange::Report& report) {
    for (const std::string& line : interchange::reportLines(report, kEnglish)) {
        // A line quotes the file's cells, which may hold anything: a line break, an escape.
        errorLine(err) << shown(file) << (file.empty() ? "" : ": ") << shown(line) << '\n';
    }
}

}  // namespace qm310::cli
