#include "forms/access/CurrentCell.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>

namespace {

// Tells the bus of the view's current cell, giving it one if it has none.
void tellCurrentCell(QAbstractItemView* view) {
    if (!view->hasFocus() || !view->model()) return;
    QModelIndex current = view->currentIndex();
    if (!current.isValid()) {
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        // Setting it makes Qt tell of it, now that the view has the keyboard.
        if (first.isValid()) view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        return;
    }
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

class CurrentCellOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        // Once the view is said to have the keyboard, which comes after this event.
        QPointer<QAbstractItemView> view = static_cast<QAbstractItemView*>(watched);
        QMetaObject::invokeMethod(
            this,
            [view] {
                if (view) tellCurrentCell(view);
            },
            Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void ReadCurrentCellOnFocus(QAbstractItemView* view) {
    view->installEventFilter(new CurrentCellOnFocus(view));
}
