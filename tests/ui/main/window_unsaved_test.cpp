// Unsaved changes are never lost without the question: closing the window, New, Open and a read
// from the radio ask Save / Discard / Cancel, and undoing a read gives back what the window held.
// A read that ends while a question, a file dialog or an import report is open is not lost either.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <fstream>

#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/band_group.h"
#include "ui/main/channel_picker_dialog.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/import_report_dialog.h"
#include "ui/main/sim_radio_window_harness.h"

namespace qm310::ui::test {
namespace {

using i18n::MessageId;

enum class Trigger { Close, New, Open, Read };

struct UnsavedCase {
    Trigger trigger;
    int answer;  // Save, Discard or Cancel
};

std::string nameOf(const UnsavedCase& c) {
    constexpr const char* kTriggers[] = {"Close", "New", "Open", "Read"};
    return std::string(kTriggers[static_cast<int>(c.trigger)]) + (c.answer == ui::Save ? "Save"
                                                                  : c.answer == ui::Discard
                                                                      ? "Discard"
                                                                      : "Cancel");
}

void PrintTo(const UnsavedCase& c, std::ostream* out) {
    *out << nameOf(c);
}

// What the radio holds, and what the opened file holds.
model::RadioProfile elsewhere(const char* rx) {
    model::RadioProfile profile;
    profile.channels[3] = typedChannel(rx, rx);
    return profile;
}

class UnsavedTest : public SimRadioWindowTest, public ::testing::WithParamInterface<UnsavedCase> {
  protected:
    void SetUp() override {
        SimRadioWindowTest::SetUp();
        startOnRadio(elsewhere("470.00000"));
        activate(window.get());
        // The unsaved change, typed.
        typeIntoCell(window->channelGrid, 1, 1, QStringLiteral("438.125"));
        ASSERT_TRUE(window->hasUnsavedChanges());
        edited = window->profile();
        otherFile = path(QStringLiteral("other.DAT"));
        ASSERT_FALSE(storage::writeProfileFile(toPath(otherFile),
                                               model::EncodeImage(elsewhere("460.00000"))));
        savedFile = path(QStringLiteral("saved.DAT"));
    }

    // The command, with the answers to whatever comes after the question.
    void give(Trigger trigger, bool goesOn) {
        switch (trigger) {
            case Trigger::Close:
                window->close();
                break;
            case Trigger::New:
                if (goesOn) {
                    answers.push_back(ui::Ok);  // its own warning follows
                }
                press(Qt::Key_N, Qt::ControlModifier);
                break;
            case Trigger::Open:
                if (goesOn) {
                    fileAnswers.push_back(otherFile);
                }
                press(Qt::Key_O, Qt::ControlModifier);
                break;
            case Trigger::Read:
                press(Qt::Key_R, Qt::ControlModifier);
                if (goesOn) {
                    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
                    finishSuccessDisplay();
                }
                break;
        }
    }

    // What the command did when it went on.
    void expectDone(Trigger trigger) {
        switch (trigger) {
            case Trigger::Close:
                EXPECT_FALSE(window->isVisible());
                break;
            case Trigger::New:
                EXPECT_TRUE(window->profile().channels[0].isEmpty());
                break;
            case Trigger::Open:
                EXPECT_EQ(window->profile().channels, elsewhere("460.00000").channels);
                EXPECT_FALSE(window->hasUnsavedChanges());
                break;
            case Trigger::Read:
                EXPECT_EQ(window->profile().channels, elsewhere("470.00000").channels);
                break;
        }
    }

