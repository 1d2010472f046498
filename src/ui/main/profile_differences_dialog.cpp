#include "ui/main/profile_differences_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "i18n/profile_field_texts.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString hexByte(unsigned value, int digits) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

}  // namespace

ProfileDifferencesDialog::ProfileDifferencesDialog(const ProfileDifferences& differences,
                                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormDifferences"));
    setWindowTitle(ui::catalogText(differences.title));

    summary = new QLabel(differences.summary, this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);

    differencesTable = new QTableWidget(this);
    differencesTable->setObjectName(QStringLiteral("differencesTable"));
    differencesTable->setColumnCount(3);
    differencesTable->setHorizontalHeaderLabels({ui::catalogText(MessageId::DiffColumnField),
                                                 ui::catalogText(MessageId::DiffColumnWindow),
                                                 ui::catalogText(differences.otherColumn)});
    const i18n::Language language = i18n::currentLanguage();
    const auto rows = static_cast<int>(differences.fields.size() + differences.bytes.size());
    differencesTable->setRowCount(rows);
    int row = 0;
    for (const model::FieldDifference& d : differences.fields) {
        differencesTable->setItem(row, 0, cell(ui::toQString(i18n::fieldName(d.field, language))));
        differencesTable->setItem(
            row, 1, cell(ui::toQString(i18n::fieldValueText(d.field, d.before, language))));
        differencesTable->setItem(
            row, 2, cell(ui::toQString(i18n::fieldValueText(d.field, d.after, language))));
        ++row;
    }
    for (const model::WriteCheck::Byte& byte : differences.bytes) {
        differencesTable->setItem(
            row, 0, cell(ui::catalogText(MessageId::DiffByte).arg(hexByte(byte.address, 4))));
        differencesTable->setItem(row, 1, cell(hexByte(byte.sent, 2)));
        differencesTable->setItem(row, 2, cell(hexByte(byte.readBack, 2)));
        ++row;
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
    closeButton =
        buttons->addButton(ui::catalogText(MessageId::DiffClose), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("closeButton"));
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

}  // namespace qm310::ui
