// The report of a write that broke off, in both languages, with and without a backup to go back
// to.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "i18n/message_catalog.h"
#include "i18n/write_report.h"

namespace qm310::i18n {
namespace {

// Compares the whole report of a write that stopped early with a literal text, one table row per
// case. Each row gives the two block counts, the language and an optional backup path, and the
// loop hands them to writeBreakOffReport.
struct ReportCase {
    int acknowledged;
    int total;
    Language language;
    std::optional<std::string> backup;
    const char* report;
};

TEST(WriteReport, SaysHowFarTheWriteGotAndWhatToDo) {
    // The Chinese text names the total before the acknowledged count, so 7 of 30 reads 30 first;
    // swapped counts would show. Zero acknowledged blocks still give the full report.
    const ReportCase cases[] = {
        {10, 29, Language::English, std::nullopt,
         "Write broke off: 10 of the 29 blocks were sent and acknowledged. The radio may now hold "
         "a "
         "mix of old and new settings; write again."},
        {7, 30, Language::Chinese, std::nullopt,
         "写频中断：30个数据块中已发送并确认7个。对讲机现在可能新旧设置混杂，请重新写频。"},
        {1, 29, Language::English, "/home/me/backups/radio 2026-01-01.DAT",
         "Write broke off: 1 of the 29 blocks were sent and acknowledged. The radio may now hold a "
         "mix of old and new settings; write again. Or write back the last backup kept before this "
         "write: "
         "/home/me/backups/radio 2026-01-01.DAT"},
        {0, 29, Language::Chinese, "备份.DAT",
         "写频中断：29个数据块中已发送并确认0个。对讲机现在可能新旧设置混杂，请重新写频。"
         "也可以写回本次写频前保存的最近备份：备份.DAT"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(writeBreakOffReport(c.acknowledged, c.total, c.language, c.backup), c.report);
    }
}

}  // namespace
}  // namespace qm310::i18n
