// The text of a CSV file as records of fields, both ways, the way spreadsheets and radio
// programmers write it. Knows nothing of channels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm310::interchange {

// One record's fields, kept one after the other in one text: an empty field costs the few bytes
// of its end, as a file of nothing but delimiters may hold millions of them.
class CsvRecord {
  public:
    int row = 0;  // 1 for the file's first record: the row number a spreadsheet shows
    bool unclosedQuote = false;  // the file ended inside a quoted field of this record

    std::size_t fieldCount() const { return ends_.size(); }
    std::string_view field(std::size_t k) const {
        const std::size_t start = k == 0 ? 0 : ends_[k - 1];
        return std::string_view(text_).substr(start, ends_[k] - start);
    }

    // The field being read grows by a character; endField ends it.
    void append(char c) { text_ += c; }
    bool fieldEmpty() const { return text_.size() == (ends_.empty() ? 0 : ends_.back()); }
    void endField() { ends_.push_back(static_cast<std::uint32_t>(text_.size())); }

  private:
    std::string text_;
    std::vector<std::uint32_t> ends_;
};

struct CsvText {
    char delimiter = ',';
    std::vector<CsvRecord> records;  // blank records are left out, their rows still count
    bool cutShort = false;           // the text holds more records than the reader was to take
};

// Reads a whole file. A UTF-8 byte order mark is dropped; a record ends at LF, CRLF or CR outside
// quotes; a field in double quotes may hold the delimiter, line breaks and "" for a quote. The
// delimiter is the one named by a first line "sep=X" (which spreadsheets write and hide), else
// the one of comma, semicolon and tab that the first record holds most often outside quotes.
// Reading stops after maxRecords records that are not blank (cutShort then says so).
CsvText readCsv(std::string_view text, std::size_t maxRecords = SIZE_MAX);

// Appends one record with CRLF: a field goes in quotes when it holds a comma, a quote or a line
// break, or begins or ends with a space.
void appendCsvRecord(std::string& out, std::span<const std::string> fields);

}  // namespace qm310::interchange
