// New, Open and Save of profile files through the main window's commands, and the band change
// with its question.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <filesystem>

#include <sys/stat.h>

#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/localised_msg_box.h"
#include "ui/main/app_paths.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"

namespace qm310::ui::test {
namespace {

// Drives New, Open, Save and the band list of a running main window and checks the profile, the
// views, the title and the files on disk. Tests script the replies first, answers for message
// boxes and fileAnswers for file dialogs, then trigger a command and look at what was recorded in
// boxes and dialogs. Replies must therefore be set before the trigger. Saved files are read back
// from disk, so a save is judged by its bytes. The band tests build on the same fixture with its
// two channels already filled.
constexpr int kNewStyle = 305;
constexpr int kOverwriteStyle = 36;
constexpr int kBandStyle = 4385;

class FileCommandsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
    }

    // Two channels in the window, as if typed.
    void fillChannels() {
        // Written straight into the profile and not through the grid, so Open later finds no
        // unsaved change to ask about; the grid has to be refreshed by hand to show it.
        window->profile().channels[0] = typedChannel("438.12500", "438.12500");
        window->profile().channels[4] = typedChannel("401.00000", "402.00000");
        window->channelGrid->refresh();
    }

    // A profile file of another band, channels and settings.
    QString writeOtherProfile() {
        // Differs from fillChannels in the band, the rows used and the squelch level, so a view
        // that Open failed to refresh would show an old value.
        model::RadioProfile other;
        other.band = 5;  // 136-174MHz
        other.channels[2] = typedChannel("145.50000", "145.50000");
        other.functionSettings.squelchLevel = 7;
        other.commPassword = "123456";
        const QString file = path(QStringLiteral("other.DAT"));
        EXPECT_FALSE(storage::writeProfileFile(toPath(file), model::EncodeImage(other)));
        return file;
    }

    // Rows count from 1, so row 5 is channels[4]. Column 1 shows the first frequency given to
    // typedChannel and column 3 the second: cell(5, 3) is 402.00000 after fillChannels.
    QString cell(int row, int column) const {
        return window->channelGrid->item(row, column)->text();
    }
};

TEST_F(FileCommandsTest, NewAsksAndOkEmptiesTheChannelsOnly) {
    fillChannels();
    // selectBand moves the band without the question and leaves the channels alone: only one box
    // is counted after New, and row 1 still shows its frequency.
    window->bandGroup->selectBand(2);
    answers = {ui::Cancel};
    trigger(window->newAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, kNewStyle);
    EXPECT_EQ(boxes[0].title, QStringLiteral("警告"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("所有信道的数据将被清除！"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500")) << "Cancel keeps them";

    answers = {ui::Ok};
    // Switching the language first lets the second question be checked in English; boxes is not
    // cleared, so back() is the one just asked.
    trigger(window->englishAction);
    trigger(window->newAction);
    EXPECT_EQ(boxes.back().title, QStringLiteral("Warnning"));
    EXPECT_EQ(boxes.back().text, QStringLiteral("All channel data will be clear."));
    for (int row = 1; row <= 16; ++row) {
        EXPECT_TRUE(window->profile().channels[row - 1].isEmpty()) << row;
        EXPECT_TRUE(cell(row, 1).isEmpty()) << row;
    }
    EXPECT_EQ(window->profile().listPositions[0].power, 0) << "positions are kept as they were";
    EXPECT_EQ(window->bandGroup->bandList->currentIndex(), 2) << "the band stays";
}

TEST_F(FileCommandsTest, OpenShowsTheFileInEveryViewWithoutAQuestion) {
    fillChannels();
    window->serviceMode().setFlag(1);
    trigger(window->lockAction);  // opening works while locked
    const QString file = writeOtherProfile();
    fileAnswers = {file};
    trigger(window->openAction);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("QM310 Radio Software(*.DAT)"));
    EXPECT_TRUE(boxes.empty()) << "the band changes without the question";
    EXPECT_EQ(cell(3, 1), QStringLiteral("145.50000"));
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_EQ(window->bandGroup->bandList->currentText(), QStringLiteral("136-174MHz"));
    EXPECT_EQ(window->bandGroup->rememberedPosition(), 5);
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(136, 174));
    EXPECT_EQ(window->functionSettingsGroup->squelchLevelList->currentIndex(), 7);
    EXPECT_EQ(window->profile().commPassword, "123456");
    EXPECT_EQ(window->serviceFlag(), 0);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("QM310对讲机编程软件 V1.00-") + file)
        << "the title names the opened file";
}

