// The channel exchange in the window's File menu: a CSV import shows its rows in the picker and
// what the chosen rows change in its report before anything changes, and applies on OK only, an
// export writes the list and says what it cannot keep, and the channel card goes to the print
// preview, one page.
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <regex>
#include <sstream>

#include "interchange/channel_csv.h"
#include "ui/grid/channel_grid.h"
#include "ui/main/band_group.h"
#include "ui/main/import_report_dialog.h"
#include "ui/main/picker_harness.h"
#include "ui/main/print_preview.h"
#include "ui/main/profile_history.h"
#include "ui/print/channel_card_print.h"
#include "ui/support/table_rows.h"

namespace qm310::ui::test {
namespace {

// Drives a real main window through the File menu's import, export and print items, with the
// dialogs' answers queued beforehand. fileAnswers feeds the file dialogs and answers the message
// boxes, so both are filled before the trigger that uses them; what was asked is then read back
// from dialogs and boxes. An import runs from file to picker to report to profile, and skips the
// report when the rows are taken as written. Tests that must change nothing compare the profile
// with a copy taken at the start.
const std::string& kHeader = kCsvHeader;

// Channel 1 becomes a tone squelch channel, channel 2 is refused (outside 400-480MHz), channel 3
// is moved onto the raster.
const std::string kPlan =
    kHeader +
    "1,,439.000000,-,5.000000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,NFM,12.50,,Low,,,,,\n"
    "2,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n"
    "3,,438.123450,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,High,,,,,\n";

// Binary mode keeps the line ends as they are on disk, so a comparison is byte for byte. A file
// that can't be opened reads as an empty string, and the comparison in the test then fails.
std::string readAll(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts each test from the same small profile, whose values are picked so that an import has
// something to replace, something to keep and something to leave alone.
class ExchangeTest : public PickerTest {
  protected:
    void SetUp() override {
        PickerTest::SetUp();
        start();
        window->profile().channels[0] = typedChannel("438.12500", "438.12500");
        // The CSV has no column for the lockout: an import must keep this value in channel 1, and
        // an export must name it as lost.
        window->profile().channels[0].busyLockout = model::BusyLockout::Carrier;
        // Channel 5 is in none of the imported files, so it shows whether an import touches
        // channels it wasn't given.
        window->profile().channels[4] = typedChannel("401.00000", "402.00000");
        window->profile().functionSettings.squelchLevel = 6;
        // The lines above write straight into the profile, past the window's editing, so the
        // window has to show it afresh before a test reads a cell.
        window->showDecodedProfile();
    }

    void TearDown() override {
        // The answerer set by a test refers to that test's local vector, which is gone by now.
        // Left in place it would be called by a later preview, and it would keep the real preview
        // from opening.
        setPrintPreviewAnswerer({});
        PickerTest::TearDown();
    }

    // The report dialog that the import opened after the picker's OK on the rows it chose,
    // shown and in front.
    ImportReportDialog* openImport(const QString& file) {
        ChannelPickerDialog* picker = openPicker(file);
        // The null is handed on, and the callers' ASSERT_NE ends the test before the dialog is
        // used.
        if (picker == nullptr) {
            return nullptr;
        }
        pressOk(*picker);
        return shownReport();
    }

    // Grid rows go by channel number while the profile's array starts at 0: cell(1, 1) is the
    // receive frequency of channels[0].
    QString cell(int row, int column) const {
        return window->channelGrid->item(row, column)->text();
    }

    std::vector<QStringList> tableOf(const ImportReportDialog& dialog) const {
        return tableRows(*dialog.reportTable);
    }
};

TEST_F(ExchangeTest, TheFileMenuHoldsTheItemsBetweenSaveAndQuit) {
    QStringList names;
    for (QAction* action : window->fileMenu->actions()) {
        // Separators go into the list as "-", so the comparison covers the grouping as well as the
        // order.
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    EXPECT_EQ(names, (QStringList{"mnuNew", "mnuOpen", "mnuAssave", "-", "mnuOpenBackup",
                                  "mnuCompare", "-", "mnuImportCsv", "mnuChannelPlans",
                                  "mnuExportCsv", "mnuPrintCard", "-", "mnuQuit"}));
    EXPECT_EQ(window->importCsvAction->text(), QStringLiteral("导入信道(CSV)(&I)…"));
    EXPECT_EQ(window->channelPlansAction->text(), QStringLiteral("信道方案(&L)…"));
    EXPECT_EQ(window->exportCsvAction->text(), QStringLiteral("导出信道(CSV)(&E)…"));
    EXPECT_EQ(window->printCardAction->text(), QStringLiteral("打印信道卡(&P)…"));
    EXPECT_EQ(window->printCardAction->shortcut(), QKeySequence(QKeySequence::Print));
    // The same action objects are read again after the switch, so their texts have to change in
    // place.
    trigger(window->englishAction);
    EXPECT_EQ(window->importCsvAction->text(), QStringLiteral("Import channels (CSV)(&I)…"));
    EXPECT_EQ(window->channelPlansAction->text(), QStringLiteral("Channel plans(&L)…"));
    EXPECT_EQ(window->exportCsvAction->text(), QStringLiteral("Export channels (CSV)(&E)…"));
    EXPECT_EQ(window->printCardAction->text(), QStringLiteral("Print channel card(&P)…"));
}

TEST_F(ExchangeTest, ImportShowsTheReportFirstAndOkTakesTheChannels) {
    // A copy, not a reference: the profile behind the window changes on OK, and the old state is
    // needed for comparison.
    const model::RadioProfile before = window->profile();
    ImportReportDialog* dialog = openImport(writeCsv(QStringLiteral("plan.csv"), kPlan));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("CSV文件 (*.csv)"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("导入信道(CSV)"));
    // The import's summary line at the top.
    EXPECT_EQ(dialog->summaryLine->text(),
              QStringLiteral("从3行中导入2个信道，放入信道1, 3；跳过1行"));
    EXPECT_EQ(
        dialog->summary->text(),
        QStringLiteral(
            "将从plan.csv导入的信道：2个。跳过的行：1行。按“确定”导入，按“取消”不作任何改变。"));
    EXPECT_EQ(
        tableOf(*dialog),
        (std::vector<QStringList>{
            {"3", "2", "已跳过", "Frequency：146.520000 MHz超出频段400-480MHz"},
            {"4", "3", "已修改", "Frequency：438.123450 MHz已移到信道步进上的438.12000 MHz"}}));
    // Nothing has changed while the report is open.
    EXPECT_TRUE(window->profile() == before);
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));

    // QPointer turns null when the dialog is deleted. That happens after the click, in the event
    // loop that the wait runs, so the plain dialog pointer isn't used again.
    const QPointer<ImportReportDialog> answered = dialog;
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered.isNull(); })) << "closed and gone";
    const model::RadioProfile& after = window->profile();
    EXPECT_EQ(after.channels[0].rxFrequency.text(), "439.00000");
    // Duplex "-" subtracts the offset: 439.00000 - 5.00000 = 434.00000.
    EXPECT_EQ(after.channels[0].txFrequency.text(), "434.00000");
    // With TSQL the tone comes from the second tone column, 123.0, not from the first, 88.5.
    // ToneCode counts in tenths of a hertz, hence 1230.
    EXPECT_EQ(after.channels[0].rxTone, model::ToneCode::ctcss(1230));
    EXPECT_EQ(after.channels[0].busyLockout, model::BusyLockout::Carrier) << "kept";
    // The refused row must not leave a half-filled channel behind.
    EXPECT_TRUE(after.channels[1].isEmpty());
    EXPECT_EQ(after.channels[2].rxFrequency.text(), "438.12000");
    EXPECT_EQ(after.channels[4], before.channels[4]) << "not in the file";
    EXPECT_EQ(after.functionSettings.squelchLevel, 6);
    // The table shows it at once, the list cells in the window's language.
    EXPECT_EQ(cell(1, 1), QStringLiteral("439.00000"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("123.0"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("低"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("载波"));
    EXPECT_EQ(cell(1, 7), QStringLiteral("窄带"));
    // Skip "S" in channel 3's row becomes "none" in the scan column.
    EXPECT_EQ(cell(3, 8), QStringLiteral("无"));
    EXPECT_EQ(window->bandGroup->bandList->currentIndex(), 0);
}

TEST_F(ExchangeTest, AnImportIsOneUndoStep) {
    const model::RadioProfile before = window->profile();
    ImportReportDialog* dialog = openImport(writeCsv(QStringLiteral("plan.csv"), kPlan));
    ASSERT_NE(dialog, nullptr);
    const QPointer<ImportReportDialog> answered = dialog;
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered.isNull(); }));
    const model::RadioProfile imported = window->profile();
    // Without this, an import that did nothing would pass the undo and redo checks below.
    ASSERT_FALSE(imported == before);
    const QUndoStack& stack = window->history().stack();
    // Channels 1 and 3 both changed, yet there is one step: a single undo has to take back the
    // whole import.
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("导入信道"));
    EXPECT_TRUE(window->hasUnsavedChanges());
    trigger(window->undoAction);
    EXPECT_TRUE(window->profile() == before);
    // The grid is checked besides the profile, since undo has to refresh what is shown too.
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));
    trigger(window->redoAction);
    EXPECT_TRUE(window->profile() == imported);
    EXPECT_EQ(cell(1, 1), QStringLiteral("439.00000"));
}

