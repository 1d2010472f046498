/*
 * Shows what a CSV import would bring in and lets the user accept or cancel it. The constructor
 * copies the result, builds the table with empty text cells, has applyLanguage fill in the words,
 * and then sizes the window from the filled widgets. What depends on the language is set in
 * applyLanguage alone, which works from the stored copies, so it can run again without the import
 * result.
 */
#include "ui/main/import_report_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "interchange/import_report.h"
#include "interchange/report_text.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// Skipped and LeftOut share one word in the table. A Note leaves the switch and takes the return
// below it.
QString resultText(interchange::ReportOutcome outcome) {
    switch (outcome) {
        case interchange::ReportOutcome::Skipped:
        case interchange::ReportOutcome::LeftOut:
            return ui::catalogText(MessageId::ImportResultSkipped);
        case interchange::ReportOutcome::Changed:
            return ui::catalogText(MessageId::ImportResultChanged);
        case interchange::ReportOutcome::Note:
            break;
    }
    return ui::catalogText(MessageId::ImportResultNote);
}

// The flags leave out Qt::ItemIsEditable, so the text can be selected but not changed. The table
// owns the item once setItem has taken it.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Zero stands for an entry without a row or channel number, and its cell stays blank.
QString numberOrEmpty(int n) {
    return n == 0 ? QString() : QString::number(n);
}

}  // namespace

ImportReportDialog::ImportReportDialog(const interchange::CsvImportResult& result,
                                       const QString& fileName, QWidget* parent)
    : QDialog(parent),
      fileName_(fileName),
      channelsTaken_(result.channelsTaken),
      rowsSkipped_(result.rowsSkipped),
      report_(result.report),
      counts_(result) {
    setObjectName(QStringLiteral("FormImportReport"));
    // The entries are kept in report_; counts_ serves the summary line, so its second copy of them
    // is dropped.
    counts_.report.clear();

    summaryLine = new QLabel(this);
    summaryLine->setObjectName(QStringLiteral("summaryLine"));
    summaryLine->setWordWrap(true);
    QFont bold = summaryLine->font();
    bold.setBold(true);
    summaryLine->setFont(bold);

    summary = new QLabel(this);
    // With Qt's default format, a name holding something like "<b>" could be shown as rich text.
    summary->setTextFormat(Qt::PlainText);  // it names a file
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);

    reportTable = new QTableWidget(this);
    reportTable->setObjectName(QStringLiteral("reportTable"));
    // Has to come before applyLanguage, which writes into the cells created here and would find
    // null items without them.
    buildReport();
    reportTable->setVisible(!report_.empty());

    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    // When no channel was taken there is nothing to accept: OK is disabled and is not the default
    // button, which leaves Cancel.
    okButton->setEnabled(result.channelsTaken > 0);
    okButton->setDefault(result.channelsTaken > 0);
    cancelButton = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // The buttons, labels and details cells have no text until this call, so it must precede the
    // measuring below.
    applyLanguage();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLine);
    layout->addWidget(summary);
    layout->addWidget(reportTable, 1);
    layout->addWidget(buttons);
    // Wide enough for the longest line of the report in either language, as far as the screen
    // allows: the details column is not cut short.
    const QMargins margins = layout->contentsMargins();
    const int width = std::max(fontMetrics().averageCharWidth() * 110,
                               tableWidth() + margins.left() + margins.right());
    // Room for about 6 text lines without a report and 20 with one; the layout's own hint wins
    // where it is larger.
    QSize size = sizeHint().expandedTo(
        QSize(width, fontMetrics().height() * (result.report.empty() ? 6 : 20)));
    if (const QScreen* shown = screen()) {
        // At most nine tenths of the free screen area in each direction: 1920 by 1040 allows 1728
        // by 936.
        size = size.boundedTo(shown->availableSize() * 9 / 10);
    }
    resize(size);
}

int ImportReportDialog::tableWidth() const {
    const QAbstractItemView& view = *reportTable;  // where the width a column needs is public
    // The vertical scroll bar is counted even when it is not needed, so its appearance does not
    // take width from the columns.
    int width =
        2 * reportTable->frameWidth() + reportTable->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < reportTable->columnCount(); ++column) {
        // A column needs the wider of its cells and its heading; a heading can be longer than the
        // short numbers under it.
        width += std::max(view.sizeHintForColumn(column),
                          reportTable->horizontalHeader()->sectionSizeHint(column));
    }
    return width;
}

// Replaces texts only and creates no items, so repeated calls leave the table's rows as they are.
void ImportReportDialog::applyLanguage() {
    setWindowTitle(ui::catalogText(MessageId::ImportTitle));
    summaryLine->setText(
        ui::toQString(interchange::importSummary(counts_, i18n::currentLanguage())));
    QString text =
        channelsTaken_ == 0
            ? ui::catalogText(MessageId::ImportNothingTaken).arg(fileName_)
            // One pass, so that a "%" in the file's name stays as it is.
            : ui::catalogText(MessageId::ImportSummary)
                  .arg(QString::number(channelsTaken_), fileName_, QString::number(rowsSkipped_));
    // An empty report also hides the table, so this added line tells the user why no list is
    // shown.
    if (report_.empty()) {
        text += u'\n' + ui::catalogText(MessageId::ImportNoChanges);
    }
    summary->setText(text);
    reportTable->setAccessibleName(ui::catalogText(MessageId::ImportTableName));
    reportTable->setHorizontalHeaderLabels({ui::catalogText(MessageId::ImportColumnRow),
                                            ui::catalogText(MessageId::ImportColumnChannel),
                                            ui::catalogText(MessageId::ImportColumnResult),
                                            ui::catalogText(MessageId::ImportColumnDetails)});
    const i18n::Language language = i18n::currentLanguage();
    for (int row = 0; row < reportTable->rowCount(); ++row) {
        // Table row k belongs to report_[k], as buildReport laid them out. Sorting the table or
        // changing report_ afterwards would put texts beside the wrong numbers.
        const interchange::ReportEntry& entry = report_[static_cast<std::size_t>(row)];
        reportTable->item(row, 2)->setText(resultText(entry.outcome));
        reportTable->item(row, 3)->setText(
            ui::toQString(interchange::reportEntryText(entry, language)));
    }
    okButton->setText(ui::catalogText(MessageId::ImportOk));
    cancelButton->setText(ui::catalogText(MessageId::ImportCancel));
}

void ImportReportDialog::buildReport() {
    reportTable->setColumnCount(4);
    reportTable->setRowCount(static_cast<int>(report_.size()));
    for (int row = 0; row < reportTable->rowCount(); ++row) {
        const interchange::ReportEntry& entry = report_[static_cast<std::size_t>(row)];
        reportTable->setItem(row, 0, cell(numberOrEmpty(entry.row)));
        reportTable->setItem(row, 1, cell(numberOrEmpty(entry.channel)));
        // The words are the language's (applyLanguage).
        reportTable->setItem(row, 2, cell(QString()));
        reportTable->setItem(row, 3, cell(QString()));
    }
    reportTable->verticalHeader()->hide();
    reportTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reportTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    reportTable->setWordWrap(false);
    QHeaderView* header = reportTable->horizontalHeader();
    for (int column = 0; column < 3; ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The first three columns follow their contents and the details take the remaining width. With
    // word wrap off, a details text longer than that is cut, which is why the constructor measures
    // the table.
    header->setSectionResizeMode(3, QHeaderView::Stretch);
}

}  // namespace qm310::ui
