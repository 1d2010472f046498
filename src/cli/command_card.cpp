// card FILE.DAT OUT.pdf|OUT.html: the channel card of a profile file, one page to print.
#include <QGuiApplication>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "cli/channel_exchange.h"
#include "cli/cli_application.h"
#include "cli/cli_files.h"
#include "cli/command.h"
#include "interchange/channel_card.h"
#include "ui/print/channel_card_print.h"

namespace qm310::cli {

namespace {

// The date is the local one, so near midnight it can differ from the UTC date. The two branches
// take the same arguments in opposite order.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // A date such as 2024-05-01 takes 10 characters and the terminating zero, which fits the 16.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Filled in by readChoices. After an error some members may already be changed, so runCard uses
// them only when the error text is empty.
struct CardChoices {
    bool pdf = true;
    i18n::Language language = i18n::Language::English;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

// The choices of the command line; an error text when one does not fit.
std::string readChoices(const CommandLine& options, CardChoices& choices) {
    // files[1] can be indexed because the command requires two files.
    const std::string format = formatOf(options.value("format"), options.files[1]);
    if (format != "pdf" && format != "html" && format != "htm") {
        // Without --format the fault lies in OUT's name, so the message names the extensions
        // instead of quoting an option that was not given.
        return options.value("format")
                   ? "--format must be pdf or html, not \"" + *options.value("format") + "\""
                   : "OUT must end in .pdf or .html, or give --format pdf|html";
    }
    // Both "html" and "htm" end up as false here.
    choices.pdf = format == "pdf";
    // The empty second argument stands where OUT was passed above: the output's name has no say in
    // the language or the paper. An empty result keeps the default.
    const std::string language = formatOf(options.value("language"), "");
    if (language != "" && language != "en" && language != "zh") {
        return "--language must be en or zh, not \"" + *options.value("language") + "\"";
    }
    choices.language = language == "zh" ? i18n::Language::Chinese : i18n::Language::English;
    const std::string paper = formatOf(options.value("paper"), "");
    if (paper != "" && paper != "a4" && paper != "letter") {
        return "--paper must be a4 or letter, not \"" + *options.value("paper") + "\"";
    }
    choices.paper = paper == "letter" ? QPageSize::Letter : QPageSize::A4;
    return {};
}

// Qt's own remarks on the way (a runtime folder it cannot find, a font it replaces) are not the
// tool's messages; only its errors reach standard error.
void quietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug, info and warning messages are dropped. After a fatal message Qt ends the process once
    // the handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", context.category, qPrintable(message));
    }
}

bool writePdf(const std::string& path, const interchange::ChannelCard& card,
              QPageSize::PageSizeId paper, std::ostream& err) {
    // Installed before the application object is made, since its construction may already produce
    // remarks. The handler is global to the process, so each way out of this function puts the
    // previous one back.
    const QtMessageHandler previous = qInstallMessageHandler(&quietQtMessages);
    const std::unique_ptr<QGuiApplication> application = ensureGuiApplication();
    // The pointer above is null whenever an application object already exists, so it cannot tell
    // success from failure. The cast looks at the live instance and gives null for a plain
    // QCoreApplication, which cannot serve the page layout.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        qInstallMessageHandler(previous);
        errorLine(err) << "cannot lay out a PDF without a graphical application object\n";
        return false;
    }
    const QByteArray pdf = ui::channelCardPdf(card, paper);
    qInstallMessageHandler(previous);
    // A PDF is binary and may contain zero bytes; the explicit size keeps the view from ending at
    // the first of them.
    return writeText(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                     false, err);
}

constexpr Option kCardOptions[] = {
    {.name = "language",
     .kind = OptionKind::Value,
     .value = "en|zh",
     .description = "the card's language: English unless zh"},
    {.name = "paper",
     .kind = OptionKind::Value,
     .value = "a4|letter",
     .description = "the PDF's page: A4 unless letter"},
    {.name = "format",
     .kind = OptionKind::Value,
     .value = "pdf|html",
     .description = "the card's format, whatever OUT's extension says"},
};

int runCard(const CommandIo& io) {
    const CommandLine& options = io.line;
    // Comes before anything is read or written, so the profile is still intact when OUT turns out
    // to be the same file.
    if (!outputIsNotInput(options.files[0], options.files[1], io.err)) {
        return kExitFile;
    }
    CardChoices choices;
    // Options are settled before the profile is read: a wrong --paper gives the usage exit code
    // even when FILE.DAT is missing as well.
    if (const std::string error = readChoices(options, choices); !error.empty()) {
        return usageError(io.err, kCardCommand, error);
    }
    const std::optional<model::RadioProfile> profile = readProfile(options.files[0], io.err);
    if (!profile) {
        return kExitFile;
    }
    // Only the last part of the path goes on the card: "radios/van.DAT" appears as "van.DAT".
    const std::string fileName = std::filesystem::path(options.files[0]).filename().string();
    const interchange::ChannelCard card =
        interchange::buildChannelCard(*profile, fileName, today(), choices.language);
    // choices.paper matters to the PDF alone; the HTML branch ignores it.
    const bool written = choices.pdf ? writePdf(options.files[1], card, choices.paper, io.err)
                                     : writeText(options.files[1],
                                                 interchange::channelCardHtml(card), false, io.err);
    return written ? kExitSuccess : kExitFile;
}

}  // namespace

// The minimum and maximum of two files are what let runCard and readChoices index files[0] and
// files[1] without a check of their own.
const Command kCardCommand{
    "card",
    "FILE.DAT OUT.pdf|OUT.html [--language en|zh] [--paper a4|letter] [--format pdf|html]",
    "Writes the channel card of the profile: one page with the band, the file's name and today's\n"
    "date, and a table of the 16 channel positions to print and carry with the radio.",
    "The table has CH, RX and TX frequency, RX and TX tone, power, bandwidth, scan and busy\n"
    "lockout; empty positions stay empty. The format follows OUT's extension (.pdf or .html);\n"
    "--format overrides it. The card is in English unless --language zh; the PDF page is A4\n"
    "unless --paper letter.",
    2,
    2,
    kCardOptions,
    &runCard,
};

}  // namespace qm310::cli