TEST_F(FileCommandsTest, OpenRefusesAFileOfAnotherKind) {
    fillChannels();
    const model::RadioProfile before = window->profile();
    // The signature differs only in letter case.
    Bytes bytes = storage::profileFileBytes(model::EncodeImage(model::RadioProfile{}));
    // The other bytes come from a valid default profile, so this letter alone can be the cause of
    // the refusal: a saved file starts with BKZ72.
    bytes[0] = 'b';
    const QString file = path(QStringLiteral("lower.DAT"));
    writeBytes(toPath(file), bytes);
    fileAnswers = {file};
    answers = {ui::Ok};
    trigger(window->openAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("文件类型不对，无法打开。"));
    EXPECT_EQ(boxes[0].style, 0);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QM310 Radio Software"));
    EXPECT_TRUE(window->profile() == before);
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));
}

// A pipe or a folder is refused at once: the window never waits for a writer that may not come.
TEST_F(FileCommandsTest, OpenTellsWhyAFileCannotBeRead) {
    fillChannels();
    const model::RadioProfile before = window->profile();
    const QString pipe = path(QStringLiteral("pipe.DAT"));
    // Nobody opens the other end, so a plain blocking open for reading would wait here for good.
    // Mode 0600 gives the user access, so the refusal cannot come from permissions.
    ASSERT_EQ(::mkfifo(toPath(pipe).c_str(), 0600), 0);
    const QString folder = path(QStringLiteral("folder.DAT"));
    ASSERT_TRUE(std::filesystem::create_directory(toPath(folder)));
    for (const QString& file : {path(QStringLiteral("missing.DAT")), pipe, folder}) {
        boxes.clear();
        fileAnswers = {file};
        answers = {ui::Ok};
        trigger(window->openAction);
        ASSERT_EQ(boxes.size(), 1u) << file.toStdString();
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("无法读取该文件")))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(file));
        EXPECT_GT(boxes[0].text.count(u'\n'), 1) << "the system's reason follows";
        EXPECT_TRUE(window->profile() == before);
    }
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing) {
    fillChannels();
    const model::RadioProfile before = window->profile();
    // An empty file name stands for a dialog that was cancelled.
    fileAnswers = {QString()};
    trigger(window->openAction);
    EXPECT_TRUE(window->profile() == before);
}

TEST_F(FileCommandsTest, SaveWritesTheProfileAndNamesItInTheTitle) {
    fillChannels();
    const QString typed = path(QStringLiteral("saved"));  // the filter's extension is added
    const QString file = typed + QStringLiteral(".DAT");
    fileAnswers = {typed};
    trigger(window->saveAction);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("QM310 Radio Software(*.DAT)"));
    EXPECT_TRUE(boxes.empty());
    const Bytes bytes = readBytes(toPath(file));
    // ASSERT stops the test on a short file, which keeps begin() + 5 inside the buffer on the next
    // line.
    ASSERT_EQ(bytes.size(), 853u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "BKZ72");
    EXPECT_FALSE(QFile::exists(typed));
    // Right after a save the title is the application title and the file; the version number
    // returns with the language switch below.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software-") + file);
    const storage::FileResult<model::MemoryImage> back = storage::readProfileFile(toPath(file));
    ASSERT_TRUE(back.ok());
    // Images are compared and not profiles, so whatever the format carries must survive the trip.
    EXPECT_EQ(back.value(), model::EncodeImage(window->profile()));

    // The next language switch puts the window's own title back, still naming the file.
    trigger(window->englishAction);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00-") + file);
}

