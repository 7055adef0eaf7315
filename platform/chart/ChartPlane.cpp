#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chart/ChartLayoutParts.h"
#include "forms/QtBridge.h"
#include "text/Conversions.h"

using namespace ChartMetrics;

namespace ChartLayoutParts {

namespace {

// The data's views of x and y: every finite point and segment end, or a
// line alone over the default x view.
void dataAxes(const ChartModel& model, ChartAxis& dataX, ChartAxis& dataY) {
    Extent xs, ys;
    for (const ChartPoint& point : model.points)
        if (IsFinite(point)) xs.add(point.x), ys.add(point.y);
    for (const ChartSegment& segment : model.segments)
        if (IsFinite(segment)) xs.add(segment.x1), xs.add(segment.x2), ys.add(segment.y1), ys.add(segment.y2);
    dataX = AxisForData(xs.lo, xs.hi);
    if (!ys.any && HasFiniteLine(model)) {
        ys.add(static_cast<double>(model.line->m * dataX.lo + model.line->b));
        ys.add(static_cast<double>(model.line->m * dataX.hi + model.line->b));
    }
    dataY = AxisForData(ys.lo, ys.hi);
}

// Widens one axis of the data's view about its middle so that a unit has the
// same length on both; the other, the longer span for its pixels, fills its axis.
void equaliseScale(ChartLayout& layout, const ChartAxis& dataX, const ChartAxis& dataY) {
    layout.x = dataX;
    layout.y = dataY;
    if (layout.plot.width() <= 1 || layout.plot.height() <= 1) return;
    const long double perPixelX = (dataX.hi - dataX.lo) / layout.plot.width();
    const long double perPixelY = (dataY.hi - dataY.lo) / layout.plot.height();
    if (perPixelX < perPixelY) {
        const long double half = perPixelY * layout.plot.width() / 2, middle = dataX.lo / 2 + dataX.hi / 2;
        layout.x = AxisForView(middle - half, middle + half);
    } else if (perPixelY < perPixelX) {
        const long double half = perPixelX * layout.plot.height() / 2, middle = dataY.lo / 2 + dataY.hi / 2;
        layout.y = AxisForView(middle - half, middle + half);
    }
}

// The plot and both axes' ticks. The tick labels set the margins, and an
// equal scale may change the labels: until the plot stays as it is.
void layOutAxes(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height();
    ChartAxis dataX, dataY;
    dataAxes(model, dataX, dataY);
    layout.x = dataX;
    layout.y = dataY;
    QRectF previous;
    for (int pass = 0; pass < 4; ++pass) {
        layout.xTicks = TicksOf(layout.x);
        layout.yTicks = TicksOf(layout.y);
        const double halfTick = WidestText(layout.xTicks, metrics) / 2 + 1;
        const double left =
            std::max(Pad + WidestText(layout.yTicks, metrics) + TickLength + Gap, Pad + halfTick);
        layout.plot = WholePixels(
            QRectF(QPointF(bounds.left() + left, top + h / 2),
                   QPointF(bounds.right() - Pad - halfTick, bounds.bottom() - Pad - RowBelowHeight(h))));
        if (!model.equalScale || (pass > 0 && layout.plot == previous)) break;
        previous = layout.plot;
        equaliseScale(layout, dataX, dataY);
        layout.xTicks = TicksOf(layout.x);
        layout.yTicks = TicksOf(layout.y);
    }
    LabelTicks(layout.xTicks, true, layout, metrics);
    LabelTicks(layout.yTicks, false, layout, metrics);
}

// The marks labels keep clear of: points, segments, the line.
Obstacles marksOf(const ChartLayout& layout, const ChartModel& model) {
    Obstacles obstacles;
    for (const ChartPoint& point : model.points)
        if (IsFinite(point)) obstacles.boxes.push_back(PointBox(layout.map(point.x, point.y)));
    for (const ChartSegment& segment : model.segments)
        if (IsFinite(segment))
            obstacles.strokes.push_back({layout.map(segment.x1, segment.y1),
                                         layout.map(segment.x2, segment.y2),
                                         (segment.arrow ? ArrowHalfWidth : SegmentWidth / 2) + 1});
    long double x1, y1, x2, y2;
    if (HasFiniteLine(model) && ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        obstacles.strokes.push_back({layout.map(x1, y1), layout.map(x2, y2), LineWidth / 2 + 1});
    return obstacles;
}

// Points drawn on one spot share one label: "P1, P2".
void placePointLabels(ChartLayout& layout, const ChartModel& model, const QRectF& inside,
                      Obstacles& obstacles, const QFontMetricsF& metrics) {
    std::vector<bool> named(model.points.size(), false);
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        const ChartPoint& point = model.points[i];
        if (named[i] || point.label.IsEmpty() || !IsFinite(point)) continue;
        const QPointF at = layout.map(point.x, point.y);
        QString label = ToQString(point.label);
        for (std::size_t j = i + 1; j < model.points.size(); ++j) {
            const ChartPoint& other = model.points[j];
            if (named[j] || other.label.IsEmpty() || !IsFinite(other)) continue;
            const QPointF d = layout.map(other.x, other.y) - at;
            if (std::hypot(d.x(), d.y()) >= 1) continue;
            label += ", " + ToQString(other.label);
            named[j] = true;
        }
        QRectF box = TextBox(label, metrics);
        if (!PlaceNearPoint(box, at, inside, obstacles)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Point, static_cast<int>(i), label, box});
    }
}

void placeSegmentLabels(ChartLayout& layout, const ChartModel& model, const QRectF& inside,
                        Obstacles& obstacles, const QFontMetricsF& metrics) {
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        const ChartSegment& segment = model.segments[i];
        if (segment.label.IsEmpty() || !IsFinite(segment)) continue;
        const QString label = ToQString(segment.label);
        QRectF box = TextBox(label, metrics);
        const QPointF a = layout.map(segment.x1, segment.y1), b = layout.map(segment.x2, segment.y2);
        if (!PlaceBesideSegment(box, a, b, inside, obstacles)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Segment, static_cast<int>(i), label, box});
    }
}

