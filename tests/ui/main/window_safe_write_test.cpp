// The window's safety net around the radio, against the real simulated radio program: the
// backups of reads and writes, Verify radio and Compare with file with their dialog in both
// languages, and Open backup.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <fstream>
#include <functional>
#include <tuple>

#include "i18n/message_catalog.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/profile_differences_dialog.h"
#include "ui/main/sim_radio_window_harness.h"
#include "ui/support/table_rows.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;
using i18n::MessageId;
using ui::catalogText;

// What the simulated radio holds at the start: a channel, English voice prompts.
model::RadioProfile radioContents() {
    model::RadioProfile radio;
    radio.channels[0] = typedChannel("438.12500", "438.12500");
    radio.functionSettings.voicePrompt = 2;
    // Differs from the level the window starts with, so a 7 in the window shows that the radio's
    // data arrived there.
    radio.functionSettings.squelchLevel = 7;
    return radio;
}

// The voice prompt's byte: a radio that flips its lowest bit stores "Chinese" (1) as "off" (0).
constexpr const char* kCorruptVoicePrompt = "corrupt-write:0x012F";

// Common ground for the suites below: it runs a command through to the end of its display, finds
// the backups on disk and reads the differences dialog. The window exists only after startOnRadio,
// so tests call that first, except where the backups folder has to be spoilt before the window
// starts.
class SafeWriteWindowTest : public SimRadioWindowTest {
  protected:
    // The backups in the folder whose names end in suffix.
    std::vector<std::filesystem::path> backups(const std::string& suffix) const {
        std::vector<std::filesystem::path> found;
        // With the error code, a folder that does not exist gives an empty list and not an
        // exception. The test with the silent radio counts on that.
        std::error_code error;
        // The order of directory entries is unspecified, so callers check that there is exactly
        // one before they use the first.
        for (const auto& entry : std::filesystem::directory_iterator(backupFolder(), error)) {
            if (entry.path().filename().string().ends_with(suffix)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Only for commands that open a radio session and succeed. Compare and Open backup have no
    // session to wait for, and a run that should fail needs choose and waitForEnd by themselves.
    void runToEnd(QAction* item) {
        choose(window->programmingMenu, item);
        EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
        finishSuccessDisplay();
    }

    // The differences dialog that a command opened, shown and in front.
    ProfileDifferencesDialog* shownDifferences() {
        ProfileDifferencesDialog* dialog = nullptr;
        // Polls, because the dialog need not be up yet when the command's success display is over.
        EXPECT_TRUE(waitFor([&] {
            for (ProfileDifferencesDialog* candidate :
                 window->findChildren<ProfileDifferencesDialog*>()) {
                // Hidden dialogs are passed over, and a visible one that was already found is
                // kept.
                dialog = candidate->isVisible() ? candidate : dialog;
            }
            return dialog != nullptr;
        }));
        // After a time-out the result is null. The failed EXPECT above does not stop the calling
        // test, so callers must assert the pointer before using it.
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            EXPECT_TRUE(dialog->isModal());
        }
        return dialog;
    }

    static std::vector<QStringList> rowsOf(const ProfileDifferencesDialog& dialog) {
        return tableRows(*dialog.differencesTable);
    }

    static QStringList headersOf(const ProfileDifferencesDialog& dialog) {
        QStringList headers;
        for (int column = 0; column < dialog.differencesTable->columnCount(); ++column) {
            headers << dialog.differencesTable->horizontalHeaderItem(column)->text();
        }
        return headers;
    }
};

TEST_F(SafeWriteWindowTest, EveryReadAndEveryWriteLeavesABackup) {
    startOnRadio(radioContents());
    runToEnd(window->readAction);
    const std::vector<std::filesystem::path> reads = backups("-read.DAT");
    ASSERT_EQ(reads.size(), 1u);
    const auto read = storage::readProfileFile(reads[0]);
    ASSERT_TRUE(read.ok());
    // The backup of a read is the image of what the radio held, byte for byte.
    EXPECT_EQ(read.value(), model::EncodeImage(radioContents()));
    EXPECT_EQ(window->findChild<WindowSession*>()->lastBackup(), reads[0]);

    // Makes the window differ from the radio, so that the write's backup cannot be mistaken for a
    // copy of the read's.
    window->profile().functionSettings.squelchLevel = 2;
    runToEnd(window->writeAction);
    const std::vector<std::filesystem::path> writes = backups("-written.DAT");
    ASSERT_EQ(writes.size(), 1u);
    const auto written = storage::readProfileFile(writes[0]);
    ASSERT_TRUE(written.ok());
    // The backup of a write holds what the window sent, not what the radio held before.
    EXPECT_EQ(written.value(), model::EncodeImage(window->profile()));
    EXPECT_EQ(session->lastBackup(), writes[0]);
    EXPECT_FALSE(window->statusLabel->isVisible()) << "no warning after good backups";
}

// A backups folder that cannot take a backup: the read, the check and the write all stand, and
// the status line says why no backup was kept, in the window's language.
struct BrokenFolder {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Runs before the window starts and gets a path at which nothing exists yet.
    std::function<void(const std::filesystem::path& folder)> prepare;
    // A function, so that the catalogue is asked while the test runs and not while the static
    // table is being built.
    std::function<QString()> reason;
};

// GoogleTest finds this overload by the argument's type when it prints a parameter; without it, a
// failure would show the struct as raw bytes.
void PrintTo(const BrokenFolder& c, std::ostream* os) {
    *os << c.name;
}

// The parameter pairs a way of breaking the folder with the index of a command, 0 to 2, which
// command() turns into the menu item.
class BrokenBackupsFolder : public SafeWriteWindowTest,
                            public ::testing::WithParamInterface<std::tuple<BrokenFolder, int>> {
  protected:
    const BrokenFolder& broken() const { return std::get<0>(GetParam()); }
    QAction* command() const {
        // The order must match kCommandNames, or the tests would carry the wrong names. The array
        // is built on each call because the actions exist only once startOnRadio has made the
        // window.
        const std::array items{window->readAction, window->verifyAction, window->writeAction};
        return items[static_cast<std::size_t>(std::get<1>(GetParam()))];
    }
};

TEST_P(BrokenBackupsFolder, IsAWarningInTheStatusLineAndTheCommandStands) {
    // Has to come before startOnRadio, so that the window meets the broken folder from the start.
    broken().prepare(backupFolder());
    startOnRadio(radioContents());
    runToEnd(command());
    // Only the read brings the radio's level 7 into the window; a verify leaves the window alone
    // and a write sends the window's own level.
    if (command() == window->readAction) {
        EXPECT_EQ(window->profile().functionSettings.squelchLevel, 7) << "the read went through";
    }
    // After a success with a good backup the label is hidden by now, so it is the warning that
    // keeps it on screen.
    EXPECT_TRUE(window->statusLabel->isVisible());
    EXPECT_EQ(window->statusLabel->text(),
              catalogText(MessageId::BackupFailed, Language::Chinese)
                  .arg(fromPath(backupFolder()) + QStringLiteral(": ") + broken().reason()));
    EXPECT_TRUE(controlsEnabled());
}

class BrokenBackupsFolderToOpen : public SafeWriteWindowTest,
                                  public ::testing::WithParamInterface<BrokenFolder> {};

TEST_P(BrokenBackupsFolderToOpen, IsNotOfferedByOpenBackup) {
    const BrokenFolder& broken = GetParam();
    broken.prepare(backupFolder());
    startOnRadio(radioContents());
    // The box comes up inside choose, so its answer must be waiting.
    answers = {ui::Ok};
    choose(window->fileMenu, window->openBackupAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              catalogText(MessageId::BackupFolderUnusable, Language::Chinese)
                  .arg(fromPath(backupFolder()) + QStringLiteral(": ") + broken.reason()));
    // The refusal comes in place of the file dialog, not after it.
    EXPECT_TRUE(dialogs.empty());
}

// For reasons in the system's own words, which stay English while the window speaks Chinese.
QString systemReason(const char* text) {
    return QString::fromLatin1(text);
}

// The first two entries fail with an error from the system. The third is a folder that could be
// used but is refused for its permissions, so its reason comes from the catalogue.
const BrokenFolder kBrokenFolders[] = {
    // A file where the folder should be stops root as well.
    {"AFileInItsPlace",
     [](const std::filesystem::path& folder) { std::ofstream(folder) << "not a folder"; },
     [] { return systemReason("Not a directory"); }},
    {"ALinkToItself",
     [](const std::filesystem::path& folder) {
         // The target is the bare name, which is resolved in the link's own directory: a link
         // "x/b" pointing to "b" leads back to "x/b".
         std::filesystem::create_symlink(folder.filename(), folder);
     },
     [] { return systemReason("Too many levels of symbolic links"); }},
    {"AFolderOthersMayWriteIn",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder);
         // Set in a step of its own, because the process's umask can take the write permission for
         // others away from a newly created directory.
         std::filesystem::permissions(folder, std::filesystem::perms::all);
     },
     [] { return catalogText(MessageId::RefusedOpenFolder, Language::Chinese); }},
};

