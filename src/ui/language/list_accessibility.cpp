#include "ui/language/list_accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace qm310::ui {
namespace {

// A list as Qt describes it (its popup list and, when it takes typing, its line as children; the
// action that opens the popup), named as every other control is.
class NamedListAccessible : public QAccessibleWidget {
  public:
    explicit NamedListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                // Its own name, else its label's; a list that nothing names keeps Qt's answer.
                const QString name = QAccessibleWidget::text(t);
                return name.isEmpty() ? value() : name;
            }
            case QAccessible::Value:
                return value();
            case QAccessible::Accelerator:
                return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = isValid() && list()->view()->isVisible();
        return s;
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(list()->view());
        }
        if (index == 1 && list()->isEditable()) {
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == list()->view()) {
            return 0;
        }
        return list()->isEditable() && child->object() == list()->lineEdit() ? 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (list()->isEditable() && list()->lineEdit()->rect().contains(x, y)) {
            return child(1);
        }
        return nullptr;
    }

    // The line of a list that takes typing has the keys, but the list has the focus.
    QAccessibleInterface* focusChild() const override {
        return list()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction()) {
            return QComboBox::tr("Open the combo box selection popup");
        }
        return {};
    }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    QString value() const {
        return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
    }
};

QAccessibleInterface* namedListFactory(const QString&, QObject* object) {
    // Asked for each class of an object from the most derived one up: a list of any class is
    // answered at the first question.
    if (auto* list = qobject_cast<QComboBox*>(object)) {
        return new NamedListAccessible(list);
    }
    return nullptr;
}

}  // namespace

void useNamedListAccessibility(QComboBox* list) {
    static const bool installed = [] {
        QAccessible::installFactory(&namedListFactory);
        return true;
    }();
    (void)installed;
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(list);
    if (described != nullptr && dynamic_cast<NamedListAccessible*>(described) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
    }
}

}  // namespace qm310::ui
