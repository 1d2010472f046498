// The status bar's line of the last session with the radio, in both languages: what was done,
// where and when, the blocks, the reason of a failure and the backup.
#include <gtest/gtest.h>

#include "ui/main/session_summary.h"
#include "ui/support/widget_test.h"

namespace qm310::ui::test {
namespace {

using link::SessionOutcome;
using Job = SessionSummary::Job;

// One session and the exact line expected in each language. The literals are UTF-8 and are decoded
// in the test, since the Chinese texts and the middle dots are not ASCII.
struct SummaryCase {
    const char* name;
    SessionSummary summary;
    const char* chinese;
    const char* english;
};

// Port and time are fixed, so the lines differ by job, outcome, blocks and backup alone. The
// seconds are set to 10 to show that the line drops them: 7:42:10 reads 07:42.
SessionSummary summaryOf(Job job, SessionOutcome outcome, int blocks, int total,
                         std::optional<QString> backup = std::nullopt) {
    SessionSummary summary;
    summary.job = job;
    summary.outcome = outcome;
    summary.port = QStringLiteral("COM1");
    summary.at = QTime(7, 42, 10);
    summary.blocks = blocks;
    summary.totalBlocks = total;
    summary.backup = std::move(backup);
    return summary;
}

// The break-off carries 12, 13 and 29; the expected lines name only the 12 and the 29.
SessionSummary brokenWrite(SessionOutcome outcome) {
    SessionSummary summary = summaryOf(Job::Write, outcome, 12, 29);
    summary.breakOff = link::WriteBreakOff{12, 13, 29};
    return summary;
}

// The backup stays empty and the failure flag is set, which must read as a backup not kept.
// Without the flag, as in the password case, an empty backup adds nothing to the line.
SessionSummary withoutBackup() {
    SessionSummary summary = summaryOf(Job::Read, SessionOutcome::Succeeded, 16, 16);
    summary.backupFailed = true;
    return summary;
}

// Has to stand above kCases, which copies it: objects of one source file are initialised in the
// order they are written.
const QString kReadBackup = QStringLiteral("2027-01-04T07-42-10-read.DAT");

// The block counts decide the wording of a timeout: 0 of 16 reads as a radio that did not answer,
// 3 of 16 as one that stopped answering. A verify that lost its port at 5 of 16 names no blocks,
// as it has no break-off.
const SummaryCase kCases[] = {
    {"Read", summaryOf(Job::Read, SessionOutcome::Succeeded, 16, 16, kReadBackup),
     "读频成功 · COM1 · 07:42 · 16个数据块 · 备份: 2027-01-04T07-42-10-read.DAT",
     "Read from COM1 at 07:42 · 16 blocks · backup 2027-01-04T07-42-10-read.DAT"},
    {"Write",
     summaryOf(Job::Write, SessionOutcome::Succeeded, 29, 29,
               QStringLiteral("2027-01-04T07-43-00-written.DAT")),
     "写频成功 · COM1 · 07:42 · 29个数据块 · 备份: 2027-01-04T07-43-00-written.DAT",
     "Written to COM1 at 07:42 · 29 blocks · backup 2027-01-04T07-43-00-written.DAT"},
    {"Verify", summaryOf(Job::Verify, SessionOutcome::Succeeded, 16, 16, kReadBackup),
     "校验读回成功 · COM1 · 07:42 · 16个数据块 · 备份: 2027-01-04T07-42-10-read.DAT",
     "Read back to verify from COM1 at 07:42 · 16 blocks · backup "
     "2027-01-04T07-42-10-read.DAT"},
    {"Password", summaryOf(Job::PasswordChange, SessionOutcome::Succeeded, 0, 0),
     "通讯密码修改成功 · COM1 · 07:42", "Password changed on COM1 at 07:42"},
    {"NoAnswer", summaryOf(Job::Read, SessionOutcome::TimedOut, 0, 16),
     "读频失败 · COM1 · 07:42 · 对讲机在3秒内没有应答",
     "Read from COM1 failed at 07:42 · the radio did not answer within 3 seconds"},
    {"StoppedAnswering", summaryOf(Job::Read, SessionOutcome::TimedOut, 3, 16),
     "读频失败 · COM1 · 07:42 · 传送3/16个数据块后对讲机3秒内没有应答",
     "Read from COM1 failed at 07:42 · the radio stopped answering after 3 of 16 blocks (no "
     "reply within 3 seconds)"},
    {"WriteBrokeOff", brokenWrite(SessionOutcome::TimedOut),
     "写频失败 · COM1 · 07:42 · 写入12/29个数据块后中断",
     "Write to COM1 failed at 07:42 · broken off after 12 of 29 blocks"},
    {"WriteLostItsPort", brokenWrite(SessionOutcome::LinkLost),
     "写频失败 · COM1 · 07:42 · 通信端口已断开 · 写入12/29个数据块后中断",
     "Write to COM1 failed at 07:42 · the port went away · broken off after 12 of 29 blocks"},
    {"VerifyLostItsPort", summaryOf(Job::Verify, SessionOutcome::LinkLost, 5, 16),
     "校验读回失败 · COM1 · 07:42 · 通信端口已断开",
     "Read back to verify from COM1 failed at 07:42 · the port went away"},
    {"WrongPassword", summaryOf(Job::PasswordChange, SessionOutcome::WrongPassword, 0, 0),
     "通讯密码修改失败 · COM1 · 07:42 · 对讲机的密码与原始通讯密码不符",
     "Password change on COM1 failed at 07:42 · the radio's password is not the old one given"},
    {"NoBackup", withoutBackup(), "读频成功 · COM1 · 07:42 · 16个数据块 · 未能备份",
     "Read from COM1 at 07:42 · 16 blocks · no backup kept"},
};

class SummaryText : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryText, SaysWhatWasDoneWhereWhenAndHowItEnded) {
    const SummaryCase& c = GetParam();
    EXPECT_EQ(summaryText(c.summary, i18n::Language::Chinese), QString::fromUtf8(c.chinese));
    EXPECT_EQ(summaryText(c.summary, i18n::Language::English), QString::fromUtf8(c.english));
}

// The case names become part of the test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sessions, SummaryText, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SummaryCase>& info) {
                             return std::string(info.param.name);
                         });

// A device path may hold %1, which QString::arg would take for a placeholder. Were the port put in
// before the time, the time could land inside the path.
TEST(SummaryTextOfADevice, KeepsAPercentInItsName) {
    SessionSummary summary = summaryOf(Job::Read, SessionOutcome::TimedOut, 0, 16);
    summary.port = QStringLiteral("/dev/serial/by-id/usb-%1-port0");
    EXPECT_EQ(summaryText(summary, i18n::Language::English),
              QStringLiteral("Read from /dev/serial/by-id/usb-%1-port0 failed at 07:42 · the "
                             "radio did not answer within 3 seconds"));
}

}  // namespace
}  // namespace qm310::ui::test
