// One bar layout for both directions: "along" is the value axis (y up, x
// across), "spread" the axis the bars stand side by side on.

#include <QFont>
#include <algorithm>
#include <cmath>
#include <vector>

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
// the chart; a longer name is cut at its end. Up, the names have the row
// under the plot.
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

// The value of bar i where it is clear of the other bars and the texts:
// beyond the end of the bar (before its start when negative), else inside
// it at its end, else on the other side of the axis, at 0, else beyond the
// neighbours it reaches. False where none is free.
bool placeValue(ChartLayout& layout, const ChartModel& model, int i, Obstacles& obstacles,
                const QFontMetricsF& metrics) {
    const double height = model.bars[i].height;
    if (!std::isfinite(height)) return false;
    const QRectF& inside = layout.plot;
    const QString value = ValueText(height);
    const QRectF bar = layout.barRect(i, height);
    const bool across = layout.across(), negative = height < 0;
    const double zero = across ? layout.mapX(0) : layout.mapY(0);
    QRectF box = TextBox(value, metrics);
    box.moveCenter(bar.center());
    if (!across) {  // over a bar at an edge, shifted inwards
        if (box.left() < inside.left()) box.moveLeft(inside.left());
        if (box.right() > inside.right()) box.moveRight(inside.right());
    }
    QRectF beyond = box, within = box, opposite = box;
    if (across && !negative) {
        beyond.moveLeft(bar.right() + Gap);
        within.moveRight(bar.right() - Gap);
        opposite.moveRight(zero - Gap);
    } else if (across) {
        beyond.moveRight(bar.left() - Gap);
        within.moveLeft(bar.left() + Gap);
        opposite.moveLeft(zero + Gap);
    } else if (!negative) {
        beyond.moveBottom(bar.top() - Gap);
        within.moveTop(bar.top() + Gap);
        opposite.moveTop(zero + Gap);
    } else {
        beyond.moveTop(bar.bottom() + Gap);
        within.moveBottom(bar.bottom() - Gap);
        opposite.moveBottom(zero - Gap);
    }
    // Last, where the rows (columns) are thinner than a text, beyond the
    // bars beside it that the text reaches.
    QRectF clearOfAll = beyond;
    for (std::size_t j = 0; j < model.bars.size(); ++j) {
        if (!std::isfinite(model.bars[j].height) || (model.bars[j].height < 0) != negative) continue;
        const QRectF other = layout.barRect(static_cast<int>(j), model.bars[j].height);
        if (across && other.top() < clearOfAll.bottom() && other.bottom() > clearOfAll.top()) {
            if (!negative && other.right() + Gap > clearOfAll.left())
                clearOfAll.moveLeft(other.right() + Gap);
            if (negative && other.left() - Gap < clearOfAll.right()) clearOfAll.moveRight(other.left() - Gap);
        } else if (!across && other.left() < clearOfAll.right() && other.right() > clearOfAll.left()) {
            if (!negative && other.top() - Gap < clearOfAll.bottom())
                clearOfAll.moveBottom(other.top() - Gap);
            if (negative && other.bottom() + Gap > clearOfAll.top()) clearOfAll.moveTop(other.bottom() + Gap);
        }
    }
    // Inside only where the bar holds it whole.
    const QRectF places[] = {beyond, bar.contains(within) ? within : QRectF(), opposite, clearOfAll};
    // Along the value axis inside the plot; across it, a row thinner than a
    // line of text at the plot's edge may reach past the frame, not the chart.
    const QRectF room = across ? QRectF(inside.left(), layout.titleArea.bottom(), inside.width(),
                                        layout.bounds.bottom() - layout.titleArea.bottom())
                               : inside;
    for (const QRectF& place : places) {
        if (place.isEmpty() || !room.contains(place) || obstacles.hitOtherThan(place, bar)) continue;
        obstacles.boxes.push_back(place);
        layout.labels.push_back({ChartLabel::Kind::Value, i, value, place});
        return true;
    }
    return false;
}

