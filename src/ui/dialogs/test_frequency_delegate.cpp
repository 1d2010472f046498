#include "ui/dialogs/test_frequency_delegate.h"

#include <QLineEdit>
#include <utility>

namespace qm310::ui {

TestFrequencyDelegate::TestFrequencyDelegate(BeforeEdit beforeEdit, AfterEdit afterEdit,
                                             QObject* parent)
    : QStyledItemDelegate(parent),
      beforeEdit_(std::move(beforeEdit)),
      afterEdit_(std::move(afterEdit)) {}

QWidget* TestFrequencyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    // No editor means no edit: the view then leaves the cell as it is.
    if (!beforeEdit_(index.row(), index.column())) {
        return nullptr;
    }
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    // Named by its column, as the grid's header says.
    editor->setAccessibleName(
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    editor_ = editor;
    return editor;
}

void TestFrequencyDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                         const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr) {
        return;
    }
    // Passing through a cell opens its editor, so an edit that changed nothing must change
    // nothing either: a receive cell left as it was keeps the row's own transmit frequency.
    const QString typed = line->text();
    if (typed == index.data(Qt::EditRole).toString()) {
        return;
    }
    afterEdit_(index.row(), index.column(), typed);
}

void TestFrequencyDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == editor_) {
        editor_ = nullptr;
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

QLineEdit* TestFrequencyDelegate::openEditor() const {
    return editor_;
}

void TestFrequencyDelegate::finishEdit() {
    if (QLineEdit* editor = editor_) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TestFrequencyDelegate::dropEdit() {
    if (QLineEdit* editor = editor_) {
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

}  // namespace qm310::ui
