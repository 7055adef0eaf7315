#include "chart/ChartWalker.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolTip>
#include <limits>

#include "chart/ChartAccessible.h"
#include "chart/ChartPainter.h"
#include "chart/ChartView.h"
#include "forms/access/Announcements.h"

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
    if (watched != view_) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            if (const std::optional<WalkStep> step = stepFor(static_cast<QKeyEvent*>(event))) {
                const int to = Stepped(place_, static_cast<int>(order_.size()), *step);
                // A key that cannot go further says where the walk ends; the
                // element, unchanged, is not said again.
                if (to == place_ && place_ != NoPlace) {
                    const bool forward = *step == WalkStep::Next || *step == WalkStep::Last;
                    Announce(view_, forward ? QStringLiteral("Último") : QStringLiteral("Primero"));
                }
                moveTo(to);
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
            return false;
        case QEvent::Resize:
            // Every element moves: its tip follows, once the view has its new size.
            if (place_ != NoPlace && view_->hasFocus())
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (view_->hasFocus()) showTip();
                    },
                    Qt::QueuedConnection);
            return false;
        default: return false;
    }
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

// For as long as the element has the keyboard; a move of the mouse off it
// hides the tip, as it does a tip the mouse brought.
void ChartWalker::showTip() const {
    const std::optional<ChartElement> element = current();
    if (!element) {
        QToolTip::hideText();
        return;
    }
    const ChartLayout layout = LayOutChart(view_->model(), QRectF(view_->rect()), view_->font());
    const QRect box = ElementBox(view_->model(), layout, *element).toAlignedRect();
    // Beside the element and its ring, level with it, where it hides neither
    // nor the rows after it; Qt puts a tip 16 pixels under the point it is
    // given, as under a mouse pointer.
    const QPoint at = box.isEmpty() ? view_->rect().center() : box.topRight() + QPoint(8, -16);
    QToolTip::showText(view_->mapToGlobal(at), ElementText(view_->model(), *element), view_, box,
                       std::numeric_limits<int>::max());
}
