// A language switch while a dialog is open: every text the dialog shows changes with the window's,
// the dialogs of the program and the windows of one job (the import report, the differences, the
// print preview, the import's picker) alike. Only the titles that read the same in both languages
// keep their words.
#include <QAccessible>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <fstream>
#include <set>

#include "i18n/channel_picker_texts.h"
#include "i18n/message_catalog.h"
#include "interchange/import_report.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/channel_picker_dialog.h"
#include "ui/main/channel_picker_model.h"
#include "ui/main/import_report_dialog.h"
#include "ui/main/main_window_harness.h"
#include "ui/main/port_dialog.h"
#include "ui/main/profile_differences_dialog.h"
#include "ui/main/window_dialogs_harness.h"
#include "ui/support/table_rows.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;
using i18n::MessageId;

// The table's name as assistive technology reads it.
QString accessibleName(QObject* table) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// The one Chinese text an English window may show: the test-frequency dialog's title, which
// reads the same in both languages.
const std::set<std::string> kTitlesOfBothLanguages{"Form4.Form4(title)"};

// No window of the program shows a Chinese text in English.
void expectNoChineseAnywhere() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName().isEmpty() || qobject_cast<QMenu*>(window) != nullptr) {
            continue;  // Qt's own helpers and the drop-down menus, whose items their window holds
        }
        for (const ShownText& shown : shownTexts(window)) {
            EXPECT_TRUE(!hasChinese(shown.text) || kTitlesOfBothLanguages.count(shown.where) == 1)
                << shown.where << ": " << shown.text.toStdString();
        }
    }
}

struct DialogCase {
    const char* name;
    QMenu* MainWindow::*menu;
    QAction* MainWindow::*item;
};

const DialogCase kDialogCases[] = {
    {"Form2", &MainWindow::programmingMenu, &MainWindow::serviceCalibrationAction},
    {"Form4", &MainWindow::programmingMenu, &MainWindow::testFrequencyAction},
    {"Form5", &MainWindow::programmingMenu, &MainWindow::optionalFunctionsAction},
    {"Form6", &MainWindow::programmingMenu, &MainWindow::keySettingAction},
    {"Form7", &MainWindow::programmingMenu, &MainWindow::embeddedInfoAction},
    {"FormUsePass", &MainWindow::settingsMenu, &MainWindow::passwordAction},
    {"frmAbout", &MainWindow::helpMenu, &MainWindow::aboutAction},
};

class OpenDialogLanguageTest : public MainWindowTest,
                               public ::testing::WithParamInterface<DialogCase> {
  protected:
    // The dialog of the case with its caption table.
    DialogWindow dialog() const {
        for (const DialogWindow& entry : dialogWindows(*window)) {
            if (std::string_view(entry.name) == GetParam().name) {
                return entry;
            }
        }
        ADD_FAILURE() << "no dialog " << GetParam().name;
        return {};
    }

    void expectDialogIn(Language language) {
        const DialogWindow entry = dialog();
        ASSERT_NE(entry.dialog, nullptr);
        EXPECT_TRUE(entry.dialog->isVisible()) << "the switch leaves the dialog open";
        expectWindowTextsShown(entry.dialog, *entry.texts, language);
        if (auto* testFrequencies = qobject_cast<TestFrequencyDialog*>(entry.dialog)) {
            for (int column = 0; column < TestFrequencyDialog::kColumns; ++column) {
                EXPECT_EQ(testFrequencies->cellText(0, column),
                          ui::toQString(i18n::testFrequencyHeader(column, language)));
            }
        }
    }
};

TEST_P(OpenDialogLanguageTest, EveryTextOfTheOpenDialogFollowsBothWays) {
    start();
    choose((*window).*GetParam().menu, (*window).*GetParam().item);
    expectDialogIn(Language::Chinese);

    choose(window->languageMenu, window->englishAction);
    expectDialogIn(Language::English);
    expectNoChineseAnywhere();
    EXPECT_EQ(window->testFrequencyDialog()->windowTitle(), QStringLiteral("测试频率"));

    choose(window->languageMenu, window->chineseAction);
    expectDialogIn(Language::Chinese);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OpenDialogLanguageTest, ::testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ThePortDialogKeepsItsWordsAndItsTooltipsFollow) {
    start();
    // The command stands on the menu bar itself.
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, Qt::NoModifier,
                      window->menuBar()->actionGeometry(window->portAction).center());
    PortDialog& ports = *window->portDialog();
    ASSERT_TRUE(ports.isVisible());
    const QString chineseTip = ports.portOptions[0]->toolTip();
    ASSERT_FALSE(chineseTip.isEmpty()) << "a slot without a port says why";
    choose(window->languageMenu, window->englishAction);
    EXPECT_EQ(ports.windowTitle(), QStringLiteral("Com"));
    for (int k = 0; k < PortDialog::kOptionCount; ++k) {
        EXPECT_EQ(ports.portOptions[static_cast<std::size_t>(k)]->text(),
                  QStringLiteral("COM%1").arg(k + 1));
    }
    EXPECT_NE(ports.portOptions[0]->toolTip(), chineseTip);
    expectNoChineseAnywhere();
    choose(window->languageMenu, window->chineseAction);
    EXPECT_EQ(ports.portOptions[0]->toolTip(), chineseTip);
}

