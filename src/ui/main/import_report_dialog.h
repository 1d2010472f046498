// The report of a CSV import, shown before anything changes: how many channels the file gives,
// and each row that was changed or skipped. OK takes the channels, Cancel leaves the window as
// it was.
#pragma once

#include <QDialog>

#include "interchange/channel_csv.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qm310::ui {

class ImportReportDialog : public QDialog {
    Q_OBJECT

  public:
    // The texts are those of the current language. OK is disabled when no channel can be taken.
    ImportReportDialog(const interchange::CsvImportResult& result, const QString& fileName,
                       QWidget* parent = nullptr);

    QLabel* summary = nullptr;
    QTableWidget* reportTable = nullptr;  // row, channel, result, details; one line per entry
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

  private:
    void fillReport(const interchange::Report& report);
    // The table's width with every column as wide as its widest line.
    int tableWidth() const;
};

}  // namespace qm310::ui