// Both dialogs are left in both ways: first the report by its button and the rows by Escape, then
// the report by Escape and the rows by their button.
TEST_F(ExchangeTest, CancelOrEscapeLeavesTheWindowAsItWas) {
    const model::RadioProfile before = window->profile();
    const QString file = writeCsv(QStringLiteral("plan.csv"), kPlan);
    ImportReportDialog* dialog = openImport(file);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(window->profile() == before);
    EXPECT_EQ(cell(1, 1), QStringLiteral("438.12500"));
    // Back in the rows, which Escape closes too.
    ChannelPickerDialog* picker = shownDialog<ChannelPickerDialog>(window.get());
    ASSERT_NE(picker, nullptr);
    const QPointer<QDialog> rows = picker;
    // The key goes to the table inside the dialog, so the table has to let Escape through to it.
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);
    // Waits for the picker to go, so that the second import starts without the first one's rows.
    ASSERT_TRUE(gone(rows));

    trigger(window->englishAction);
    dialog = openImport(file);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import channels (CSV)"));
    EXPECT_EQ(dialog->cancelButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(tableOf(*dialog)[0],
              (QStringList{"3", "2", "skipped",
                           "Frequency: 146.520000 MHz is outside the band 400-480MHz"}));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(window->profile() == before);
    picker = shownDialog<ChannelPickerDialog>(window.get());
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(window->profile() == before);
}

