// One bar layout for both directions: "along" is the value axis (y up, x
// across), "spread" the axis the bars stand side by side on.

#include <algorithm>
#include <cmath>

#include "chart/ChartLayoutParts.h"
#include "forms/QtBridge.h"
#include "text/Conversions.h"

using namespace ChartMetrics;

namespace ChartLayoutParts {

namespace {

struct BarValues {
    long double lo = 0, hi = 0;  // 0 and every finite height
    bool positive = false, negative = false;
};

BarValues barValues(const ChartModel& model) {
    Extent heights;
    heights.add(0);
    for (const ChartBar& bar : model.bars) heights.add(bar.height);
    BarValues values{heights.lo, heights.hi, heights.hi > 0, heights.lo < 0};
    if (values.lo == values.hi) values.hi = 1;  // every bar 0
    return values;
}

// A value axis holding 0 and every bar, with room for the value labels beyond
// the ends of the bars (room pixels on each side the bars reach) and no
// margin at 0 where no bar goes below (or above) it.
ChartAxis valueAxisFor(const BarValues& values, double length, double roomLow, double roomHigh) {
    const double usable = std::max(length - roomLow - roomHigh, length / 2);
    const long double perPixel = (values.hi - values.lo) / std::max(usable, 1.0);
    return AxisForView(values.lo - roomLow * perPixel, values.hi + roomHigh * perPixel);
}

// The widest value label of the bars on one side of 0.
double widestValue(const ChartModel& model, bool negative, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const ChartBar& bar : model.bars)
        if (std::isfinite(bar.height) && (bar.height < 0) == negative)
            widest = std::max(widest, TextBox(ValueText(bar.height), metrics).width());
    return widest;
}

// The room a value label takes along the value axis beyond a bar's end.
double valueRoom(const ChartLayout& layout, const ChartModel& model, bool negative,
                 const QFontMetricsF& metrics) {
    return (layout.across() ? widestValue(model, negative, metrics) : metrics.height()) + 2 * Gap;
}

// Across, the names' column: as wide as the widest name, up to two fifths of
// the chart; a longer name keeps its beginning and its end. Up, the names
// have the row under the plot.
double nameColumn(const ChartLayout& layout, const ChartModel& model, const QFontMetricsF& metrics) {
    if (!layout.across()) return 0;
    double widestName = 0;
    for (const ChartBar& bar : model.bars)
        widestName = std::max(widestName, TextBox(ToQString(bar.label), metrics).width());
    return std::min(widestName, std::max(60.0, layout.bounds.width() * 0.4));
}

// The plot left by the value axis's tick labels and the names.
QRectF barPlot(const ChartLayout& layout, const std::vector<ChartTick>& ticks, double names, double top,
               const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height(), bottom = bounds.bottom() - Pad - RowBelowHeight(h);
    if (!layout.across()) {
        const double left = Pad + WidestText(ticks, metrics) + TickLength + Gap;
        return WholePixels(
            QRectF(QPointF(bounds.left() + left, top + h / 2), QPointF(bounds.right() - Pad, bottom)));
    }
    const double halfTick = WidestText(ticks, metrics) / 2 + 1;
    const double left = std::max(Pad + names + 2 * Gap, Pad + halfTick);
    return WholePixels(
        QRectF(QPointF(bounds.left() + left, top + 1), QPointF(bounds.right() - Pad - halfTick, bottom)));
}

// The value beyond the end of each bar (before its start when negative),
// where it is clear of the bars and the other values.
void placeValues(ChartLayout& layout, const ChartModel& model, Obstacles& obstacles,
                 const QFontMetricsF& metrics) {
    const QRectF& inside = layout.plot;
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        if (!std::isfinite(height)) continue;
        const QString value = ValueText(height);
        const QRectF bar = layout.barRect(static_cast<int>(i), height);
        QRectF box = TextBox(value, metrics);
        box.moveCenter(bar.center());
        if (layout.across())
            height >= 0 ? box.moveLeft(bar.right() + Gap) : box.moveRight(bar.left() - Gap);
        else
            height >= 0 ? box.moveBottom(bar.top() - Gap) : box.moveTop(bar.bottom() + Gap);
        if (!layout.across()) {  // over a bar at an edge, shifted inwards
            if (box.left() < inside.left()) box.moveLeft(inside.left());
            if (box.right() > inside.right()) box.moveRight(inside.right());
        }
        if (!inside.contains(box) || obstacles.hit(box)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Value, static_cast<int>(i), value, box});
    }
}

