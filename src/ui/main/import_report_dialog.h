// The report of a CSV import, shown before anything changes: the import's summary line, how
// many channels the file gives, and each row that was changed or skipped. OK takes the channels,
// Cancel leaves the window as it was (the picker's rows stay for another choice).
#pragma once

#include <QDialog>

#include "interchange/channel_csv.h"
#include "ui/language/language_follower.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qm310::ui {

class ImportReportDialog : public QDialog, public LanguageFollower {
    Q_OBJECT

  public:
    // The texts are those of the current language, and follow a switch while the report is
    // open. OK is disabled when no channel can be taken.
    ImportReportDialog(const interchange::CsvImportResult& result, const QString& fileName,
                       QWidget* parent = nullptr);

    void applyLanguage() override;

    QLabel* summaryLine = nullptr;  // the import's summary line, "2 channels taken from 3 rows ..."
    QLabel* summary = nullptr;
    QTableWidget* reportTable = nullptr;  // row, channel, result, details; one line per entry
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

  private:
    void buildReport();
    // The table's width with every column as wide as its widest line.
    int tableWidth() const;

    QString fileName_;
    int channelsTaken_ = 0;
    int rowsSkipped_ = 0;
    interchange::Report report_;
    interchange::CsvImportResult counts_;  // what the summary line counts, without the report
};

}  // namespace qm310::ui
