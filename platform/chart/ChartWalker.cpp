#include "chart/ChartWalker.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <algorithm>

#include "chart/ChartAccessible.h"
#include "chart/ChartPainter.h"
#include "chart/ChartView.h"

namespace {

std::optional<WalkStep> stepFor(const QKeyEvent* key) {
    // Arrows of the keypad come with the keypad's modifier.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: return WalkStep::Next;
        case Qt::Key_Left:
        case Qt::Key_Up: return WalkStep::Previous;
        case Qt::Key_Home: return WalkStep::First;
        case Qt::Key_End: return WalkStep::Last;
        default: return std::nullopt;
    }
}

}  // namespace

ChartWalker::ChartWalker(ChartView* view) : QObject(view), view_(view) { view->installEventFilter(this); }

std::optional<ChartElement> ChartWalker::current() const {
    if (place_ == NoPlace) return std::nullopt;
    return order_[place_];
}

void ChartWalker::follow(const ChartModel& before) {
    const std::optional<ChartElement> was = current();
    const QString said = was ? ElementText(before, *was) : QString();
    const int previous = place_;
    order_ = WalkOrder(view_->model());
    place_ = KeptPlace(before, place_, view_->model());
    TellElementsChanged(view_);
    if (!view_->hasFocus()) return;
    if (place_ != previous) {
        bringIntoSight();
        TellChartFocus(view_);
    } else if (place_ != NoPlace && ElementText(view_->model(), order_[place_]) != said) {
        TellElementRenamed(view_);
    }
    showTip();
}

void ChartWalker::paint(QPainter& painter, const ChartLayout& layout) const {
    if (place_ == NoPlace || !view_->hasFocus()) return;
    PaintFocusRing(painter, layout, view_->model(), order_[place_], view_->palette(), view_->font());
}

bool ChartWalker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) {
        if (watched == view_->parentWidget() && event->type() == QEvent::Resize) followLater();
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (const std::optional<WalkStep> step = stepFor(static_cast<QKeyEvent*>(event))) {
                moveTo(Stepped(place_, static_cast<int>(order_.size()), *step));
                return true;
            }
            return false;
        case QEvent::FocusIn:
            if (place_ != NoPlace) {
                view_->update();
                // After the view itself is said to have the keyboard, which
                // comes once this event is done.
                QPointer<ChartView> view = view_;
                QMetaObject::invokeMethod(
                    this,
                    [this, view] {
                        if (!view || !view->hasFocus()) return;
                        TellChartFocus(view);
                        showTip();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        case QEvent::FocusOut:
            if (place_ != NoPlace) view_->update();
            showTip();
            return false;
        case QEvent::Resize: followLater(); return false;
        case QEvent::Move:
            // Scrolled: the tip follows its element, or goes with it out of sight.
            showTip();
            return false;
        case QEvent::ParentChange:
            // The scroll area's viewport: shrunk, it may leave the element out of sight.
            if (QWidget* viewport = view_->parentWidget()) viewport->installEventFilter(this);
            return false;
        default: return false;
    }
}

// Every element moves, or the part in sight changes: the element comes back
// into sight and its tip follows, once the view and its viewport have their
// new sizes.
void ChartWalker::followLater() {
    if (place_ == NoPlace || !view_->hasFocus()) return;
    QPointer<ChartView> view = view_;
    QMetaObject::invokeMethod(
        this,
        [this, view] {
            if (!view || !view->hasFocus()) return;
            bringIntoSight();
            showTip();
        },
        Qt::QueuedConnection);
}

void ChartWalker::reach(ChartElement element) {
    const auto found = std::find(order_.begin(), order_.end(), element);
    if (found != order_.end()) moveTo(static_cast<int>(found - order_.begin()));
}

void ChartWalker::moveTo(int place) {
    const bool moved = place != place_;
    place_ = place;
    if (moved) {
        view_->update();
        bringIntoSight();
        TellChartFocus(view_);
    }
    showTip();
}

// A class taller than the screen scrolls in its window: the element reached
// comes into sight with its ring and a line of the chart around it.
void ChartWalker::bringIntoSight() const {
    QWidget* viewport = view_->parentWidget();
    auto* scroll = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    const std::optional<ChartElement> element = current();
    if (!scroll || scroll->widget() != view_ || !element) return;
    const ChartLayout layout = LayOutChart(view_->model(), QRectF(view_->rect()), view_->font());
    const QRect box = ElementBox(view_->model(), layout, *element).toAlignedRect();
    const int margin = view_->fontMetrics().height();
    scroll->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + margin,
                          box.height() / 2 + margin);
}

// For as long as the element has the keyboard, unless the mouse names another.
void ChartWalker::showTip() const { view_->updateTip(); }