// The names, each centred on its bar: under the plot (up) or right-aligned
// before it (across); those that would touch the one before are left to the
// tooltip.
void placeNames(ChartLayout& layout, const ChartModel& model, double names, const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    Obstacles taken;
    for (const ChartTick& tick : layout.valueTicks())
        if (tick.labelled) taken.boxes.push_back(tick.box);
    const double room = layout.across() ? names - 4 : bounds.width() - 2;
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const QString name = metrics.elidedText(ToQString(model.bars[i].label), Qt::ElideMiddle, room);
        if (name.isEmpty()) continue;
        QRectF box = TextBox(name, metrics);
        const double centre = layout.barCentre(static_cast<int>(i));
        if (layout.across()) {
            box.moveCenter(QPointF(0, centre));
            box.moveRight(layout.plot.left() - Gap);
        } else {
            box.moveCenter(QPointF(centre, 0));
            box.moveTop(RowBelow(layout.plot, metrics.height()));
            if (box.left() < bounds.left() + 1) box.moveLeft(bounds.left() + 1);
            if (box.right() > bounds.right() - 1) box.moveRight(bounds.right() - 1);
        }
        if (taken.hit(box.adjusted(-2, 0, 2, 0))) continue;
        taken.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Name, static_cast<int>(i), name, box});
    }
}

}  // namespace

void LayOutBars(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    const BarValues values = barValues(model);
    const double roomHigh =
        values.positive || !values.negative ? valueRoom(layout, model, false, metrics) : 0;
    const double roomLow = values.negative ? valueRoom(layout, model, true, metrics) : 0;
    const double names = nameColumn(layout, model, metrics);
    const bool across = layout.across();
    ChartAxis& axis = across ? layout.x : layout.y;
    std::vector<ChartTick>& ticks = across ? layout.xTicks : layout.yTicks;
    // The tick labels take room from the plot, which sets the axis's ticks.
    axis = AxisForView(values.lo, values.hi);
    for (int pass = 0; pass < 2; ++pass) {
        ticks = TicksOf(axis);
        layout.plot = barPlot(layout, ticks, names, top, metrics);
        axis = valueAxisFor(values, across ? layout.plot.width() : layout.plot.height(), roomLow, roomHigh);
    }
    ticks = TicksOf(axis);
    layout.barSlot =
        (across ? layout.plot.height() : layout.plot.width()) / static_cast<double>(model.bars.size());
    LabelTicks(ticks, across, layout, metrics);

    Obstacles obstacles;
    for (std::size_t i = 0; i < model.bars.size(); ++i)
        if (std::isfinite(model.bars[i].height))
            obstacles.boxes.push_back(layout.barRect(static_cast<int>(i), model.bars[i].height));
    placeValues(layout, model, obstacles, metrics);
    placeNames(layout, model, names, metrics);
}

QString BarToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    // A bar's whole slot, from its name to the far side of the plot.
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double from = layout.barCentre(static_cast<int>(i)) - layout.barSlot / 2;
        const QRectF slot =
            layout.across()
                ? QRectF(layout.bounds.left(), from, layout.plot.right() - layout.bounds.left(),
                         layout.barSlot)
                : QRectF(from, layout.plot.top(), layout.barSlot, layout.bounds.bottom() - layout.plot.top());
        if (!slot.contains(at)) continue;
        const ChartBar& bar = model.bars[i];
        return ToQString(bar.tip.IsEmpty() ? bar.label + ": " + FloatToStr(bar.height) : bar.tip);
    }
    return {};
}

}  // namespace ChartLayoutParts
