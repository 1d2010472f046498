/*
 * Gives assistive technology a description of each menu action whose name comes from the caption
 * without its access key. A factory registered with Qt once builds these descriptions on demand
 * for actions that stand in a menu or menu bar. A description stores only the action and looks up
 * the menu, place and state anew at each question, so it follows an item shown in several menus.
 */
#include "ui/language/menu_accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

#include "i18n/caption_table.h"

namespace qm310::ui {
namespace {

bool isMenu(const QObject* object) {
    return qobject_cast<const QMenu*>(object) != nullptr ||
           qobject_cast<const QMenuBar*>(object) != nullptr;
}

// The menu or menu bar that shows the item: the shown one where the item stands in several (the
// Edit menu's items are the grid's context menu's too).
QWidget* menuOf(const QAction* item) {
    QWidget* first = nullptr;
    for (QObject* shown : item->associatedObjects()) {
        auto* menu = qobject_cast<QWidget*>(shown);
        // The type test has to come first: for an object that is no widget the cast above gives
        // null, and only this test keeps it from being used.
        if (!isMenu(shown) || !menu->actions().contains(const_cast<QAction*>(item))) {
            continue;
        }
        if (menu->isVisible()) {
            return menu;
        }
        // Remembers the first match as the answer for when no menu with the item is visible, so a
        // closed menu's items still have a parent.
        if (first == nullptr) {
            first = menu;
        }
    }
    return first;
}

QAction* activeItemOf(const QWidget* menu) {
    if (const auto* popup = qobject_cast<const QMenu*>(menu)) {
        return popup->activeAction();
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(menu)) {
        return bar->activeAction();
    }
    return nullptr;
}

QRect itemGeometry(const QWidget* menu, QAction* item) {
    QRect area;
    if (const auto* popup = qobject_cast<const QMenu*>(menu)) {
        area = popup->actionGeometry(item);
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(menu)) {
        area = bar->actionGeometry(item);
    }
    // Qt gives the item's area relative to its menu, while accessibility works in screen
    // coordinates: an item at (0, 24) in a menu whose corner is at (100, 200) is reported at (100,
    // 224).
    return area.translated(menu->mapToGlobal(QPoint(0, 0)));
}

// A menu item as Qt describes one (its submenu as its child, the press or show-menu action),
// named by its words alone.
class NamedMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit NamedMenuItemAccessible(QAction* item) : item_(item) {}

    // Turns false once the action is deleted or has been taken out of its last menu. Methods that
    // read the action directly count on it still existing.
    bool isValid() const override { return !item_.isNull() && menu() != nullptr; }
    QObject* object() const override { return item_; }

    QWindow* window() const override {
        // A widget embedded in a window, as a menu bar usually is, may have no window handle of
        // its own, so the search climbs to the first parent that has one.
        for (QWidget* widget = menu(); widget != nullptr; widget = widget->parentWidget()) {
            if (QWindow* handle = widget->windowHandle()) {
                return handle;
            }
        }
        return nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }

    int childCount() const override { return item_->menu() != nullptr ? 1 : 0; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 && item_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(item_->menu())
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares the described objects, not the interface pointers, so any interface that stands
        // for the submenu is recognised.
        return child != nullptr && item_->menu() != nullptr && child->object() == item_->menu()
                   ? 0
                   : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* submenu = child(0);
        return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return QString::fromStdString(i18n::nameFromCaption(item_->text().toStdString()));
            case QAccessible::Accelerator: {
                // A real shortcut wins; without one the access key of the caption is reported, so
                // "Keys set (&K)" gives Alt+K.
                const QKeySequence shortcut = item_->shortcut();
                return (shortcut.isEmpty() ? QKeySequence::mnemonic(item_->text()) : shortcut)
                    .toString(QKeySequence::NativeText);
            }
            default:
                return {};
        }
    }

    // Ignored, because the name is derived from the action's caption at each call and changes with
    // it.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QWidget* shown = menu();
        return shown != nullptr ? itemGeometry(shown, item_) : QRect();
    }

    QAccessible::Role role() const override {
        return item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* shown = menu();
        s.invisible = shown == nullptr || !shown->isVisible() || !item_->isVisible();
        // Follows the menu's highlighted item, as an action is no widget and cannot hold the
        // keyboard focus itself.
        s.focused = shown != nullptr && activeItemOf(shown) == item_;
        s.hotTracked = shown != nullptr &&
                       shown->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, shown);
        s.disabled = item_->isSeparator() || !item_->isEnabled();
        s.checkable = item_->isCheckable();
        s.checked = item_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters with two base classes: the action interface lies at another address
        // than the start of the object, and the caller gets only a void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (item_.isNull() || item_->isSeparator()) {
            return {};
        }
        // An item with a submenu offers to show it and any other item offers to be pressed, so one
        // name is returned.
        return {item_->menu() != nullptr ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& action) override {
        if (!item_->isEnabled()) {
            return;
        }
        if (action == pressAction()) {
            item_->trigger();
        } else if (action == showMenuAction()) {
            // Showing the menu works as a toggle: a submenu already open is hidden, otherwise the
            // item is made the active one of the bar or menu it stands in.
            if (item_->menu() != nullptr && item_->menu()->isVisible()) {
                item_->menu()->hide();
            } else if (auto* bar = qobject_cast<QMenuBar*>(menu())) {
                bar->setActiveAction(item_);
            } else if (auto* popup = qobject_cast<QMenu*>(menu())) {
                popup->setActiveAction(item_);
            }
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // Looked up at each call and not stored, since the visible menu among several can change
    // between two questions.
    QWidget* menu() const { return item_.isNull() ? nullptr : menuOf(item_); }

    QPointer<QAction> item_;
};

QAccessibleInterface* namedMenuItemFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    // Null for an action that stands in no menu, a toolbar's for instance, leaves it to Qt's other
    // factories. An item must therefore be in its menu before it is described.
    if (item != nullptr && menuOf(item) != nullptr) {
        return new NamedMenuItemAccessible(item);
    }
    return nullptr;
}

}  // namespace

void useNamedMenuItemAccessibility(QAction* item) {
    static const bool installed = [] {
        QAccessible::installFactory(&namedMenuItemFactory);
        return true;
    }();
    (void)installed;
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(item);
    // Qt keeps the interface it has made for an object, so the new factory alone would not replace
    // an earlier one. Deleting that one makes the next query build the named description; one that
    // is already of this class stays.
    if (described != nullptr && dynamic_cast<NamedMenuItemAccessible*>(described) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
    }
}

}  // namespace qm310::ui