    model::RadioProfile edited;
    QString otherFile;
    QString savedFile;
};

TEST_P(UnsavedTest, TheQuestionComesFirstAndEachAnswerDoesWhatItSays) {
    const UnsavedCase& c = GetParam();
    answers = {c.answer};
    if (c.answer == ui::Save) {
        fileAnswers = {savedFile};
    }
    give(c.trigger, c.answer != ui::Cancel);

    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("当前数据已修改，是否保存？"));
    EXPECT_EQ(boxes[0].style, ui::MsgBoxStyle::SaveDiscardCancel | ui::MsgBoxStyle::IconWarning);
    EXPECT_EQ(boxes[0].buttons, (QStringList{"保存", "不保存", "取消"}));
    EXPECT_EQ(boxes[0].defaultButton, 0);
    if (c.answer == ui::Cancel) {
        // Everything as it was: the window, its data, the mark, no file, no session.
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->profile() == edited);
        EXPECT_TRUE(window->windowTitle().startsWith(u'*'));
        EXPECT_FALSE(window->session().isRunning());
        EXPECT_TRUE(dialogs.empty());
        return;
    }
    if (c.answer == ui::Save) {
        const auto saved = storage::readProfileFile(toPath(savedFile));
        ASSERT_TRUE(saved.ok()) << "Save wrote the file first";
        EXPECT_EQ(saved.value(), model::EncodeImage(edited));
    } else {
        EXPECT_FALSE(QFile::exists(savedFile));
    }
    expectDone(c.trigger);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedTest,
    ::testing::Values(UnsavedCase{Trigger::Close, ui::Save},
                      UnsavedCase{Trigger::Close, ui::Discard},
                      UnsavedCase{Trigger::Close, ui::Cancel}, UnsavedCase{Trigger::New, ui::Save},
                      UnsavedCase{Trigger::New, ui::Discard}, UnsavedCase{Trigger::New, ui::Cancel},
                      UnsavedCase{Trigger::Open, ui::Save}, UnsavedCase{Trigger::Open, ui::Discard},
                      UnsavedCase{Trigger::Open, ui::Cancel}, UnsavedCase{Trigger::Read, ui::Save},
                      UnsavedCase{Trigger::Read, ui::Discard},
                      UnsavedCase{Trigger::Read, ui::Cancel}),
    [](const ::testing::TestParamInfo<UnsavedCase>& info) { return nameOf(info.param); });

class UnsavedWindowTest : public SimRadioWindowTest {};

TEST_F(UnsavedWindowTest, ASaveThatDoesNotHappenKeepsTheWindowOpen) {
    startOnRadio(model::RadioProfile{});
    activate(window.get());
    typeIntoCell(window->channelGrid, 1, 1, QStringLiteral("438.125"));
    answers = {ui::Save};
    fileAnswers = {QString()};  // the save dialog cancelled
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->hasUnsavedChanges());
}

TEST_F(UnsavedWindowTest, SavedOrUndoneToTheStartNothingIsAsked) {
    startOnRadio(model::RadioProfile{});
    activate(window.get());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("QM310对讲机编程软件 V1.00"));
    typeIntoCell(window->channelGrid, 1, 1, QStringLiteral("438.125"));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("*QM310对讲机编程软件 V1.00"));
    // Undone back to the start: nothing unsaved, nothing asked.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("QM310对讲机编程软件 V1.00"));
    press(Qt::Key_Y, Qt::ControlModifier);
    // Saved: the title names the file, without the mark.
    const QString file = path(QStringLiteral("kept.DAT"));
    fileAnswers = {file};
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software-") + file);
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    EXPECT_TRUE(boxes.empty()) << "nothing asked before the read";
    // The read is an unsaved change itself, and the title says where the data came from.
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("*QM310对讲机编程软件 V1.00-来自对讲机"));
    answers = {ui::Discard};
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UnsavedWindowTest, UndoAfterAReadGivesBackExactlyWhatTheWindowHeld) {
    model::RadioProfile radio = elsewhere("470.00000");
    radio.band = 5;
    radio.commPassword = "9999";
    radio.keyAssignments.pf2Function = 6;
    radio.embeddedInfo.line1 = "radio";
    startOnRadio(radio);
    activate(window.get());
    typeIntoCell(window->channelGrid, 2, 1, QStringLiteral("439"));
    window->profile().commPassword = "1111";
    const model::RadioProfile before = window->profile();
    answers = {ui::Discard};
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    const model::RadioProfile read = window->profile();
    ASSERT_EQ(read.channels, radio.channels);
    EXPECT_EQ(window->history().stack().undoText(), QString::fromUtf8("从对讲机读频"));

    activate(window.get());
    window->channelGrid->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == before);
    EXPECT_EQ(window->bandGroup->bandList->currentIndex(), 0);
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(400, 480));
    EXPECT_EQ(window->channelGrid->item(2, 1)->text(), QStringLiteral("439.00000"));
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == read);
    EXPECT_EQ(window->profile().commPassword, "9999");
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(136, 174));
}