TEST_F(ExchangeTest, TheReportShowsEveryLineWholeInEitherLanguage) {
    // An older file without the Power column: its note is the longest line of a report.
    const QString file = writeCsv(QStringLiteral("old.csv"),
                                  "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                  "DtcsCode,DtcsPolarity,Mode,Skip\n"
                                  "1,438.123450,,0,,88.5,88.5,023,NN,FM,P\n"
                                  "2,146.520000,,0,,88.5,88.5,023,NN,FM,\n");
    // The texts differ in length between the languages, so the widths are measured in each.
    for (QAction* language : {window->chineseAction, window->englishAction}) {
        trigger(language);
        ImportReportDialog* dialog = openImport(file);
        ASSERT_NE(dialog, nullptr);
        const QTableWidget& table = *dialog->reportTable;
        const QAbstractItemView& view = table;  // where the width a column needs is public
        // The missing Power column, the moved 438.123450 and the refused 146.520000 each give a
        // line. With fewer, the longest text might not be among those measured.
        ASSERT_GE(table.rowCount(), 3);
        // A screen too narrow for the lines (other fonts) gets the widest dialog it allows.
        if (dialog->width() >= dialog->screen()->availableSize().width() * 9 / 10) {
            QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
            continue;
        }
        for (int column = 0; column < table.columnCount(); ++column) {
            // A column at least as wide as its size hint shows its texts without an ellipsis.
            EXPECT_LE(view.sizeHintForColumn(column), table.columnWidth(column))
                << "column " << column << " cut short, " << language->objectName().toStdString();
        }
        QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    }
}