// Indexed by the same 0, 1 and 2 as the actions in command().
constexpr const char* kCommandNames[] = {"Read", "Verify", "Write"};

// Three folders times three commands make nine tests, with names such as ALinkToItselfVerify.
INSTANTIATE_TEST_SUITE_P(Table, BrokenBackupsFolder,
                         ::testing::Combine(::testing::ValuesIn(kBrokenFolders),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    kCommandNames[std::get<1>(info.param)];
                         });
INSTANTIATE_TEST_SUITE_P(Table, BrokenBackupsFolderToOpen, ::testing::ValuesIn(kBrokenFolders),
                         [](const auto& info) { return std::string(info.param.name); });

class VerifyInBothLanguages : public SafeWriteWindowTest,
                              public ::testing::WithParamInterface<Language> {};

TEST_P(VerifyInBothLanguages, NamesTheFieldThatTheRadioHoldsOtherwiseAndLeavesTheWindowAlone) {
    const Language language = GetParam();
    // The fault changes the byte as the radio stores it, so the write itself still ends as a
    // success and only a verify can reveal the difference.
    startOnRadio(radioContents(), {"--fault", kCorruptVoicePrompt}, 0,
                 language == Language::English ? 1 : 0);
    window->profile().functionSettings.voicePrompt = 1;  // Chinese
    runToEnd(window->writeAction);
    // Taken after the write and before the verify, so that any change the verify makes to the
    // window would show.
    const model::RadioProfile shown = window->profile();

    // Succeeded refers to the communication only: the session ends well although the contents
    // differ.
    runToEnd(window->verifyAction);
    ProfileDifferencesDialog* dialog = shownDifferences();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), catalogText(MessageId::VerifyTitle, language));
    // The write replaced everything else the radio held, including its squelch level 7, so the
    // flipped byte is the single difference left.
    EXPECT_EQ(dialog->summary->text(),
              catalogText(MessageId::VerifyDiffers, language).arg(QStringLiteral("1")));
    EXPECT_EQ(headersOf(*dialog), (QStringList{catalogText(MessageId::DiffColumnField, language),
                                               catalogText(MessageId::DiffColumnWindow, language),
                                               catalogText(MessageId::DiffColumnRadio, language)}));
    const std::vector<QStringList> rows = rowsOf(*dialog);
    ASSERT_EQ(rows.size(), 1u);
    // The columns are field, window and radio: the window holds 1 (Chinese), and the radio made it
    // 0 (off).
    EXPECT_EQ(rows[0], language == Language::English
                           ? (QStringList{"Voice prompt", "Chinese", "Off"})
                           : (QStringList{"语言通知", "中文", "关"}));
    EXPECT_EQ(window->profile(), shown) << "the window's data are not touched";
    // The radio as it was read is kept too: the write's backup and the verify's.
    EXPECT_EQ(backups("-read.DAT").size(), 1u);

    QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
    // The dialog must be deleted, not merely hidden, or each verify would leave one more child in
    // the window. The pointer must not be used after this.
    EXPECT_TRUE(waitFor([&] { return window->findChildren<ProfileDifferencesDialog*>().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(Languages, VerifyInBothLanguages,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) {
                             return info.param == Language::Chinese ? "Chinese" : "English";
                         });

TEST_F(SafeWriteWindowTest, VerifyOfARadioThatHoldsTheWindowSaysSo) {
    startOnRadio(radioContents());
    // Makes the window equal to the radio, which is what the verify is then to confirm.
    runToEnd(window->readAction);
    answers = {ui::Ok};
    runToEnd(window->verifyAction);
    // The message may come after the success display has finished, so the test waits for it.
    ASSERT_TRUE(waitFor([this] { return !boxes.empty(); }));
    EXPECT_EQ(boxes.back().text, catalogText(MessageId::VerifySame));
    EXPECT_EQ(boxes.back().title, catalogText(MessageId::VerifyTitle));
    EXPECT_TRUE(window->findChildren<ProfileDifferencesDialog*>().empty());
}

TEST_F(SafeWriteWindowTest, VerifyOfARadioThatDoesNotAnswerGivesTheCommunicationError) {
    startOnRadio(radioContents(), {"--fault", "no-answer"});
    const model::RadioProfile before = window->profile();
    // The session gives up after six ticks without an answer; at 1 ms apart they pass almost at
    // once.
    timer("Timer1")->setInterval(1);
    answers = {ui::Ok};
    choose(window->programmingMenu, window->verifyAction);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::TimedOut);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::CommunicationError));
    EXPECT_EQ(window->profile(), before);
    EXPECT_TRUE(window->findChildren<ProfileDifferencesDialog*>().empty());
    // The plain ending matches backups of reads and of writes alike: a read that broke off must
    // leave neither.
    EXPECT_TRUE(backups(".DAT").empty());
}

