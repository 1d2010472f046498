/*
 * Turns a radio profile into a printable channel table in two stages. buildChannelCard translates
 * every value into display text and stores it in a ChannelCard; channelCardHtml then only lays
 * that text out, with no access to the profile or the language. Escaping happens in the HTML stage
 * alone, so the card itself holds plain text that other painters can use directly.
 */
#include "interchange/channel_card.h"

#include <span>

#include "i18n/message_catalog.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;

std::string word(MessageId id, i18n::Language language) {
    return std::string(i18n::messageText(id, language));
}

// Only the off state needs a translated word; any other tone prints its own text, which is the
// same in both languages.
std::string toneWord(const model::ToneCode& tone, i18n::Language language) {
    return tone.isOff() ? word(MessageId::CardOff, language) : tone.text();
}

// The values as the radio takes them: the encoder reads every list cell other than the first
// entry as the second.
std::array<std::string, kCardColumnCount> channelRow(int n, const model::ChannelRecord& c,
                                                     i18n::Language language) {
    // All nine cells start as empty strings, so the early return for an empty channel leaves eight
    // blank cells after the number. The column indexes below must stay in step with kHeadings in
    // buildChannelCard.
    std::array<std::string, kCardColumnCount> row;
    // Pads to two digits: channel 7 becomes "07", channel 16 stays "16".
    row[0] = (n < 10 ? "0" : "") + std::to_string(n);
    if (c.isEmpty()) {
        return row;
    }
    const auto pick = [language](bool first, MessageId a, MessageId b) {
        return word(first ? a : b, language);
    };
    row[1] = c.rxFrequency.text();
    row[2] = c.txFrequency.text();
    row[3] = toneWord(c.rxTone, language);
    row[4] = toneWord(c.txTone, language);
    // Tests for Low rather than High, so a value that is neither prints as high, in line with the
    // encoder's reading.
    row[5] = pick(c.power == model::Power::Low, MessageId::CardLow, MessageId::CardHigh);
    row[6] =
        pick(c.bandwidth == model::Bandwidth::Narrow, MessageId::CardNarrow, MessageId::CardWide);
    row[7] = pick(c.scanAdd != model::ScanAdd::Yes, MessageId::CardScanNo, MessageId::CardScanYes);
    row[8] = pick(c.busyLockout == model::BusyLockout::Off, MessageId::CardOff,
                  MessageId::CardLockoutCarrier);
    return row;
}

// Makes text fit for HTML content. Each input character is looked at once and the output is never
// rescanned, so the ampersand of an inserted entity is not escaped again: "A<B" becomes "A&lt;B".
// The bytes of multi-byte UTF-8 characters never equal these ASCII characters, so Chinese text
// passes through unchanged.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Appends one table row, serving both the headings ("th") and the channels ("td"). The cells are
// escaped here, so callers must pass plain text; the tag is written as given.
void appendCells(std::string& html, std::string_view tag, std::span<const std::string> cells) {
    html += "<tr>";
    for (const std::string& cell : cells) {
        html += '<' + std::string(tag) + '>' + escaped(cell) + "</" + std::string(tag) + '>';
    }
    html += "</tr>\n";
}

}  // namespace

ChannelCard buildChannelCard(const model::RadioProfile& profile, std::string_view fileName,
                             std::string_view date, i18n::Language language) {
    ChannelCard card;
    card.languageTag = language == i18n::Language::Chinese ? "zh-CN" : "en";
    card.title = word(MessageId::CardTitle, language);
    card.facts = {
        {word(MessageId::CardBand, language), std::string(model::bandText(profile.band))},
        {word(MessageId::CardFile, language),
         fileName.empty() ? word(MessageId::CardNoFile, language) : std::string(fileName)},
        {word(MessageId::CardDate, language), std::string(date)},
    };
    // The order must match the cells that channelRow fills, and the count must not exceed
    // kCardColumnCount, because the loop below writes to card.headings by the same index.
    constexpr std::array kHeadings{
        MessageId::CardChannel,   MessageId::CardRx,     MessageId::CardTx,
        MessageId::CardRxTone,    MessageId::CardTxTone, MessageId::CardPower,
        MessageId::CardBandwidth, MessageId::CardScan,   MessageId::CardBusyLockout,
    };
    for (std::size_t k = 0; k < kHeadings.size(); ++k) {
        card.headings[k] = word(kHeadings[k], language);
    }
    // Channel numbers start at 1 and array indexes at 0, so channel 16 is read from and stored at
    // index 15.
    for (int n = 1; n <= model::kChannelCount; ++n) {
        card.rows[static_cast<std::size_t>(n - 1)] =
            channelRow(n, profile.channels[static_cast<std::size_t>(n - 1)], language);
    }
    return card;
}

std::string channelCardHtml(const ChannelCard& card) {
    // The title and the facts are escaped on the way in, but languageTag is inserted as it stands
    // and so must be a plain tag such as the two buildChannelCard sets.
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + card.languageTag +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(card.title) +
                       "</title>\n<style>\nbody { font-family: sans-serif; }\n"
                       "table.channels { border-collapse: collapse; }\n"
                       "table.channels th, table.channels td { border: 1px solid black; "
                       "padding: 3px 6px; text-align: center; vertical-align: baseline; }\n"
                       "table.channels td { white-space: nowrap; }\n"
                       "</style>\n</head>\n<body>\n<h1>" +
                       escaped(card.title) + "</h1>\n<table class=\"facts\" cellpadding=\"2\">\n";
    for (const auto& [label, value] : card.facts) {
        html += "<tr><th align=\"left\">" + escaped(label) + "</th><td>" + escaped(value) +
                "</td></tr>\n";
    }
    html +=
        "</table>\n<p></p>\n<table class=\"channels\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"4\" width=\"100%\">\n<thead>\n";
    appendCells(html, "th", card.headings);
    html += "</thead>\n<tbody>\n";
    // Empty positions are written too, so the table has a row for each of the 16 positions.
    for (const auto& row : card.rows) {
        appendCells(html, "td", row);
    }
    html += "</tbody>\n</table>\n</body>\n</html>\n";
    return html;
}

}  // namespace qm310::interchange