QString pointTip(const ChartPoint& point) {
    if (!point.tip.IsEmpty()) return ToQString(point.tip);
    const AnsiString values = "(" + FloatToStr(point.x) + "; " + FloatToStr(point.y) + ")";
    return ToQString(point.label.IsEmpty() ? values : point.label + " " + values);
}

}  // namespace

void LayOutPlane(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    layOutAxes(layout, model, top, metrics);
    Obstacles obstacles = marksOf(layout, model);
    const QRectF inside = layout.plot.adjusted(1, 1, -1, -1);
    placePointLabels(layout, model, inside, obstacles, metrics);
    placeSegmentLabels(layout, model, inside, obstacles, metrics);
}

QString PlaneToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    // The points under the mouse (several where they coincide), or the point
    // whose label it is on.
    const ChartPoint* nearest = nullptr;
    double nearestDistance = PointRadius + 4;
    for (const ChartPoint& point : model.points) {
        if (!IsFinite(point)) continue;
        const QPointF d = layout.map(point.x, point.y) - at;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= nearestDistance) nearest = &point, nearestDistance = distance;
    }
    if (!nearest) {
        for (const ChartLabel& label : layout.labels)
            if (label.kind == ChartLabel::Kind::Point && label.box.contains(at))
                nearest = &model.points[label.item];
    }
    if (!nearest) return {};
    const QPointF there = layout.map(nearest->x, nearest->y);
    QStringList tips;
    for (const ChartPoint& point : model.points) {
        if (!IsFinite(point)) continue;
        const QPointF d = layout.map(point.x, point.y) - there;
        if (std::hypot(d.x(), d.y()) < 1) tips << pointTip(point);
    }
    return tips.join('\n');
}

}  // namespace ChartLayoutParts