// The only row lies outside the band, so there is nothing to tick and OK has to stay disabled.
TEST_F(ExchangeTest, NothingToTakeOffersOnlyCancel) {
    const model::RadioProfile before = window->profile();
    ChannelPickerDialog* picker = openPicker(
        writeCsv(QStringLiteral("vhf.csv"), "Location,Frequency,Mode,Power\n1,146.52,FM,High\n"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->summaryLabel->text(), QStringLiteral("未从1行中导入任何信道；跳过1行"));
    EXPECT_FALSE(picker->okButton->isEnabled());
    pressOk(*picker);  // the default button is not to be had
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(shownDialog<ImportReportDialog>(window.get()), nullptr);
    QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(window->profile() == before);
}

TEST_F(ExchangeTest, ARowTakenAsWrittenGoesInAtTheRowsOk) {
    ChannelPickerDialog* picker = openPicker(
        writeCsv(QStringLiteral("one.csv"), "Location,Frequency,Mode,Power\n7,440.5,FM,Low\n"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->summaryLabel->text(),
              QStringLiteral("从1行中导入1个信道，放入信道7；跳过0行"));
    const QPointer<QDialog> rows = picker;
    pressOk(*picker);  // nothing to report on the way
    // The picker has to be gone before the next line can tell that no report followed it.
    ASSERT_TRUE(gone(rows));
    EXPECT_EQ(shownDialog<ImportReportDialog>(window.get()), nullptr);
    // Location 7 is index 6.
    EXPECT_EQ(window->profile().channels[6].rxFrequency.text(), "440.50000");
}

TEST_F(ExchangeTest, FilesThatAreNoChannelListAreRefusedWithAMessage) {
    const model::RadioProfile before = window->profile();
    const QString notes = writeCsv(QStringLiteral("notes.csv"), "Name,Comment\nA,B\n");
    fileAnswers = {notes};
    answers = {ui::Ok};
    trigger(window->importCsvAction);
    // boxes grows over the whole test, so the second refusal is expected at index 1. The ASSERT
    // keeps the indexing below within range.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("该文件不是CSV信道表：第一行没有Location和Frequency列。\n") + notes);
    EXPECT_EQ(boxes[0].style, 0x30);

    const QString missing = path(QStringLiteral("missing.csv"));
    fileAnswers = {missing};
    answers = {ui::Ok};
    trigger(window->importCsvAction);
    ASSERT_EQ(boxes.size(), 2u);
    // Only the message and the path are fixed; what follows them is left open and printed on a
    // failure.
    EXPECT_TRUE(
        boxes[1].text.startsWith(QStringLiteral("无法读取该文件，当前数据未改变：\n") + missing))
        << boxes[1].text.toStdString();
    EXPECT_TRUE(window->profile() == before);
    // findChildren also returns hidden dialogs, so this rules out a report that was built but not
    // shown.
    EXPECT_TRUE(window->findChildren<ImportReportDialog*>().isEmpty());
}

TEST_F(ExchangeTest, ExportWritesTheListAndSaysWhatItCannotKeep) {
    const QString file = path(QStringLiteral("out.csv"));
    fileAnswers = {file};
    answers = {ui::Ok};
    trigger(window->exportCsvAction);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("CSV文件 (*.csv)"));
    // The file must hold exactly what the exporter returns for the same profile.
    EXPECT_EQ(readAll(file), interchange::exportChannelsCsv(window->profile()).text);
    ASSERT_EQ(boxes.size(), 1u);
    // Only channel 1 has a lockout set, so the note has a single line.
    EXPECT_EQ(
        boxes[0].text,
        QStringLiteral(
            "信道已导出，但CSV文件不能保存以下内容：\n信道1：CSV文件不保存禁发（繁忙信道锁定）"));
}

TEST_F(ExchangeTest, ExportAsksBeforeReplacingAFile) {
    const QString file = path(QStringLiteral("out.csv"));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // export meets it.
    std::ofstream(file.toStdString()) << "old";
    // With the lockout off the CSV can hold everything, so any box counted below is an overwrite
    // question.
    window->profile().channels[0].busyLockout = model::BusyLockout::Off;
    trigger(window->englishAction);
    // No: the dialog comes again, and cancelling it writes nothing.
    fileAnswers = {file, QString()};
    // No uses up the first file answer, and the empty second one cancels the dialog that comes
    // again.
    answers = {ui::No};
    trigger(window->exportCsvAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("This file already exists, whether to cover?"));
    EXPECT_EQ(readAll(file), "old");
    // Yes replaces it; everything fits, so no note follows.
    fileAnswers = {file};
    answers = {ui::Yes};
    trigger(window->exportCsvAction);
    EXPECT_EQ(readAll(file), interchange::exportChannelsCsv(window->profile()).text);
    // One question from each export; a third box would be a note about lost values.
    EXPECT_EQ(boxes.size(), 2u);
}

// Counts the page objects in the PDF's text. The lookahead leaves out the "/Type /Pages" node of
// the page tree, so a one-page file gives 1, not 2. This works only while those objects stand
// uncompressed in the file.
int pdfPages(const QString& file) {
    const std::string pdf = readAll(file);
    const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    // The iterators refer to the text and the pattern, so both are named locals that outlive them.
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST_F(ExchangeTest, TheChannelCardGoesToThePrintPreviewOnOnePage) {
    std::vector<PrintPreviewRequest> previews;
    setPrintPreviewAnswerer([&previews](const PrintPreviewRequest& r) { previews.push_back(r); });
    const QString saved = path(QStringLiteral("club.DAT"));
    fileAnswers = {saved};
    // Saving gives the profile a file name, which the card shows without its folder.
    trigger(window->saveAction);
    // The first preview is opened by the shortcut, the second further down through the menu.
    QTest::keySequence(window.get(), QKeySequence::Print);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].title, QStringLiteral("打印信道卡"));
    // Refers into previews, whose storage may move when the second request is added, so card is
    // used only before that.
    const interchange::ChannelCard& card = previews[0].card;
    EXPECT_EQ(card.languageTag, "zh-CN");
    EXPECT_EQ(card.facts[1].second, "club.DAT");
    EXPECT_EQ(card.facts[2].second, QDate::currentDate().toString(Qt::ISODate).toStdString());
    using Row = std::array<std::string, interchange::kCardColumnCount>;
    // The card orders its columns differently from the grid: the lockout is last here, at index 8,
    // but in column 6 there.
    EXPECT_EQ(card.rows[0],
              (Row{"01", "438.12500", "438.12500", "关闭", "关闭", "高", "宽带", "有", "载波"}));
    // The fields not given are empty strings: an empty channel keeps its row and shows only its
    // number.
    EXPECT_EQ(card.rows[1], (Row{"02"}));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = path(QStringLiteral("card.pdf"));
    printer.setOutputFileName(pdf);
    // Letter is shorter than A4, which makes it the harder paper for fitting the card on one page.
    printer.setPageLayout(channelCardPageLayout(QPageSize::Letter));
    printChannelCard(card, printer);
    EXPECT_EQ(pdfPages(pdf), 1);

    trigger(window->englishAction);
    choose(window->fileMenu, window->printCardAction);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1].title, QStringLiteral("Print channel card"));
    // The headings follow the language at the time of the request, so the second card is in
    // English.
    EXPECT_EQ(previews[1].card.headings[8], "Busy lockout");
}

TEST_F(ExchangeTest, ThePrintPreviewIsQtsPreviewOfTheCard) {
    // No answerer: the real preview opens, modal; it is closed as soon as it shows.
    QString title;
    bool found = false;
    int looks = 0;
    // The function names itself to queue the next look, and so it captures by reference; it and
    // the locals have to live until the last look has run.
    std::function<void()> closeWhenShown = [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr) {
            // Looked for on each pass of the preview's event loop, a bounded number of passes.
            if (++looks < 10000) {
                QTimer::singleShot(0, closeWhenShown);
            }
            return;
        }
        found = true;
        title = preview->windowTitle();
        // Ends the modal loop, which lets the trigger below return.
        preview->reject();
    };
    // Has to be queued before the trigger, which doesn't return while the modal preview is open.
    QTimer::singleShot(0, closeWhenShown);
    trigger(window->printCardAction);
    EXPECT_TRUE(found);
    EXPECT_EQ(title, QStringLiteral("打印信道卡"));
}

}  // namespace
}  // namespace qm310::ui::test
