// The cell editor of the test-frequency grid: it asks the dialog before a cell is edited and
// hands the typed text to the dialog's rules after the edit, instead of storing it as it stands.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace qm310::ui {

class TestFrequencyDelegate : public QStyledItemDelegate {
  public:
    // Whether cell (row, column) may be edited now.
    using BeforeEdit = std::function<bool(int row, int column)>;
    // The edit of cell (row, column) ended with a text other than the cell's.
    using AfterEdit = std::function<void(int row, int column, const QString& typed)>;

    TestFrequencyDelegate(BeforeEdit beforeEdit, AfterEdit afterEdit, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The editor of the cell being edited, or null.
    QLineEdit* openEditor() const;
    // Ends the edit in progress: with its text taken (finish) or thrown away (drop).
    void finishEdit();
    void dropEdit();

  private:
    BeforeEdit beforeEdit_;
    AfterEdit afterEdit_;
    mutable QPointer<QLineEdit> editor_;
};

}  // namespace qm310::ui
