// The test-frequency rules: the raster of receive and transmit entries, the number a cell text
// starts with, and the form OK stores.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "model/test_frequency_entry.h"

namespace qm310::model {
namespace {

struct ReceiveCase {
    const char* typed;
    const char* cell;  // receive and transmit alike; "" for both empty
};

class ReceiveEdit : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveEdit, MovesDownOntoTheRasterWithTheSmallerRemainder) {
    const TestRow row = afterReceiveEdit(GetParam().typed);
    EXPECT_EQ(row.receive.text(), GetParam().cell);
    EXPECT_EQ(row.transmit.text(), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiveEdit,
    ::testing::Values(ReceiveCase{"438.1234", "438.12000"},  // 5 kHz leaves less
                      ReceiveCase{"438.134", "438.13125"},   // 6.25 kHz leaves less
                      ReceiveCase{"438.125", "438.12500"},   // on both rasters
                      ReceiveCase{"462.5625", "462.56250"},  // on 6.25 kHz only
                      ReceiveCase{"438.12", "438.12000"},    // on 5 kHz only
                      ReceiveCase{"438.101", "438.10000"},   // equal remainders
                      ReceiveCase{"abc", "0.00000"},         // no leading number
                      ReceiveCase{"12abc", "12.00000"},      // its leading number
                      ReceiveCase{" 438.1234 MHz", "438.12000"},
                      ReceiveCase{"1.2.3", "1.20000"},    // one period only
                      ReceiveCase{"1000", "1000.00000"},  // refused later, at OK
                      ReceiveCase{"0.004", "0.00000"},    // below both steps
                      ReceiveCase{"-5", "0.00000"}, ReceiveCase{"", ""},
                      ReceiveCase{"  +7.5x", "7.50000"}, ReceiveCase{".5", "0.50000"},
                      ReceiveCase{"0.006", "0.00500"},  // above 5 kHz, below 6.25 kHz
                      // a raster point is never above the typed frequency, however many digits
                      ReceiveCase{"438.1312499999999", "438.13000"},
                      ReceiveCase{"999.99999999999999", "999.99500"}));

struct TransmitCase {
    const char* typed;
    Frequency receive;  // as the profile holds it
    const char* cell;
};

class TransmitEdit : public ::testing::TestWithParam<TransmitCase> {};

TEST_P(TransmitEdit, FollowsTheRasterOfTheReceiveFrequency) {
    EXPECT_EQ(afterTransmitEdit(GetParam().typed, TestCell(GetParam().receive)).text(),
              GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransmitEdit,
    ::testing::Values(TransmitCase{"438.124", "438.12500", "438.11875"},  // receive on 6.25 kHz
                      TransmitCase{"438.124", "438.12000", "438.12000"},  // receive on 5 kHz
                      TransmitCase{"438.13", "438.12500", "438.12500"},   // 6.25 kHz below
                      TransmitCase{"abc", "438.12500", "0.00000"},
                      TransmitCase{"", "438.12000", "438.12000"},  // takes the receive
                      TransmitCase{"", "", ""},
                      // the receive cell of a radio with hex letters reads up to its first one
                      TransmitCase{"438.124", "4A8.1B500", "438.11875"},
                      TransmitCase{"438.124", "000.00001", "438.12000"},
                      TransmitCase{"-438.124", "438.12500", "0.00000"}));

TEST(ReceiveEdit, ANumberTooLongForAnyFieldIsRefusedAtOk) {
    const TestRow row = afterReceiveEdit(std::string(400, '9'));
    EXPECT_GT(row.receive.text().size(), 9U);
    EXPECT_EQ(row.receive.stored(), std::nullopt);
}

// A receive cell after an edit: the transmit rule takes its raster from the frequency the edit
// gave, which may be 1000 MHz or more.
TEST(TransmitEdit, FollowsTheRasterOfAnEditedReceiveCell) {
    EXPECT_EQ(afterTransmitEdit("438.124", afterReceiveEdit("438.125").receive).text(),
              "438.11875");
    EXPECT_EQ(afterTransmitEdit("438.124", afterReceiveEdit("1000").receive).text(), "438.11875");
    EXPECT_EQ(afterTransmitEdit("438.124", afterReceiveEdit("1000.005").receive).text(),
              "438.12000");
    // An emptied transmit cell takes the receive cell, a frequency OK refuses and all.
    const TestCell tooHigh = afterReceiveEdit("1000").receive;
    EXPECT_EQ(afterTransmitEdit("", tooHigh), tooHigh);
    EXPECT_EQ(afterTransmitEdit("1000", TestCell(Frequency("438.12500"))).stored(), std::nullopt);
}

struct StoredCase {
    TestCell cell;
    std::optional<std::string> stored;
};
void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << '"' << c.cell.text() << '"';
}

class StoredForm : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredForm, HasThreeIntegerDigitsOrIsRefused) {
    const std::optional<Frequency>& stored = GetParam().cell.stored();
    EXPECT_EQ(stored ? std::optional(stored->text()) : std::nullopt, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredForm,
    ::testing::Values(StoredCase{TestCell(), std::string()},
                      StoredCase{TestCell(Frequency("438.12500")), std::string("438.12500")},
                      StoredCase{afterReceiveEdit("abc").receive, std::string("000.00000")},
                      StoredCase{afterReceiveEdit("12").transmit, std::string("012.00000")},
                      StoredCase{TestCell(Frequency("999.99999")), std::string("999.99999")},
                      StoredCase{TestCell(Frequency("4A8.1B500")),  // read from a radio
                                 std::string("4A8.1B500")},
                      StoredCase{afterReceiveEdit("999.99999").receive, std::string("999.99500")},
                      StoredCase{afterReceiveEdit("1000").receive, std::nullopt},
                      StoredCase{afterReceiveEdit("123456").receive, std::nullopt}));

}  // namespace
}  // namespace qm310::model