// A read from the radio runs while the user chooses a command of the File menu that replaces or
// changes the window's data; it ends while the command's question, file dialog or report is still
// open, so that what the answer was about is no longer what the window holds.
class ReadEndsMeanwhileTest : public UnsavedWindowTest {
  protected:
    void SetUp() override {
        UnsavedWindowTest::SetUp();
        startOnRadio(elsewhere("470.00000"));
        activate(window.get());
        // An edit, left behind at the read's question.
        typeIntoCell(window->channelGrid, 1, 1, QStringLiteral("438.125"));
        answers = {ui::Discard};
        press(Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(window->session().isRunning());
        ASSERT_EQ(boxes.size(), 1u);
    }

    // The read ends before the user gets to the answer.
    int answerBox(const ui::MsgBoxRequest& request) override {
        if (window != nullptr && window->session().isRunning()) {
            EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
        }
        return SimRadioWindowTest::answerBox(request);
    }

    model::RadioProfile readData() const { return elsewhere("470.00000"); }
};

TEST_F(ReadEndsMeanwhileTest, DiscardingWhatWasAskedAboutIsNoAnswerForTheDataTheReadBrought) {
    answers = {ui::Discard, ui::Cancel};
    window->close();
    ASSERT_EQ(boxes.size(), 3u) << "asked again about the data read";
    EXPECT_EQ(boxes[2].text, QString::fromUtf8("当前数据已修改，是否保存？"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->profile().channels, readData().channels);
}

TEST_F(ReadEndsMeanwhileTest, AFileChosenMeanwhileDoesNotReplaceTheDataReadWithoutAQuestion) {
    const QString other = path(QStringLiteral("other.DAT"));
    ASSERT_FALSE(
        storage::writeProfileFile(toPath(other), model::EncodeImage(elsewhere("460.00000"))));
    // The question about the edit, then the file dialog, which the read outlasts.
    answers = {ui::Discard, ui::Cancel};
    setFileDialogAnswerer([&](const FileDialogRequest&) {
        EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
        return other;
    });
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 3u) << "asked about the data read before they go";
    EXPECT_EQ(window->profile().channels, readData().channels);
}

TEST_F(ReadEndsMeanwhileTest, AnImportAnsweredAfterAReadTakesNothingFromTheOldData) {
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    const QString csv = path(QStringLiteral("plan.csv"));
    // No Power column: the report of what the rows change on the way follows the picker.
    std::ofstream(csv.toStdString(), std::ios::binary)
        << "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
           "Mode,Skip\n1,439.000000,,0,,88.5,88.5,023,NN,FM,\n";
    // The picker, or the report after it, is answered after a second read has ended.
    for (const bool inReport : {false, true}) {
        SCOPED_TRACE(inReport ? "report" : "picker");
        // The rows are shown against the data read and a squelch level chosen since; the read
        // brings the radio's own level back.
        ui::test::choose(window->functionSettingsGroup->squelchLevelList, 9);
        fileAnswers = {csv};
        choose(window->fileMenu, window->importCsvAction);
        ChannelPickerDialog* picker = nullptr;
        for (ChannelPickerDialog* candidate : window->findChildren<ChannelPickerDialog*>()) {
            picker = candidate->isVisible() ? candidate : picker;
        }
        ASSERT_NE(picker, nullptr);
        ImportReportDialog* report = nullptr;
        if (inReport) {
            QTest::keyClick(picker->rowTable, Qt::Key_Return);
            report = picker->findChild<ImportReportDialog*>();
            ASSERT_NE(report, nullptr);
        }
        // Started from its menu item, which the import (modal to the window) keeps from the
        // mouse: a user's read has started before it opened, this one just after. Either ends
        // while it is open.
        answers = {ui::Discard};
        trigger(window->readAction);
        ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
        finishSuccessDisplay();
        const model::RadioProfile read = window->profile();
        ASSERT_EQ(read.channels, readData().channels);
        ASSERT_NE(read.functionSettings.squelchLevel, 9);

        const std::size_t boxesBefore = boxes.size();
        const QPointer<QDialog> shown = picker;
        answers = {ui::Ok};
        if (inReport) {
            QTest::mouseClick(report->okButton, Qt::LeftButton);
        } else {
            QTest::keyClick(picker->rowTable, Qt::Key_Return);
        }
        EXPECT_TRUE(window->profile() == read) << "the import's old data came back";
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().text,
                  ui::catalogText(MessageId::ImportDataChanged, i18n::Language::Chinese));
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.isNull(); })) << "the import closed";
    }
}

}  // namespace
}  // namespace qm310::ui::test