class CompareInBothLanguages : public SafeWriteWindowTest,
                               public ::testing::WithParamInterface<Language> {};

TEST_P(CompareInBothLanguages, ListsTheFieldsInWhichAFileDiffersFromTheWindow) {
    const Language language = GetParam();
    startOnRadio(radioContents(), {}, 0, language == Language::English ? 1 : 0);
    // Starts from the window's own data, so the rows can only come from the changes made below.
    model::RadioProfile other = window->profile();
    other.functionSettings.beep = 0;
    // Index 2 is channel 3. It is empty in the window, so each of its eight fields counts as a
    // difference, even those left at their defaults.
    other.channels[2] = typedChannel("439.00000", "434.00000");
    other.channels[2].power = model::Power::Low;
    // The passwords differ, so the row must be listed, but neither value may appear in it.
    other.commPassword = "1234";
    const QString file = path(QStringLiteral("other.DAT"));
    // The call returns an error that is false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(storage::writeProfileFile(toPath(file), model::EncodeImage(other)));

    fileAnswers = {file};
    choose(window->fileMenu, window->compareAction);
    ProfileDifferencesDialog* dialog = shownDifferences();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), catalogText(MessageId::CompareTitle, language));
    const std::vector<QStringList> rows = rowsOf(*dialog);
    // The count comes from the table here; the list below fixes it at ten: one password, eight
    // channel fields and the beep.
    EXPECT_EQ(dialog->summary->text(), catalogText(MessageId::CompareDiffers, language)
                                           .arg(QString::number(rows.size()), "other.DAT"));
    EXPECT_EQ(headersOf(*dialog).back(), catalogText(MessageId::DiffColumnFile, language));
    const std::vector<QStringList> expected =
        language == Language::English
            ? std::vector<QStringList>{{"Communication password", "(not shown)", "(not shown)"},
                                       {"Channel 3 RX frequency", "(empty)", "439.00000"},
                                       {"Channel 3 RX QT/DQT", "(empty)", "Off"},
                                       {"Channel 3 TX frequency", "(empty)", "434.00000"},
                                       {"Channel 3 TX QT/DQT", "(empty)", "Off"},
                                       {"Channel 3 Power", "(empty)", "Low"},
                                       {"Channel 3 Busy lockout", "(empty)", "Off"},
                                       {"Channel 3 Bandwidth", "(empty)", "Wide"},
                                       {"Channel 3 Scan add", "(empty)", "Have"},
                                       {"Beep", "On", "Off"}}
            : std::vector<QStringList>{{"通讯密码", "（不显示）", "（不显示）"},
                                       {"信道 3 接收频率", "（空）", "439.00000"},
                                       {"信道 3 接收亚音频", "（空）", "关闭"},
                                       {"信道 3 发射频率", "（空）", "434.00000"},
                                       {"信道 3 发射亚音频", "（空）", "关闭"},
                                       {"信道 3 功率", "（空）", "低"},
                                       {"信道 3 禁发", "（空）", "关闭"},
                                       {"信道 3 宽/窄带", "（空）", "宽带"},
                                       {"信道 3 扫描添加", "（空）", "有"},
                                       {"提示音", "使能", "禁止"}};
    // The order counts too: password first, then the channel's fields, then the settings.
    EXPECT_EQ(rows, expected);
    // Escape must remove the dialog just as the close button does in the verify test.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return window->findChildren<ProfileDifferencesDialog*>().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(Languages, CompareInBothLanguages,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) {
                             return info.param == Language::Chinese ? "Chinese" : "English";
                         });

