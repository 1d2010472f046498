// The channel card's content and its HTML: every position in order, empty ones empty, the
// values in the chosen language, and the file name kept as text.
#include "interchange/channel_card.h"

#include <gtest/gtest.h>

#include "interchange/csv_rows.h"

namespace qm310::interchange {
namespace {

using namespace test;

using Row = std::array<std::string, kCardColumnCount>;

// Channels 1 and 3 are filled and channel 2 between them is left empty, so a card that closed up
// the gap would show channel 3 in the wrong row. Band 5 is the one printed as 136-174MHz.
model::RadioProfile twoChannels() {
    model::RadioProfile profile;
    profile.band = 5;
    profile.channels[0] = channelOf(Want{.rx = "146.52000",
                                         .tx = "146.52000",
                                         .txTone = "100.0",
                                         .power = model::Power::Low,
                                         .bandwidth = model::Bandwidth::Narrow,
                                         .scan = model::ScanAdd::No,
                                         .lockout = model::BusyLockout::Carrier});
    // An empty transmit frequency makes the channel receive-only. Its card row then has an empty
    // TX tone as well, and not "Off".
    profile.channels[2] = channelOf(Want{.rx = "145.50000", .tx = "", .rxTone = "D023I"});
    return profile;
}

TEST(ChannelCard, EveryPositionInOrderWithItsValues) {
    const ChannelCard card =
        buildChannelCard(twoChannels(), "club.DAT", "2024-05-01", i18n::Language::English);
    EXPECT_EQ(card.title, "Channel card");
    EXPECT_EQ(card.facts,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Band", "136-174MHz"}, {"File", "club.DAT"}, {"Date", "2024-05-01"}}));
    EXPECT_EQ(card.headings, (Row{"CH", "RX (MHz)", "TX (MHz)", "RX tone", "TX tone", "Power",
                                  "Bandwidth", "Scan", "Busy lockout"}));
    EXPECT_EQ(card.rows[0], (Row{"01", "146.52000", "146.52000", "Off", "100.0", "Low", "Narrow",
                                 "No", "Carrier"}));
    // Cells not given here are empty strings, so this asks for the position number and nothing
    // else in the row.
    EXPECT_EQ(card.rows[1], (Row{"02"}));
    EXPECT_EQ(card.rows[2],
              (Row{"03", "145.50000", "", "D023I", "", "High", "Wide", "Yes", "Off"}));
    // The last position is printed even though nothing after channel 3 is filled.
    EXPECT_EQ(card.rows[15], (Row{"16"}));
}

TEST(ChannelCard, InChineseAndWithoutAFile) {
    const ChannelCard card =
        buildChannelCard(twoChannels(), "", "2024-05-01", i18n::Language::Chinese);
    EXPECT_EQ(card.languageTag, "zh-CN");
    EXPECT_EQ(card.title, "信道卡");
    // The file is the second fact, between band and date. An empty name is shown as not saved and
    // does not leave the fact out.
    EXPECT_EQ(card.facts[1], (std::pair<std::string, std::string>{"文件", "（未保存）"}));
    EXPECT_EQ(card.headings[0], "信道");
    EXPECT_EQ(card.rows[0],
              (Row{"01", "146.52000", "146.52000", "关闭", "100.0", "低", "窄带", "无", "载波"}));
}

TEST(ChannelCard, TheHtmlHoldsTheTableAndEscapesTheFileName) {
    // The name holds each kind of character that could end the text or open a tag: angle brackets,
    // an ampersand and a quote. Each must be escaped exactly once; replacing the ampersand after
    // the brackets would turn "&lt;" into "&amp;lt;".
    const std::string html = channelCardHtml(
        buildChannelCard(twoChannels(), "<b>&\"x\".DAT", "2024-05-01", i18n::Language::English));
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // just when the document begins with its type.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;&amp;&quot;x&quot;.DAT"), std::string::npos);
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>CH</th><th>RX (MHz)</th><th>TX (MHz)</th><th>RX tone</th>"
                        "<th>TX tone</th><th>Power</th><th>Bandwidth</th><th>Scan</th>"
                        "<th>Busy lockout</th></tr>"),
              std::string::npos);
    EXPECT_NE(
        html.find("<tr><td>01</td><td>146.52000</td><td>146.52000</td><td>Off</td>"
                  "<td>100.0</td><td>Low</td><td>Narrow</td><td>No</td><td>Carrier</td></tr>"),
        std::string::npos);
    // An empty position still has its nine cells, which keeps the columns under their headings.
    EXPECT_NE(html.find("<tr><td>02</td><td></td><td></td><td></td><td></td><td></td><td></td>"
                        "<td></td><td></td></tr>"),
              std::string::npos);
    std::size_t rows = 0;
    // The heading row opens with a th cell and is not counted. Searching on from at + 1 moves past
    // the row just found, without which the loop would not end.
    for (std::size_t at = html.find("<tr><td>"); at != std::string::npos;
         at = html.find("<tr><td>", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 16U);
}

}  // namespace
}  // namespace qm310::interchange
