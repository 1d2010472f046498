/*
 * Splits CSV text into records of fields and writes records back. readCsv first drops a byte order
 * mark, since a separator line is recognised only at the very start, then settles the delimiter
 * and lets Reader walk the text one character at a time. Reader keeps its position between calls,
 * so each next carries on behind the last record. Writing uses a comma whatever delimiter was
 * read.
 */
#include "interchange/csv_text.h"

#include <array>

namespace qm310::interchange {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The delimiter of the first record: the candidate found most often outside quotes; a comma
// when there is none at all.
char guessDelimiter(std::string_view text) {
    constexpr std::array kCandidates{',', ';', '\t'};
    std::array<int, kCandidates.size()> counts{};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted) {
            for (std::size_t k = 0; k < kCandidates.size(); ++k) {
                counts[k] += c == kCandidates[k] ? 1 : 0;
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kCandidates.size(); ++k) {
        // Only a higher count wins, so a tie goes to the earlier candidate: a;b;c,d counts 1 comma
        // and 2 semicolons and gives the semicolon.
        best = counts[k] > counts[best] ? k : best;
    }
    return kCandidates[best];
}

// "sep=;" on a line of its own, as some spreadsheets write it.
bool takeSeparatorLine(std::string_view& text, char& delimiter, int& row) {
    if (!text.starts_with("sep=") || text.size() < 5) {
        return false;
    }
    const std::string_view rest = text.substr(5);
    if (!rest.empty() && rest.front() != '\n' && rest.front() != '\r') {
        return false;
    }
    delimiter = text[4];
    // Five bytes hold "sep=" and the delimiter; CRLF adds two, a lone CR or LF one, and the end of
    // the text none.
    const std::size_t skip = rest.starts_with("\r\n") ? 7 : rest.empty() ? 5 : 6;
    text.remove_prefix(skip);
    // The separator line was row 1 of the file.
    row = 2;
    return true;
}

bool isBlank(const CsvRecord& record) {
    // A lone opening quote at the end of the file also leaves one empty field, but counts as not
    // blank so that unclosedQuote reaches the caller.
    return record.fieldCount() == 1 && record.field(0).empty() && !record.unclosedQuote;
}

class Reader {
  public:
    Reader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    bool atEnd() const { return at_ >= text_.size(); }

    CsvRecord next(int row) {
        CsvRecord record;
        record.row = row;
        bool quoted = false;
        bool wasQuoted = false;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (quoted) {
                if (c != '"') {
                    record.append(c);
                } else if (at_ < text_.size() && text_[at_] == '"') {
                    record.append('"');
                    ++at_;
                } else {
                    quoted = false;
                }
            } else if (c == '"' && !wasQuoted && record.fieldEmpty()) {
                // A quote opens quoting only at the start of a field; in 5" it is an ordinary
                // character.
                quoted = wasQuoted = true;
            } else if (c == delimiter_) {
                record.endField();
                wasQuoted = false;
            } else if (c == '\n' || c == '\r') {
                // CRLF is one line end; an LF left behind would come out as a blank record and
                // shift later row numbers.
                if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') {
                    ++at_;
                }
                break;
            } else {
                // Text after a closing quote is kept, as spreadsheets keep it.
                record.append(c);
            }
        }
        record.unclosedQuote = quoted;
        // The last field has no delimiter behind it, so it is ended here: "a," gives two fields.
        record.endField();
        return record;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    char delimiter_;
};

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

}  // namespace

CsvText readCsv(std::string_view text, std::size_t maxRecords) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CsvText csv;
    int row = 1;
    if (!takeSeparatorLine(text, csv.delimiter, row)) {
        csv.delimiter = guessDelimiter(text);
    }
    Reader reader(text, csv.delimiter);
    while (!reader.atEnd()) {
        // A quoted line break belongs to its record, so rows count records, not lines.
        CsvRecord record = reader.next(row++);
        if (isBlank(record)) {
            continue;
        }
        // Tested after blank records are dropped, so blank lines behind the last allowed record do
        // not set cutShort.
        if (csv.records.size() == maxRecords) {
            csv.cutShort = true;
            break;
        }
        csv.records.push_back(std::move(record));
    }
    return csv;
}

void appendCsvRecord(std::string& out, std::span<const std::string> fields) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) {
            out += ',';
        }
        const std::string& field = fields[k];
        if (!needsQuotes(field)) {
            out += field;
            continue;
        }
        // A quote inside the field is doubled: a"b is written as "a""b".
        out += '"';
        for (char c : field) {
            out += c;
            if (c == '"') {
                out += '"';
            }
        }
        out += '"';
    }
    out += "\r\n";
}

}  // namespace qm310::interchange