// The windows made for one job are modal to the main window, so its language menu cannot be
// reached while they are open; the switch comes through the command itself, as any caller's
// would, and they follow it all the same.
class JobWindowLanguageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
    }

    template <typename Dialog>
    Dialog* shown() {
        for (Dialog* candidate : window->findChildren<Dialog*>()) {
            if (candidate->isVisible()) {
                return candidate;
            }
        }
        return nullptr;
    }
};

TEST_F(JobWindowLanguageTest, TheImportPickerAndItsReportFollowASwitch) {
    const QString file = path(QStringLiteral("plan.csv"));
    std::ofstream(file.toStdString(), std::ios::binary)
        << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
           "DtcsPolarity,Mode,Power\n"
           "1,,439.000000,,0.000000,,88.5,88.5,023,NN,NFM,Low\n"
           "2,,146.520000,,0.000000,,88.5,88.5,023,NN,FM,High\n"
           "3,,438.123450,,0.000000,,88.5,88.5,023,NN,FM,High\n";
    fileAnswers = {file};
    choose(window->fileMenu, window->importCsvAction);
    ChannelPickerDialog* picker = shown<ChannelPickerDialog>();
    ASSERT_NE(picker, nullptr);
    QTest::keyClick(picker->rowTable, Qt::Key_Return);
    ImportReportDialog* report = shown<ImportReportDialog>();
    ASSERT_NE(report, nullptr);
    const std::vector<QStringList> chineseRows = tableRows(*report->reportTable);
    ASSERT_FALSE(chineseRows.empty());
    const QAbstractItemModel& rows = *picker->rowTable->model();
    const QString chineseNote = rows.index(1, ChannelPickerModel::NoteColumn).data().toString();

    const auto expectIn = [&](Language language) {
        // The picker beneath the report.
        expectWindowTextsShown(picker, i18n::channelPickerTexts(), language);
        EXPECT_EQ(
            picker->windowTitle(),
            ui::catalogText(MessageId::PickerTitle, language).arg(QStringLiteral("plan.csv")));
        EXPECT_EQ(rows.headerData(ChannelPickerModel::RxColumn, Qt::Horizontal).toString(),
                  ui::catalogText(MessageId::PickerColumnRx, language));
        EXPECT_EQ(picker->targetList->itemText(0),
                  ui::catalogText(MessageId::PickerByLocation, language));
        EXPECT_EQ(picker->targetList->itemText(16),
                  ui::catalogText(MessageId::PickerFromChannel, language).arg(16));
        EXPECT_EQ(picker->bandFilterList->itemText(0),
                  ui::catalogText(MessageId::PickerAllBands, language));
        EXPECT_EQ(accessibleName(picker->targetList),
                  ui::toQString(*i18n::accessibleNameText(i18n::channelPickerTexts(), "targetList",
                                                          language)));
        EXPECT_EQ(accessibleName(picker->rowTable),
                  ui::toQString(*i18n::captionText(i18n::channelPickerTexts(), "rowTable",
                                                   i18n::CaptionTarget::AccessibleName, language)));
        // The report on top.
        EXPECT_EQ(report->windowTitle(), ui::catalogText(MessageId::ImportTitle, language));
        EXPECT_EQ(report->summaryLine->text(),
                  ui::toQString(interchange::importSummary(picker->placement(), language)));
        EXPECT_EQ(report->summary->text(),
                  ui::catalogText(MessageId::ImportSummary, language)
                      .arg(QStringLiteral("2"), QStringLiteral("plan.csv"), QStringLiteral("1")));
        EXPECT_EQ(report->reportTable->horizontalHeaderItem(0)->text(),
                  ui::catalogText(MessageId::ImportColumnRow, language));
        EXPECT_EQ(report->reportTable->horizontalHeaderItem(3)->text(),
                  ui::catalogText(MessageId::ImportColumnDetails, language));
        EXPECT_EQ(report->okButton->text(), ui::catalogText(MessageId::ImportOk, language));
        EXPECT_EQ(report->cancelButton->text(), ui::catalogText(MessageId::ImportCancel, language));
        EXPECT_EQ(accessibleName(report->reportTable),
                  ui::catalogText(MessageId::ImportTableName, language));
    };
    expectIn(Language::Chinese);
    trigger(window->englishAction);
    expectIn(Language::English);
    const std::vector<QStringList> englishRows = tableRows(*report->reportTable);
    ASSERT_EQ(englishRows.size(), chineseRows.size());
    EXPECT_EQ(englishRows[0][0], chineseRows[0][0]) << "the row numbers stay";
    EXPECT_NE(englishRows[0][3], chineseRows[0][3]) << "the details are in English";
    EXPECT_EQ(rows.index(1, ChannelPickerModel::NoteColumn).data().toString(),
              QStringLiteral("Frequency: 146.520000 MHz is outside the band 400-480MHz"));
    expectNoChineseAnywhere();

    trigger(window->chineseAction);
    expectIn(Language::Chinese);
    EXPECT_EQ(tableRows(*report->reportTable), chineseRows);
    EXPECT_EQ(rows.index(1, ChannelPickerModel::NoteColumn).data().toString(), chineseNote);
    // The report and the picker still do their job: Cancel leaves the window as it was.
    QTest::mouseClick(report->cancelButton, Qt::LeftButton);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->rows().tickedCount(), 2) << "the ticks stay through the switches";
    QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(window->profile().channels[0].isEmpty());
}