// Bar i's name, cut (if ever) at its end, its whole in the tooltip: under the
// plot, centred on the bar (up), or right-aligned before the plot on the
// bar's row (across). False where it would touch a name or tick label.
bool placeName(ChartLayout& layout, const ChartModel& model, int i, double room, Obstacles& taken,
               const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const QString name = metrics.elidedText(ToQString(model.bars[i].label), Qt::ElideRight, room);
    if (name.isEmpty()) return false;
    QRectF box = TextBox(name, metrics);
    const double centre = layout.barCentre(i);
    if (layout.across()) {
        box.moveCenter(QPointF(0, centre));
        box.moveRight(layout.plot.left() - Gap);
    } else {
        box.moveCenter(QPointF(centre, 0));
        box.moveTop(RowBelow(layout.plot, metrics.height()));
        if (box.left() < bounds.left() + 1) box.moveLeft(bounds.left() + 1);
        if (box.right() > bounds.right() - 1) box.moveRight(bounds.right() - 1);
    }
    if (taken.hit(box.adjusted(-2, 0, 2, 0))) return false;
    taken.boxes.push_back(box);
    layout.labels.push_back({ChartLabel::Kind::Name, i, name, box});
    return true;
}

// The least round count of slots that holds a label needing that many pixels.
int slotsFor(const ChartLayout& layout, double needed) {
    return std::max(1, RoundEvery(layout.barSlot, needed));
}

// The largest and the smallest bar, first and last of equals: labelled
// however dense the chart, so its range is read without a tooltip.
std::vector<int> extremesOf(const ChartModel& model) {
    int largest = -1, smallest = -1;
    for (int i = 0; i < static_cast<int>(model.bars.size()); ++i) {
        const double height = model.bars[i].height;
        if (!std::isfinite(height)) continue;
        if (largest < 0 || height > model.bars[largest].height) largest = i;
        if (smallest < 0 || height < model.bars[smallest].height) smallest = i;
    }
    if (largest < 0) return {};
    if (largest == smallest) return {largest};
    return {largest, smallest};
}

// Bar i's name and value, both or neither, so that a name never reads
// against another bar's value.
bool placeBoth(ChartLayout& layout, const ChartModel& model, int i, double names, Obstacles& obstacles,
               Obstacles& taken, const QFontMetricsF& metrics) {
    const std::size_t labels = layout.labels.size();
    const std::size_t marks = obstacles.boxes.size(), texts = taken.boxes.size();
    if (placeValue(layout, model, i, obstacles, metrics) &&
        placeName(layout, model, i, names - 4, taken, metrics))
        return true;
    layout.labels.resize(labels);
    obstacles.boxes.resize(marks);
    taken.boxes.resize(texts);
    return false;
}

// Across, each bar is a row: its name before it, its value after it. Where
// every row has room for its ring and a line of text, each row is named, and
// its value is shown beside the bar, inside it or across the axis, wherever
// one is free. Where the rows are thinner than that, the largest and the
// smallest are labelled and every second (or fifth, tenth...) row, with both
// name and value or neither. Never a value without its name.
void labelRows(ChartLayout& layout, const ChartModel& model, double names, Obstacles& obstacles,
               Obstacles& taken, const QFontMetricsF& metrics) {
    const int every = slotsFor(layout, RowHeight(metrics));
    if (every == 1) {
        for (int i = 0; i < static_cast<int>(model.bars.size()); ++i)
            if (placeName(layout, model, i, names - 4, taken, metrics))
                placeValue(layout, model, i, obstacles, metrics);
        return;
    }
    const std::vector<int> extremes = extremesOf(model);
    for (const int i : extremes) placeBoth(layout, model, i, names, obstacles, taken, metrics);
    for (int i = 0; i < static_cast<int>(model.bars.size()); i += every)
        if (std::find(extremes.begin(), extremes.end(), i) == extremes.end())
            placeBoth(layout, model, i, names, obstacles, taken, metrics);
}