TEST_F(FileCommandsTest, SavedProfileWithAPasswordIsTheOwnersAlone) {
    window->profile().commPassword = "1234";
    const QString file = path(QStringLiteral("secret.DAT"));
    fileAnswers = {file};
    trigger(window->saveAction);
    EXPECT_TRUE(boxes.empty());
    // Compared for equality, so any bit for the group or others fails the test, and so does a
    // missing file: the name already ends in .DAT and must not get a second extension.
    EXPECT_EQ(std::filesystem::status(toPath(file)).permissions(), std::filesystem::perms(0600));
}

TEST_F(FileCommandsTest, SaveAsksBeforeReplacingAndNoShowsTheDialogAgain) {
    fillChannels();
    const QString file = path(QStringLiteral("old.DAT"));
    // As long as a real profile file, so only the content can tell the old file from the new one.
    const Bytes old(853, 0x5A);
    writeBytes(toPath(file), old);
    const QString title = window->windowTitle();

    fileAnswers = {file, QString()};  // No, then the dialog is cancelled
    answers = {ui::No};
    trigger(window->saveAction);
    // The second dialog proves that No leads back to choosing a name instead of ending the
    // command.
    EXPECT_EQ(dialogs.size(), 2u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, kOverwriteStyle);
    EXPECT_EQ(boxes[0].text, QStringLiteral("该文件已存在，是否覆盖？"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("QM310 Radio Software"));
    EXPECT_EQ(readBytes(toPath(file)), old);
    EXPECT_EQ(window->windowTitle(), title);

    fileAnswers = {file};
    answers = {ui::Yes};
    trigger(window->saveAction);
    const Bytes written = readBytes(toPath(file));
    EXPECT_EQ(written.size(), 853u);
    EXPECT_NE(written, old);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software-") + file);
}

TEST_F(FileCommandsTest, FailedSaveSaysSoAndKeepsTheTitle) {
    fillChannels();
    const QString plainFile = path(QStringLiteral("plain"));
    writeBytes(toPath(plainFile), {1, 2, 3});
    // A regular file is used as if it were a folder, so creating a file under it fails for every
    // user, root included, which a permission bit would not ensure.
    const QString file = plainFile + QStringLiteral("/inside.DAT");
    const QString title = window->windowTitle();
    fileAnswers = {file};
    answers = {ui::Ok};
    trigger(window->saveAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("无法保存该文件")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(file));
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(readBytes(toPath(plainFile)), (Bytes{1, 2, 3}));
}

TEST_F(FileCommandsTest, SaveThenOpenRestoresTheProfile) {
    fillChannels();
    window->functionSettingsGroup->voxDelayList->setCurrentIndex(4);
    // Copied after the list is moved, so the saved settings hold position 4, which the list shows
    // as 2S.
    const model::RadioProfile saved = window->profile();
    const QString file = path(QStringLiteral("round.DAT"));
    fileAnswers = {file};
    trigger(window->saveAction);
    answers = {ui::Ok};
    trigger(window->newAction);
    // New empties only the channels, so the list is moved by hand to make Open restore it as well.
    window->functionSettingsGroup->voxDelayList->setCurrentIndex(0);
    fileAnswers = {file};
    answers = {ui::Discard};  // New and the list are unsaved changes
    trigger(window->openAction);
    EXPECT_TRUE(window->profile().channels == saved.channels);
    EXPECT_EQ(window->profile().functionSettings, saved.functionSettings);
    EXPECT_EQ(window->functionSettingsGroup->voxDelayList->currentText(), QStringLiteral("2S"));
    EXPECT_EQ(cell(5, 3), QStringLiteral("402.00000"));
}

// --- band ------------------------------------------------------------------------------------

class BandChangeTest : public FileCommandsTest {
  protected:
    void SetUp() override {
        FileCommandsTest::SetUp();
        fillChannels();
    }

    BandList& bandList() { return *window->bandGroup->bandList; }

    // Opens the list with the mouse and picks an entry with the keys, as a user does.
    void chooseFromList(int position) {
        QTest::mouseClick(&bandList(), Qt::LeftButton);
        QAbstractItemView* view = bandList().view();
        ASSERT_TRUE(view->isVisible());
        // Signed distance: from 0 to 5 it gives five Down keys, from 5 to 0 five Up keys, and for
        // the entry already shown none. It is read once, before the keys are sent.
        const int steps = position - bandList().currentIndex();
        for (int k = 0; k < std::abs(steps); ++k) {
            QTest::keyClick(view, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        // Return commits the entry and closes the list. The question is asked and answered within
        // this key event, so callers can look at boxes as soon as the helper returns.
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(view->isVisible());
    }
};

TEST_F(BandChangeTest, ConfirmedChangeEmptiesEveryChannel) {
    answers = {ui::Ok};
    chooseFromList(5);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, kBandStyle);
    EXPECT_EQ(boxes[0].title, QStringLiteral("注意！"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("改变频段将清除频道列表，确定吗？"));
    EXPECT_EQ(boxes[0].defaultButton, 1) << "Cancel is the default";
    EXPECT_EQ(bandList().currentText(), QStringLiteral("136-174MHz"));
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(136, 174));
    EXPECT_EQ(window->profile().band, 5);
    for (int row = 1; row <= 16; ++row) {
        EXPECT_TRUE(cell(row, 1).isEmpty()) << row;
        // Unlike New, which keeps the list positions, a confirmed band change puts them back to
        // their defaults.
        EXPECT_EQ(window->profile().listPositions[row - 1], model::ListPositions{}) << row;
    }
    EXPECT_EQ(window->bandGroup->rememberedPosition(), 5);
}

TEST_F(BandChangeTest, CancelKeepsTheBandAndItsChannelsOkEmptiesThem) {
    trigger(window->englishAction);
    // Counted after the language switch, so whatever that does to the history is not blamed on the
    // band.
    const int steps = window->history().stack().count();
    answers = {ui::Cancel};
    chooseFromList(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Attention!"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Change frequency channel list will remove, sure?"));
    // The band selected before comes back, and the channels stay inside it.
    EXPECT_EQ(bandList().currentIndex(), 0);
    EXPECT_EQ(bandList().currentText(), QStringLiteral("400-480MHz"));
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(400, 480));
    EXPECT_EQ(window->profile().band, 0);
    EXPECT_EQ(window->bandGroup->rememberedPosition(), 0);
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));
    EXPECT_EQ(cell(5, 3), QStringLiteral("402.00000"));
    EXPECT_EQ(window->history().stack().count(), steps) << "nothing changed, nothing to undo";
    // A file saved now names the band its channels lie in.
    const QString file = path(QStringLiteral("kept.DAT"));
    fileAnswers = {file};
    trigger(window->saveAction);
    model::RadioProfile saved;
    // Decoded from the file itself and not taken from the window. A file naming band 1 (450-490)
    // would contradict its own channel 5 at 401 MHz.
    model::DecodeImage(storage::readProfileFile(toPath(file)).value(), saved);
    EXPECT_EQ(saved.band, 0);
    EXPECT_EQ(saved.channels[0], window->profile().channels[0]);

    // The other answer: the new band, every channel emptied.
    answers = {ui::Ok};
    // One Down key again, because Cancel put the list back at 0; had it stayed at 1, no step would
    // be taken and no second box counted.
    chooseFromList(1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(bandList().currentIndex(), 1);
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(450, 490));
    EXPECT_EQ(window->profile().band, 1);
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_TRUE(cell(5, 3).isEmpty());
}

TEST_F(BandChangeTest, CancelWithTheKeysAndTheListClosedKeepsTheBandToo) {
    bandList().setFocus();
    answers = {ui::Cancel, ui::Cancel};
    // With the list closed an arrow key changes the entry at once, so the question comes with the
    // key and not with Return.
    QTest::keyClick(&bandList(), Qt::Key_Down);
    EXPECT_EQ(bandList().currentIndex(), 0);
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(400, 480));
    // The next step asks again instead of moving on silently.
    QTest::keyClick(&bandList(), Qt::Key_Down);
    // Two keys, two questions: the refused band was not remembered as the current one.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(bandList().currentIndex(), 0);
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));
}

TEST_F(BandChangeTest, ChoosingTheShownBandAsksNothing) {
    // No arrow key is sent here, only Return on the entry already shown, which does not count as a
    // change.
    chooseFromList(0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));
}

}  // namespace
}  // namespace qm310::ui::test