TEST_F(JobWindowLanguageTest, TheDifferencesFollowASwitch) {
    model::RadioProfile other = window->profile();
    other.channels[2] = typedChannel("439.00000", "434.00000");
    const QString file = path(QStringLiteral("other.DAT"));
    ASSERT_FALSE(storage::writeProfileFile(toPath(file), model::EncodeImage(other)));
    fileAnswers = {file};
    choose(window->fileMenu, window->compareAction);
    ProfileDifferencesDialog* differences = shown<ProfileDifferencesDialog>();
    ASSERT_NE(differences, nullptr);
    const std::vector<QStringList> chineseRows = tableRows(*differences->differencesTable);
    ASSERT_FALSE(chineseRows.empty());
    const QString count = QString::number(chineseRows.size());

    const auto expectIn = [&](Language language) {
        EXPECT_EQ(differences->windowTitle(), ui::catalogText(MessageId::CompareTitle, language));
        EXPECT_EQ(differences->summary->text(), ui::catalogText(MessageId::CompareDiffers, language)
                                                    .arg(count, QStringLiteral("other.DAT")));
        EXPECT_EQ(differences->differencesTable->horizontalHeaderItem(2)->text(),
                  ui::catalogText(MessageId::DiffColumnFile, language));
        EXPECT_EQ(differences->closeButton->text(),
                  ui::catalogText(MessageId::DiffClose, language));
        EXPECT_EQ(accessibleName(differences->differencesTable),
                  ui::catalogText(MessageId::DiffTableName, language));
    };
    expectIn(Language::Chinese);
    EXPECT_EQ(chineseRows[0], (QStringList{"信道 3 接收频率", "（空）", "439.00000"}));
    trigger(window->englishAction);
    expectIn(Language::English);
    EXPECT_EQ(tableRows(*differences->differencesTable)[0],
              (QStringList{"Channel 3 RX frequency", "(empty)", "439.00000"}));
    expectNoChineseAnywhere();
    trigger(window->chineseAction);
    expectIn(Language::Chinese);
    EXPECT_EQ(tableRows(*differences->differencesTable), chineseRows);
    differences->close();
}

TEST_F(JobWindowLanguageTest, ThePrintPreviewComesBackInTheNewLanguage) {
    // The real preview, modal: seen first in Chinese, switched, seen again in English, closed.
    QPointer<QPrintPreviewDialog> first;
    QString firstTitle;
    QString secondTitle;
    QRect firstPlace;
    QRect secondPlace;
    bool chineseLeft = true;
    int looks = 0;
    std::function<void()> look = [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview != nullptr && first.isNull() && firstTitle.isEmpty()) {
            first = preview;
            firstTitle = preview->windowTitle();
            firstPlace = preview->geometry();
            trigger(window->englishAction);
        } else if (preview != nullptr && preview != first.data() && first.isNull()) {
            secondTitle = preview->windowTitle();
            secondPlace = preview->geometry();
            chineseLeft = false;
            for (const ShownText& text : shownTexts(preview)) {
                EXPECT_FALSE(hasChinese(text.text))
                    << text.where << ": " << text.text.toStdString();
                chineseLeft = chineseLeft || hasChinese(text.text);
            }
            preview->reject();
            return;
        }
        // Looked for on each pass of the preview's event loop, a bounded number of passes.
        if (++looks < 20000) {
            QTimer::singleShot(0, look);
        }
    };
    QTimer::singleShot(0, look);
    trigger(window->printCardAction);
    EXPECT_EQ(firstTitle, QStringLiteral("打印信道卡"));
    EXPECT_EQ(secondTitle, QStringLiteral("Print channel card"));
    EXPECT_EQ(secondPlace, firstPlace) << "it comes back where it stood";
    EXPECT_FALSE(chineseLeft);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qm310::ui::test
