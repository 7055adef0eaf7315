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
// line alone over the default x view; widened by a share of their width
// where labels need room.
void dataAxes(const ChartModel& model, long double widen, ChartAxis& dataX, ChartAxis& dataY) {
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
    if (widen <= 0) return;
    for (ChartAxis* axis : {&dataX, &dataY}) {
        const long double margin = (axis->hi - axis->lo) * widen;
        *axis = AxisForView(axis->lo - margin, axis->hi + margin);
    }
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
void layOutAxes(ChartLayout& layout, const ChartModel& model, double top, long double widen,
                const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height();
    ChartAxis dataX, dataY;
    dataAxes(model, widen, dataX, dataY);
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
    LabelTicks(layout.xTicks, layout.x, true, layout, metrics);
    LabelTicks(layout.yTicks, layout.y, false, layout, metrics);
}

// The marks labels keep clear of: points, segments, the line.
Obstacles marksOf(const ChartLayout& layout, const ChartModel& model) {
    Obstacles obstacles;
    for (const ChartPoint& point : model.points)
        if (IsFinite(point)) obstacles.boxes.push_back(PointBox(layout.map(point.x, point.y)));
    for (const ChartSegment& segment : model.segments)
        if (IsFinite(segment))
            obstacles.strokes.push_back(
                {layout.map(segment.x1, segment.y1), layout.map(segment.x2, segment.y2),
                 (segment.arrow ? ArrowHalfWidth : (segment.thin ? ThinWidth : SegmentWidth) / 2) + 1});
    long double x1, y1, x2, y2;
    if (HasFiniteLine(model) && ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        obstacles.strokes.push_back({layout.map(x1, y1), layout.map(x2, y2), LineWidth / 2 + 1});
    return obstacles;
}

// Points drawn on one spot share one label: "P1, P2". Gives how many found
// no place.
int placePointLabels(ChartLayout& layout, const ChartModel& model, const QRectF& inside, Obstacles& obstacles,
                     const QFontMetricsF& metrics) {
    std::vector<QPointF> at;
    for (const ChartPoint& point : model.points) at.push_back(layout.map(point.x, point.y));
    std::vector<bool> named(model.points.size(), false);
    // Each point with its label as its ring goes round them: a label is put,
    // where it can be, so that no ring covers another point or label.
    std::vector<QRectF> ringed;
    for (std::size_t i = 0; i < model.points.size(); ++i)
        ringed.push_back(IsFinite(model.points[i]) ? PointBox(at[i]) : QRectF());
    int missing = 0;
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        const ChartPoint& point = model.points[i];
        if (named[i] || point.label.IsEmpty() || !IsFinite(point)) continue;
        QString label = ToQString(point.label);
        std::vector<QPointF> others;
        for (std::size_t j = 0; j < model.points.size(); ++j) {
            const ChartPoint& other = model.points[j];
            if (j == i || !IsFinite(other)) continue;
            const QPointF d = at[j] - at[i];
            if (std::hypot(d.x(), d.y()) >= 1) {
                others.push_back(at[j]);
            } else if (j > i && !named[j] && !other.label.IsEmpty()) {
                label += ", " + ToQString(other.label);
                named[j] = true;
            }
        }
        const auto ringRoom = [&](const QRectF& candidate) {
            const QRectF ring =
                (PointBox(at[i]) | candidate).adjusted(-RingReach, -RingReach, RingReach, RingReach);
            for (std::size_t j = 0; j < ringed.size(); ++j) {
                const QPointF d = at[j] - at[i];
                if (j != i && !ringed[j].isEmpty() && std::hypot(d.x(), d.y()) >= 1 &&
                    ring.intersects(ringed[j]))
                    return false;
            }
            return true;
        };
        // Where it can, clear of every other point's and label's ring room;
        // else wherever it is free.
        QRectF box = TextBox(label, metrics);
        if (!PlaceNearPoint(box, at[i], inside, obstacles, others, ringRoom) &&
            !PlaceNearPoint(box, at[i], inside, obstacles, others)) {
            ++missing;
            continue;
        }
        ringed[i] |= box;
        obstacles.boxes.push_back(SpacedLabel(box));
        layout.labels.push_back({ChartLabel::Kind::Point, static_cast<int>(i), label, box});
    }
    return missing;
}

int placeSegmentLabels(ChartLayout& layout, const ChartModel& model, const QRectF& inside,
                       Obstacles& obstacles, const QFontMetricsF& metrics) {
    int missing = 0;
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        const ChartSegment& segment = model.segments[i];
        if (segment.label.IsEmpty() || !IsFinite(segment)) continue;
        const QString label = ToQString(segment.label);
        QRectF box = TextBox(label, metrics);
        const QPointF a = layout.map(segment.x1, segment.y1), b = layout.map(segment.x2, segment.y2);
        if (!PlaceBesideSegment(box, a, b, inside, obstacles)) {
            ++missing;
            continue;
        }
        obstacles.boxes.push_back(SpacedLabel(box));
        layout.labels.push_back({ChartLabel::Kind::Segment, static_cast<int>(i), label, box});
    }
    return missing;
}

}  // namespace

