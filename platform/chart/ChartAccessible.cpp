/*
 * Presents a ChartView to assistive technology as a chart whose children are the elements of the
 * view's walk. A factory installed once wraps a view in a ChartViewAccessible, which makes its
 * children only when asked and keeps their ids by place. A child holds just the view and its place
 * and reads name, box and state from the view on each call. The Tell functions report focus and
 * name changes or drop surplus children, and do nothing while accessibility is inactive.
 */
#include "chart/ChartAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartView.h"
#include "chart/ChartWalk.h"
#include "chart/ChartWalker.h"

namespace {

// toAlignedRect rounds outwards, so an element from 1.2 to 3.7 gets the pixels from 1 to 4 and
// none of it is cut off.
QRect onScreen(const ChartView* view, const QRectF& box) {
    const QRect rect = box.toAlignedRect();
    return QRect(view->mapToGlobal(rect.topLeft()), rect.size());
}

// One element of the chart, by its place in the walk; nothing of its own to
// keep, so a new model renames it at once.
class ElementAccessible : public QAccessibleInterface {
public:
    ElementAccessible(ChartView* view, int place) : view_(view), place_(place) {}

    // False once the view is destroyed, as the QPointer is then null, or once the walk has become
    // too short: with 3 elements only places 0 to 2 are valid. Methods that index the order must
    // ask this first.
    bool isValid() const override {
        return view_ && place_ < static_cast<int>(view_->walker().order().size());
    }
    // Elements are not QObjects, so Qt cannot find or delete them through one; the parent
    // registers and deletes them by id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const std::vector<ChartElement>& order = view_->walker().order();
        if (t == QAccessible::Name) return ElementText(view_->model(), order[place_]);
        if (t == QAccessible::Description) return PlaceText(place_, static_cast<int>(order.size()));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        // Laid out anew from the view's present size and font, so the box is right after a resize
        // without any notice to this object.
        const ChartLayout layout = LayOutChart(view_->model(), QRectF(view_->rect()), view_->font());
        return onScreen(view_, ElementBox(view_->model(), layout, view_->walker().order()[place_]));
    }
    // A part of the picture with no role of its own to say: a screen reader
    // reads its name and place (the description) on each step and in
    // where-am-I alike. A list item's role would have it add a place of its
    // own in where-am-I, so the place came twice; a picture's would add
    // "image" to each step.
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // Both conditions are needed: the walk keeps its place while the view lacks the keyboard
        // focus, and then no element may claim it.
        state.focused = view_->hasFocus() && view_->walker().place() == place_;
        state.invisible = !view_->isVisible();
        return state;
    }

private:
    QPointer<ChartView> view_;
    int place_;
};

class ChartViewAccessible : public QAccessibleWidget {
public:
    explicit ChartViewAccessible(ChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}
    // The ids in children_ are owned here; without this the registered elements would outlive
    // their chart.
    ~ChartViewAccessible() override {
        for (QAccessible::Id id : children_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    ChartView* view() const { return static_cast<ChartView*>(widget()); }
    int count() const { return static_cast<int>(view()->walker().order().size()); }

    int childCount() const override { return count(); }
    // Asking for place 4 first grows the list to 5 with zeros before it. Each element is
    // registered once, so repeated calls return the same pointer, which indexOfChild relies on
    // when comparing.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= count()) return nullptr;
        if (index >= static_cast<int>(children_.size())) children_.resize(index + 1, 0);
        if (!children_[index])
            children_[index] = QAccessible::registerAccessibleInterface(new ElementAccessible(view(), index));
        return QAccessible::accessibleInterface(children_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Looks only at children already made, and stops at the present count so that a leftover
        // child is not given an index.
        for (int i = 0; i < static_cast<int>(children_.size()) && i < count(); ++i)
            if (children_[i] && QAccessible::accessibleInterface(children_[i]) == child) return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        const int place = view()->walker().place();
        return view()->hasFocus() && place != NoPlace ? child(place) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
        const std::vector<ChartElement>& order = view()->walker().order();
        // Where boxes overlap, the first element in walk order wins. The layout is computed once,
        // before the loop.
        for (int i = 0; i < count(); ++i)
            if (onScreen(view(), ElementBox(view()->model(), layout, order[i])).contains(x, y))
                return child(i);
        return nullptr;
    }

    // Children beyond the elements are deleted, their places free.
    void prune() {
        // Interfaces are deleted before the list shrinks, as their ids would be lost otherwise:
        // going from 30 elements to 28 deletes places 28 and 29.
        for (std::size_t i = count(); i < children_.size(); ++i)
            if (children_[i]) QAccessible::deleteAccessibleInterface(children_[i]);
        if (children_.size() > static_cast<std::size_t>(count())) children_.resize(count());
    }

private:
    mutable std::vector<QAccessible::Id> children_;  // by place; 0 until asked for
};

QAccessibleInterface* chartViews(const QString&, QObject* object) {
    // Null for any other object leaves it to Qt's remaining factories.
    auto* view = dynamic_cast<ChartView*>(object);
    return view ? new ChartViewAccessible(view) : nullptr;
}

ChartViewAccessible* accessibleOf(ChartView* view) {
    if (!QAccessible::isActive()) return nullptr;
    return dynamic_cast<ChartViewAccessible*>(QAccessible::queryAccessibleInterface(view));
}

void tell(QAccessibleInterface* accessible, QAccessible::Event what) {
    // Lets callers pass the result of child() unchecked, which is null for a place out of range.
    if (!accessible) return;
    QAccessibleEvent event(accessible, what);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void MakeChartViewsAccessible() {
    // A static is initialised once, so further calls do not install the factory again; the comma
    // turns the void call into a value.
    static const bool installed = (QAccessible::installFactory(chartViews), true);
    (void)installed;
}

void TellChartFocus(ChartView* view) {
    ChartViewAccessible* chart = accessibleOf(view);
    if (!chart) return;
    const int place = view->walker().place();
    tell(place == NoPlace ? chart : chart->child(place), QAccessible::Focus);
}

void TellElementRenamed(ChartView* view) {
    ChartViewAccessible* chart = accessibleOf(view);
    if (chart && view->walker().place() != NoPlace)
        tell(chart->child(view->walker().place()), QAccessible::NameChanged);
}

void TellElementsChanged(ChartView* view) {
    // Sends no event; it only removes what no longer exists, and new elements get their interfaces
    // when asked for.
    if (ChartViewAccessible* chart = accessibleOf(view)) chart->prune();
}
