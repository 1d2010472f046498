/*
 * Turns channel cells into tab-separated text and reads text back into cells, without changing the
 * profile. cellsAsText and cellBlockAsText share cellLines, and the latter puts a line of column
 * numbers in front. readCellBlock checks that form strictly and refuses the whole text on any
 * mismatch. splitPastedText instead takes any text, picks one separator for all of it and may
 * return rows of different lengths.
 */
#include "ui/grid/channel_clipboard.h"

#include "i18n/channel_grid_texts.h"
#include "ui/grid/grid_cells.h"

namespace qm310::ui {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The choice looks at the whole text, quoted fields included. "a;b" is split at the semicolon, but
// "1,5;2" at the comma, giving "1" and "5;2". Text with none of the three gets the comma and so
// one cell per line.
char separatorOf(std::string_view text) {
    if (text.find('\t') != std::string_view::npos) {
        return '\t';
    }
    if (text.find(',') == std::string_view::npos && text.find(';') != std::string_view::npos) {
        return ';';
    }
    return ',';
}

std::string channelNumber(int channel) {
    std::string number = std::to_string(channel);
    return number.size() < 2 ? "0" + number : number;
}

// Returns at least one part, and keeps empty ones: "a,,b" gives "a", "" and "b", and a separator
// at the end adds an empty part. The parts are views into text and must not outlive its
// characters.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Channel numbers count from 1. Every line ends with a newline, which cellsAsText and
// readCellBlock rely on. Cell texts are written as they are, without quoting.
std::string cellLines(const model::RadioProfile& profile, const std::vector<int>& channels,
                      const std::vector<Column>& columns, i18n::Language language) {
    std::string text;
    for (int channel : channels) {
        const model::ChannelRecord& record =
            profile.channels[static_cast<std::size_t>(channel - 1)];
        for (std::size_t k = 0; k < columns.size(); ++k) {
            text += k == 0 ? "" : "\t";
            text += cellTextOf(record, columns[k], language);
        }
        text += '\n';
    }
    return text;
}

// Exactly one digit from 1 to 8 is accepted; "0" (the number column), "12" and empty text are
// refused.
std::optional<Column> columnOfNumber(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '8') {
        return std::nullopt;
    }
    return static_cast<Column>(text[0] - '0');
}

}  // namespace

std::string channelsAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                           i18n::Language language) {
    std::string text;
    for (int column = 0; column < i18n::kGridColumnCount; ++column) {
        text += column == 0 ? "" : "\t";
        text += i18n::gridHeaderText(column, language);
    }
    text += '\n';
    for (int channel : channels) {
        const model::ChannelRecord& record =
            profile.channels[static_cast<std::size_t>(channel - 1)];
        text += channelNumber(channel);
        // Column 0 is the channel number written above, so the record's cells start at 1.
        for (int column = 1; column < i18n::kGridColumnCount; ++column) {
            text += '\t';
            text += cellTextOf(record, static_cast<Column>(column), language);
        }
        text += '\n';
    }
    return text;
}

std::string cellsAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                        const std::vector<Column>& columns, i18n::Language language) {
    std::string text = cellLines(profile, channels, columns, language);
    // One cell goes into a text box as it is, without a line break after it.
    if (channels.size() == 1 && columns.size() == 1) {
        text.pop_back();
    }
    return text;
}

// Columns 1 and 3 give the first line "1\t3". A single cell keeps its final newline here, since
// readCellBlock requires it.
std::string cellBlockAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                            const std::vector<Column>& columns, i18n::Language language) {
    std::string text;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        text += k == 0 ? "" : "\t";
        text += std::to_string(static_cast<int>(columns[k]));
    }
    return text + '\n' + cellLines(profile, channels, columns, language);
}

std::optional<CellBlock> readCellBlock(std::string_view text) {
    if (text.empty() || text.back() != '\n') {
        return std::nullopt;
    }
    // Only the final newline goes. Left in, it would add an empty line, which a one-column block
    // would take as a further row.
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = splitAt(text, '\n');
    CellBlock block;
    for (std::string_view number : splitAt(lines.front(), '\t')) {
        const std::optional<Column> column = columnOfNumber(number);
        // Numbers must rise strictly, so "3\t1" and "1\t1" are both refused.
        if (!column || (!block.columns.empty() && *column <= block.columns.back())) {
            return std::nullopt;
        }
        block.columns.push_back(*column);
    }
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::vector<std::string> row;
        for (std::string_view cell : splitAt(lines[k], '\t')) {
            row.emplace_back(cell);
        }
        if (row.size() != block.columns.size()) {
            return std::nullopt;
        }
        block.rows.push_back(std::move(row));
    }
    // A line of column numbers alone is not a block.
    if (block.rows.empty()) {
        return std::nullopt;
    }
    return block;
}

TextTable splitPastedText(std::string_view text) {
    // The mark goes first; otherwise it would stick to the first cell and hide a quote that opens
    // it.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const char separator = separatorOf(text);
    TextTable rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // Set once a field has a character or an opening quote. A quote opens a quoted field only
    // before that, so ab"c keeps its quote as text.
    bool fieldStarted = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no guaranteed content, so it is cleared before reuse.
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (quoted) {
            // Separators and line breaks inside quotes are plain text. A doubled quote stands for
            // one: "a""b" becomes a"b.
            if (c != '"') {
                field += c;
            } else if (k + 1 < text.size() && text[k + 1] == '"') {
                field += '"';
                ++k;
            } else {
                quoted = false;
            }
        } else if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\r' || c == '\n') {
            // "\r\n" ends one row, not two; a lone "\r" ends one as well. A blank line becomes a
            // row with one empty cell.
            if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
                ++k;
            }
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // A last line without its newline still counts; the newline after the last line adds none.
    if (fieldStarted || !field.empty() || !row.empty()) {
        // "a," without a newline still gets its empty second cell, and an unclosed quote ends here
        // with the text. Empty input gives no rows.
        endRow();
    }
    return rows;
}

}  // namespace qm310::ui
