// The markers %1, %2 ... of the catalogue's texts: the same in both languages, and filled in in
// order.
#include <gtest/gtest.h>

#include <set>

#include "i18n/message_catalog.h"

namespace qm310::i18n {
namespace {

// Collects the digits that follow a percent sign and compares them between the two languages of
// each catalogue row, then checks how fillText puts values in. As a set, it ignores the order and
// repetition of markers, which a translation may change.
std::set<char> markers(std::string_view text) {
    std::set<char> found;
    // Written as k + 1 < size because size() - 1 would wrap around for an empty text.
    for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] == '%' && text[k + 1] >= '1' && text[k + 1] <= '9') {
            found.insert(text[k + 1]);
        }
    }
    return found;
}

TEST(MessageMarkers, EveryTextHasTheSameMarkersInBothLanguages) {
    for (const MessageText& row : messageCatalog()) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(markers(row.chinese), markers(row.english));
    }
}

TEST(MessageMarkers, FillTextReplacesTheMarkersInOrder) {
    EXPECT_EQ(fillText("%2 then %1, %1", {"a", "b"}), "b then a, a");
    EXPECT_EQ(fillText("100% of %3 %", {"a"}), "100% of %3 %");
    // A value that looks like a marker stays as it is: the inserted "%2" is not replaced by "x".
    EXPECT_EQ(fillText("%1", {"%2", "x"}), "%2");
    EXPECT_EQ(fillText(messageText(MessageId::CsvReportRowChannel, Language::English), {"7", "4"}),
              "row 7 (channel 4)");
}

}  // namespace
}  // namespace qm310::i18n
