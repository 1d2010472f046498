// The CSV text itself: records and fields as spreadsheets write them, and the quoting of export.
#include "interchange/csv_text.h"

#include <gtest/gtest.h>

namespace qm310::interchange {
namespace {

using Fields = std::vector<std::string>;

// Makes a std::string of each field, so that a record compares with a plain list of expected texts
// and a failure prints both.
Fields fieldsOf(const CsvRecord& record) {
    Fields fields;
    for (std::size_t k = 0; k < record.fieldCount(); ++k) {
        fields.emplace_back(record.field(k));
    }
    return fields;
}

std::vector<Fields> fieldsOf(const CsvText& csv) {
    std::vector<Fields> all;
    for (const CsvRecord& r : csv.records) {
        all.push_back(fieldsOf(r));
    }
    return all;
}

// rows holds one number for each expected record. It counts records and blank lines from 1, not
// lines of text: a quoted line break does not raise it, a blank line or a sep= line does.
struct ReadCase {
    const char* name;
    std::string text;
    char delimiter;
    std::vector<Fields> records;
    std::vector<int> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name;
// without it the struct would appear as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// The delimiter is judged outside quotes: "a;b;c,d" has two semicolons against one comma and
// splits at semicolons, while the quoted "a;b;c" leaves only its comma to count. Empty text gives
// a comma and no records.
const ReadCase kReadCases[] = {
    {"LineFeeds", "a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"CrLfAndNoLastLineEnd", "a,b\r\n1,2", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"LoneCarriageReturns", "a,b\r1,2\r", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "a,b\n",
     ',',
     {{"a", "b"}},
     {1}},
    {"EmptyFields", "a,,b,\n", ',', {{"a", "", "b", ""}}, {1}},
    {"QuotedDelimiterQuoteAndLineBreak",
     "\"x,y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\nnext\n",
     ',',
     {{"x,y", "say \"hi\"", "two\r\nlines"}, {"next"}},
     {1, 2}},
    {"TextAfterAClosingQuoteIsKept", "\"ab\"c,d\n", ',', {{"abc", "d"}}, {1}},
    {"AQuoteInsideAnUnquotedField", "a\"b,c\n", ',', {{"a\"b", "c"}}, {1}},
    {"BlankLinesCountAsRows", "a\n\n\nb\n", ',', {{"a"}, {"b"}}, {1, 4}},
    {"SemicolonsWin", "a;b;c,d\n1;2,5;3\n", ';', {{"a", "b", "c,d"}, {"1", "2,5", "3"}}, {1, 2}},
    {"Tabs", "a\tb\n1\t2\n", '\t', {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"QuotedSemicolonsDoNotCount", "\"a;b;c\",d\n", ',', {{"a;b;c", "d"}}, {1}},
    {"SeparatorLine", "sep=;\r\na;b\r\n", ';', {{"a", "b"}}, {2}},
    {"Nothing", "", ',', {}, {}},
};

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, GivesTheRecordsAndTheirRows) {
    const ReadCase& c = GetParam();
    const CsvText csv = readCsv(c.text);
    EXPECT_EQ(csv.delimiter, c.delimiter);
    EXPECT_EQ(fieldsOf(csv), c.records);
    std::vector<int> rows;
    for (const CsvRecord& r : csv.records) {
        rows.push_back(r.row);
        EXPECT_FALSE(r.unclosedQuote);
    }
    EXPECT_EQ(rows, c.rows);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(CsvText, CsvRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvText, AQuoteLeftOpenTakesTheRestOfTheFile) {
    // The quote opens in row 2 and never closes, so the third line joins that field, comma and
    // last line feed included, and two records remain.
    const CsvText csv = readCsv("a,b\n1,\"open\n2,3\n");
    ASSERT_EQ(csv.records.size(), 2U);
    EXPECT_TRUE(csv.records[1].unclosedQuote);
    EXPECT_EQ(fieldsOf(csv.records[1]), (Fields{"1", "open\n2,3\n"}));
}

TEST(CsvText, WritingQuotesOnlyWhatNeedsIt) {
    std::string out;
    appendCsvRecord(out, Fields{"1", "", "a,b", "say \"hi\"", "two\nlines", " padded", "88.5"});
    EXPECT_EQ(out, "1,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",88.5\r\n");
    // Reading the written text back must give the same fields, so quoting loses neither the
    // leading space nor the line break.
    EXPECT_EQ(
        fieldsOf(readCsv(out)),
        (std::vector<Fields>{{"1", "", "a,b", "say \"hi\"", "two\nlines", " padded", "88.5"}}));
}

}  // namespace
}  // namespace qm310::interchange
