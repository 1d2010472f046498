/*
 * Lists the differences between two profiles in a read-only table of three columns. The
 * constructor keeps the differences, builds the widgets and gives the table one blank row per
 * difference. applyLanguage() then writes the texts from the kept data. Because it refills the
 * existing cells, it can run again at a language switch without rebuilding the table. Field
 * differences come first and single bytes after them, and the row count relies on both lists
 * staying unchanged.
 */
#include "ui/main/profile_differences_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "i18n/profile_field_texts.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// An item is editable by default; setting the flags outright leaves that one out, while rows can
// still be selected.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// digits is a minimum width: 26 with 4 digits gives "0x001A", and a longer number is not cut.
// Upper-casing comes before the prefix is joined, so the "x" stays small.
QString hexByte(unsigned value, int digits) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

}  // namespace

ProfileDifferencesDialog::ProfileDifferencesDialog(ProfileDifferences differences, QWidget* parent)
    : QDialog(parent), differences_(std::move(differences)) {
    setObjectName(QStringLiteral("FormDifferences"));

    summary = new QLabel(this);
    summary->setTextFormat(Qt::PlainText);  // it names a file
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);

    differencesTable = new QTableWidget(this);
    differencesTable->setObjectName(QStringLiteral("differencesTable"));
    differencesTable->setColumnCount(3);
    differencesTable->setRowCount(
        static_cast<int>(differences_.fields.size() + differences_.bytes.size()));
    // Each cell needs an item now, since applyLanguage() dereferences item(row, column), which is
    // null for a cell never set.
    for (int row = 0; row < differencesTable->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            differencesTable->setItem(row, column, cell(QString()));
        }
    }
    differencesTable->verticalHeader()->hide();
    differencesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    differencesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    differencesTable->setWordWrap(false);
    QHeaderView* header = differencesTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);

    auto* buttons = new QDialogButtonBox(this);
    // The caption stays empty until applyLanguage() sets it. The reject role makes a click emit
    // rejected, which closes the dialog.
    closeButton = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Needs the table's items and the close button to exist, and must come before sizeHint() below
    // so that the size is measured with the real texts.
    applyLanguage();
    closeButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(differencesTable, 1);
    layout->addWidget(buttons);
    // The keys go to the list from the start: arrows move through it, Escape and Enter close.
    differencesTable->setFocus(Qt::OtherFocusReason);
    resize(sizeHint().expandedTo(
        QSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 20)));
}

void ProfileDifferencesDialog::applyLanguage() {
    const i18n::Language language = i18n::currentLanguage();
    setWindowTitle(ui::catalogText(differences_.title));
    const QString count = QString::number(differences_.fields.size() + differences_.bytes.size());
    // One pass, so that a "%" in the file's name stays as it is.
    summary->setText(differences_.fileName.isEmpty()
                         ? ui::catalogText(differences_.summary).arg(count)
                         : ui::catalogText(differences_.summary).arg(count, differences_.fileName));
    differencesTable->setAccessibleName(ui::catalogText(MessageId::DiffTableName));
    differencesTable->setHorizontalHeaderLabels({ui::catalogText(MessageId::DiffColumnField),
                                                 ui::catalogText(MessageId::DiffColumnWindow),
                                                 ui::catalogText(differences_.otherColumn)});
    const auto show = [this](int row, int column, const QString& text) {
        differencesTable->item(row, column)->setText(text);
    };
    // row runs on through both loops: with 3 fields and 2 bytes, the fields fill rows 0 to 2 and
    // the bytes rows 3 and 4.
    int row = 0;
    for (const model::FieldDifference& d : differences_.fields) {
        show(row, 0, ui::toQString(i18n::fieldName(d.field, language)));
        show(row, 1, ui::toQString(i18n::fieldValueText(d.field, d.before, language)));
        show(row, 2, ui::toQString(i18n::fieldValueText(d.field, d.after, language)));
        ++row;
    }
    for (const model::WriteCheck::Byte& byte : differences_.bytes) {
        show(row, 0, ui::catalogText(MessageId::DiffByte).arg(hexByte(byte.address, 4)));
        // The byte sent stands in the window's column, the one read back in the other.
        show(row, 1, hexByte(byte.sent, 2));
        show(row, 2, hexByte(byte.readBack, 2));
        ++row;
    }
    closeButton->setText(ui::catalogText(MessageId::DiffClose));
}

}  // namespace qm310::ui