// Up, the names are the index axis: labelled at a round step (0 5 10 ...),
// and the values over the bars at a multiple of it, where they are clear; the
// largest and the smallest value first, however dense, read against that axis.
void labelColumns(ChartLayout& layout, const ChartModel& model, Obstacles& obstacles, Obstacles& taken,
                  const QFontMetricsF& metrics) {
    const int count = static_cast<int>(model.bars.size());
    const double room = layout.bounds.width() - 2;
    double widestName = 0, widestValue = 0;
    for (const ChartBar& bar : model.bars) {
        const QString name = metrics.elidedText(ToQString(bar.label), Qt::ElideRight, room);
        widestName = std::max(widestName, TextBox(name, metrics).width());
        if (std::isfinite(bar.height))
            widestValue = std::max(widestValue, TextBox(ValueText(bar.height), metrics).width());
    }
    const int names = slotsFor(layout, widestName + 4);
    const int values = names * std::max(1, RoundEvery(names * layout.barSlot, widestValue + 2, names));
    for (int i = 0; i < count; i += names) placeName(layout, model, i, room, taken, metrics);
    const std::vector<int> extremes = values > 1 ? extremesOf(model) : std::vector<int>{};
    for (const int i : extremes) placeValue(layout, model, i, obstacles, metrics);
    for (int i = 0; i < count; i += values)
        if (std::find(extremes.begin(), extremes.end(), i) == extremes.end())
            placeValue(layout, model, i, obstacles, metrics);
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
    const double spread = (across ? layout.plot.height() : layout.plot.width()) - 2 * BarInset;
    layout.barSlot = std::max(0.0, spread) / static_cast<double>(model.bars.size());
    LabelTicks(ticks, axis, across, layout, metrics);

    Obstacles obstacles;
    for (std::size_t i = 0; i < model.bars.size(); ++i)
        if (std::isfinite(model.bars[i].height))
            obstacles.boxes.push_back(layout.barRect(static_cast<int>(i), model.bars[i].height));
    // Names keep clear of each other and of the value axis's labels; so do
    // the values.
    Obstacles taken;
    for (const ChartTick& tick : layout.valueTicks())
        if (tick.labelled) {
            taken.boxes.push_back(tick.box);
            obstacles.boxes.push_back(tick.box);
        }
    if (across)
        labelRows(layout, model, names, obstacles, taken, metrics);
    else
        labelColumns(layout, model, obstacles, taken, metrics);
    // In the bars' order, whichever was placed first.
    std::stable_sort(layout.labels.begin(), layout.labels.end(),
                     [](const ChartLabel& a, const ChartLabel& b) { return a.item < b.item; });
}

ChartTip BarToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    // A bar's whole slot, from its name to the far side of the plot.
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double from = layout.barCentre(static_cast<int>(i)) - layout.barSlot / 2;
        const QRectF slot =
            layout.across()
                ? QRectF(layout.bounds.left(), from, layout.plot.right() - layout.bounds.left(),
                         layout.barSlot)
                : QRectF(from, layout.plot.top(), layout.barSlot, layout.bounds.bottom() - layout.plot.top());
        if (!slot.contains(at)) continue;
        return {ToQString(TipOf(model.bars[i])), slot,
                ChartElement{ChartElement::Kind::Bar, static_cast<int>(i)}};
    }
    return {};
}

double RowHeight(const QFontMetricsF& metrics) { return metrics.height() + 6; }

}  // namespace ChartLayoutParts

double ChartRowsHeight(const ChartModel& model, const QFont& font) {
    using namespace ChartLayoutParts;
    if (!model.barsAcross || model.bars.empty()) return 0;
    const QFontMetricsF metrics(font);
    const double title = model.title.IsEmpty() ? 0 : QFontMetricsF(ChartTitleFont(font)).height() + Gap;
    // As the layout takes it: the title, the plot's top, the rows and the
    // inset around them, the value axis's labels; 2 for whole pixels.
    const double rows = RowHeight(metrics) * static_cast<double>(model.bars.size());
    // The summary's and the legend's rows.
    const double row = metrics.height() + 2 + Gap;
    const double above =
        (model.summary.IsEmpty() ? 0 : row + 2 * Gap) + (LegendOf(model).IsEmpty() ? 0 : row);
    return std::ceil(Pad + title + above + 1 + 2 * BarInset + rows + RowBelowHeight(metrics.height()) + Pad +
                     2);
}