void LayOutPlane(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    // A label with no free place beside its point gets room: the view is
    // widened around the data, a step at a time, until every label has one
    // (else the view where the most have).
    const ChartLayout start = layout;
    int fewest = -1;
    for (const long double widen : {0.0L, 0.08L, 0.2L, 0.4L, 0.7L}) {
        ChartLayout attempt = start;
        layOutAxes(attempt, model, top, widen, metrics);
        Obstacles obstacles = marksOf(attempt, model);
        const QRectF inside = attempt.plot.adjusted(1, 1, -1, -1);
        const int missing = placePointLabels(attempt, model, inside, obstacles, metrics) +
                            placeSegmentLabels(attempt, model, inside, obstacles, metrics);
        if (fewest < 0 || missing < fewest) layout = std::move(attempt), fewest = missing;
        if (missing == 0) break;
    }
}

namespace {

double distanceTo(QPointF at, QPointF a, QPointF b) {
    const QPointF along = b - a, off = at - a;
    const double length2 = QPointF::dotProduct(along, along);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(off, along) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = off - along * t;
    return std::hypot(d.x(), d.y());
}

// The pointer's reach beyond a stroke's edge: a line two pixels wide is hit
// without aiming at the pixel.
constexpr double StrokeReach = 4;

// A named segment or its label under the pointer.
ChartTip segmentTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    for (const ChartLabel& label : layout.labels)
        if (label.kind == ChartLabel::Kind::Segment && label.box.contains(at))
            return {ToQString(model.segments[label.item].label), label.box,
                    ChartElement{ChartElement::Kind::Segment, label.item}};
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        const ChartSegment& segment = model.segments[i];
        if (!IsFinite(segment) || segment.label.IsEmpty() || !layout.plot.contains(at)) continue;
        const QPointF a = layout.map(segment.x1, segment.y1), b = layout.map(segment.x2, segment.y2);
        const double reach = (segment.arrow ? LineWidth : SegmentWidth) / 2 + StrokeReach;
        if (distanceTo(at, a, b) > reach) continue;
        const QRectF area = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
        return {ToQString(segment.label), area,
                ChartElement{ChartElement::Kind::Segment, static_cast<int>(i)}};
    }
    return {};
}

// The line under the pointer (its legend is ChartToolTip's).
ChartTip lineTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    if (!HasFiniteLine(model)) return {};
    const QString text = model.line->label.IsEmpty() ? QStringLiteral("Recta") : ToQString(model.line->label);
    const ChartElement line{ChartElement::Kind::Line, 0};
    long double x1, y1, x2, y2;
    if (!layout.plot.contains(at) ||
        !ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        return {};
    const double reach = LineWidth / 2 + StrokeReach;
    if (distanceTo(at, layout.map(x1, y1), layout.map(x2, y2)) > reach) return {};
    // Held while the pointer stays this near the line.
    return {text, QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach), line};
}

}  // namespace

ChartTip PlaneToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    // The points under the mouse (several where they coincide), or the point
    // whose label it is on; else a segment, else the line.
    const double reach = PointRadius + 4;
    int nearest = -1;
    QRectF area;
    double nearestDistance = reach;
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        const ChartPoint& point = model.points[i];
        if (!IsFinite(point)) continue;
        const QPointF there = layout.map(point.x, point.y), d = there - at;
        const double distance = std::hypot(d.x(), d.y());
        if (distance > nearestDistance) continue;
        nearest = static_cast<int>(i), nearestDistance = distance;
        area = QRectF(there.x() - reach, there.y() - reach, 2 * reach, 2 * reach);
    }
    if (nearest < 0) {
        for (const ChartLabel& label : layout.labels)
            if (label.kind == ChartLabel::Kind::Point && label.box.contains(at))
                nearest = label.item, area = label.box;
    }
    if (nearest < 0) {
        ChartTip segment = segmentTip(model, layout, at);
        const ChartTip line = lineTip(model, layout, at);
        if (segment.text.isEmpty()) return line;
        // A segment along the line (the distance between its two points) names both.
        if (!line.text.isEmpty()) segment.text += '\n' + line.text;
        return segment;
    }
    const QPointF there = layout.map(model.points[nearest].x, model.points[nearest].y);
    QStringList tips;
    for (const ChartPoint& point : model.points) {
        if (!IsFinite(point)) continue;
        const QPointF d = layout.map(point.x, point.y) - there;
        if (std::hypot(d.x(), d.y()) < 1) tips << ToQString(TipOf(point));
    }
    return {tips.join('\n'), area, ChartElement{ChartElement::Kind::Point, nearest}};
}

}  // namespace ChartLayoutParts
