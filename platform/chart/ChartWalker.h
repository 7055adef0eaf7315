#pragma once
// The walk of ChartWalk.h on a chart's view: Right and Down go to the next
// element, Left and Up to the one before, Home and End to the first and the
// last. The element reached is scrolled into sight, ringed and its tooltip
// shown while the view has the keyboard, and a screen reader is told it has
// the focus; a key that cannot go further tells "Primero" or "Último". Escape
// and every other key are left to the window.

#include <QObject>
#include <optional>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"
#include "chart/ChartWalk.h"

class ChartView;
class QPainter;

class ChartWalker : public QObject {
public:
    explicit ChartWalker(ChartView* view);

    int place() const { return place_; }
    const std::vector<ChartElement>& order() const { return order_; }
    std::optional<ChartElement> current() const;

    // The view now shows its model instead of before: the walk keeps its
    // element where it is still there (KeptPlace).
    void follow(const ChartModel& before);
    // The ring, where the walk is and the view has the keyboard.
    void paint(QPainter& painter, const ChartLayout& layout) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int place);
    void bringIntoSight() const;
    void showTip() const;

    ChartView* view_;
    std::vector<ChartElement> order_;
    int place_ = NoPlace;
};