TEST_F(SafeWriteWindowTest, CompareWithTheWindowsOwnFileFindsNothing) {
    startOnRadio(radioContents());
    const QString file = path(QStringLiteral("same.DAT"));
    ASSERT_FALSE(storage::writeProfileFile(toPath(file), model::EncodeImage(window->profile())));
    fileAnswers = {file};
    answers = {ui::Ok};
    choose(window->fileMenu, window->compareAction);
    // Comparing needs no radio session, so the box has come and gone by the time choose returns.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::CompareSame).arg("same.DAT"));
    EXPECT_TRUE(window->findChildren<ProfileDifferencesDialog*>().empty());
}

TEST_F(SafeWriteWindowTest, OpenBackupStartsInTheBackupsFolderAndOpensTheChosenOne) {
    startOnRadio(radioContents());
    runToEnd(window->readAction);
    const std::vector<std::filesystem::path> reads = backups("-read.DAT");
    ASSERT_EQ(reads.size(), 1u);
    // Moves the window away from the backup's 7, so that the 7 at the end can only come from the
    // opened file.
    window->profile().functionSettings.squelchLevel = 1;

    // The read's data are not saved: Open backup asks first, as Open does.
    answers = {ui::Discard};
    fileAnswers = {fromPath(reads[0])};
    choose(window->fileMenu, window->openBackupAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::UnsavedChanges));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Open);
    // The dialog must start where the backups are, so that the user need not know the folder.
    EXPECT_EQ(dialogs[0].folder, fromPath(backupFolder()));
    EXPECT_EQ(dialogs[0].filter, profileFileFilter());
    EXPECT_EQ(window->profile().functionSettings.squelchLevel, 7);
}

TEST_F(SafeWriteWindowTest, TheNewItemsSpeakBothLanguages) {
    startOnRadio(radioContents());
    EXPECT_EQ(window->verifyAction->text(), QStringLiteral("校验对讲机(&V)"));
    EXPECT_EQ(window->compareAction->text(), QStringLiteral("与文件比较(&C)…"));
    EXPECT_EQ(window->openBackupAction->text(), QStringLiteral("打开备份(&B)…"));
    // Switches the running window: the same action objects must take on the new texts without a
    // restart.
    choose(window->languageMenu, window->englishAction);
    EXPECT_EQ(window->verifyAction->text(), QStringLiteral("Verify radio(&V)"));
    EXPECT_EQ(window->compareAction->text(), QStringLiteral("Compare with file(&C)…"));
    EXPECT_EQ(window->openBackupAction->text(), QStringLiteral("Open backup(&B)…"));
    // Verify sits with read and write, and goes with the Programming menu during a session.
    const QList<QAction*> items = window->programmingMenu->actions();
    EXPECT_EQ(items.indexOf(window->verifyAction), items.indexOf(window->writeAction) + 1);
}

}  // namespace
}  // namespace qm310::ui::test
