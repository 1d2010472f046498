// The channel picker of File > Import channels as a user drives it: a CSV file chosen, the picker
// in front, rows ticked with the keys or the mouse, OK with Enter, and the report that may follow.
#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <fstream>
#include <string>

#include "ui/main/channel_picker_dialog.h"
#include "ui/main/channel_picker_model.h"
#include "ui/main/import_report_dialog.h"
#include "ui/main/main_window_harness.h"

namespace qm310::ui::test {

inline const std::string kCsvHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// The shown one of the window's dialogs of a kind (an answered one is deleted later).
template <typename Dialog>
Dialog* shownDialog(QObject* owner) {
    Dialog* shown = nullptr;
    for (Dialog* candidate : owner->findChildren<Dialog*>()) {
        shown = candidate->isVisible() ? candidate : shown;
    }
    return shown;
}

// Where the view draws a cell's tick box, as its delegate finds it for a click.
class TickBoxFinder : public QStyledItemDelegate {
  public:
    QRect boxOf(const QAbstractItemView& view, const QModelIndex& index) const {
        QStyleOptionViewItem option;
        option.initFrom(view.viewport());
        option.rect = view.visualRect(index);
        option.widget = &view;
        initStyleOption(&option, index);
        return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    }
};

class PickerTest : public MainWindowTest {
  protected:
    QString writeCsv(const QString& name, const std::string& text) {
        const QString file = path(name);
        std::ofstream(file.toStdString(), std::ios::binary) << text;
        return file;
    }

    // File > Import channels on the file: the picker, shown and in front.
    ChannelPickerDialog* openPicker(const QString& file) {
        fileAnswers = {file};
        return pickerOf(window->importCsvAction);
    }

    // The picker that the File menu's item opened, shown and in front.
    ChannelPickerDialog* pickerOf(QAction* item) {
        choose(window->fileMenu, item);
        ChannelPickerDialog* picker = shownDialog<ChannelPickerDialog>(window.get());
        EXPECT_NE(picker, nullptr) << "no picker";
        if (picker != nullptr) {
            // In front as a window manager puts a dialog opened from a menu, which the offscreen
            // platform gives back to the window when the menu closes.
            activate(picker);
            EXPECT_TRUE(picker->isModal());
        }
        return picker;
    }

    // An entry of one of the picker's lists, chosen as a user does.
    static void chooseEntry(QComboBox* list, int position) {
        ::qm310::ui::test::choose(list, position);
    }

    // Enter in the picker's table: OK.
    void pressOk(ChannelPickerDialog& picker) { QTest::keyClick(picker.rowTable, Qt::Key_Return); }

    // The report that the picker's OK brought up, shown and in front.
    ImportReportDialog* shownReport() {
        ImportReportDialog* report = shownDialog<ImportReportDialog>(window.get());
        EXPECT_NE(report, nullptr) << "no report";
        if (report != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(report));
            EXPECT_TRUE(report->isModal());
        }
        return report;
    }

    // Waits until the dialog has closed and is gone.
    static bool gone(const QPointer<QDialog>& dialog) {
        return QTest::qWaitFor([&dialog] { return dialog.isNull(); });
    }

    // The table's row that shows the list's row (0-based), -1 when the filter hides it.
    static int shownRow(const ChannelPickerDialog& picker, int listRow) {
        const QAbstractItemModel& shown = *picker.rowTable->model();
        for (int row = 0; row < shown.rowCount(); ++row) {
            if (shown.index(row, 0).data().toInt() == picker.rows().list().rows[listRow].row) {
                return row;
            }
        }
        return -1;
    }

    // What the table shows in a column, row by row as shown.
    static QStringList columnOf(const ChannelPickerDialog& picker, int column) {
        const QAbstractItemModel& shown = *picker.rowTable->model();
        QStringList cells;
        for (int row = 0; row < shown.rowCount(); ++row) {
            cells << shown.index(row, column).data().toString();
        }
        return cells;
    }

    // The list's rows (0-based) that are ticked.
    static std::vector<int> tickedRows(const ChannelPickerDialog& picker) {
        std::vector<int> rows;
        for (int row = 0; row < picker.rows().rowCount(); ++row) {
            if (picker.rows().isTicked(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // A click on the shown row, beside its tick box: the row alone is selected.
    static void clickRow(ChannelPickerDialog& picker, int shown) {
        QTableView& table = *picker.rowTable;
        const QModelIndex cell = table.model()->index(shown, ChannelPickerModel::LocationColumn);
        table.scrollTo(cell);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                          table.visualRect(cell).center());
    }

    // The shown row selected with a click, then Space.
    static void tickWithSpace(ChannelPickerDialog& picker, int shown) {
        clickRow(picker, shown);
        QTest::keyClick(picker.rowTable, Qt::Key_Space);
    }

    // A click on the shown row's tick box.
    static void clickTick(ChannelPickerDialog& picker, int shown) {
        QTableView& table = *picker.rowTable;
        const QModelIndex cell = table.model()->index(shown, ChannelPickerModel::RowColumn);
        table.scrollTo(cell);
        const QRect box = TickBoxFinder().boxOf(table, cell);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    }
};

}  // namespace qm310::ui::test
