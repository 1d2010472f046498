// The test-frequency rules: the raster of receive and transmit entries, the number a cell text
// starts with, and the form OK stores.
#include <gtest/gtest.h>

#include <optional>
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
    const TestRowTexts row = afterReceiveEdit(GetParam().typed);
    EXPECT_EQ(row.receive, GetParam().cell);
    EXPECT_EQ(row.transmit, GetParam().cell);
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
    const char* receive;
    const char* cell;
};

class TransmitEdit : public ::testing::TestWithParam<TransmitCase> {};

TEST_P(TransmitEdit, FollowsTheRasterOfTheReceiveFrequency) {
    EXPECT_EQ(afterTransmitEdit(GetParam().typed, GetParam().receive), GetParam().cell);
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
                      TransmitCase{"438.124", "0.00001", "438.12000"},
                      TransmitCase{"-438.124", "438.12500", "0.00000"}));

TEST(ReceiveEdit, ANumberTooLongForAnyFieldIsRefusedAtOk) {
    const TestRowTexts row = afterReceiveEdit(std::string(400, '9'));
    EXPECT_GT(row.receive.size(), 9U);
    EXPECT_EQ(storableTestFrequency(row.receive), std::nullopt);
}

struct StoredCase {
    const char* cell;
    std::optional<std::string> stored;
};

class StoredForm : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredForm, HasThreeIntegerDigitsOrIsRefused) {
    const std::optional<Frequency> stored = storableTestFrequency(GetParam().cell);
    EXPECT_EQ(stored ? std::optional(stored->text()) : std::nullopt, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredForm,
    ::testing::Values(StoredCase{"", std::string()},
                      StoredCase{"438.12500", std::string("438.12500")},
                      StoredCase{"0.00000", std::string("000.00000")},
                      StoredCase{"12.00000", std::string("012.00000")},
                      StoredCase{"999.99999", std::string("999.99999")},
                      StoredCase{"4A8.1B500", std::string("4A8.1B500")},  // read from a radio
                      StoredCase{"1000.00000", std::nullopt},
                      StoredCase{"123456.00000", std::nullopt}, StoredCase{"inf", std::nullopt},
                      StoredCase{"-1.00000", std::nullopt}));

}  // namespace
}  // namespace qm310::model
