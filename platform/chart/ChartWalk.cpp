/*
 * Defines which elements of a chart are walked, in what order, their shapes in pixels, and how a
 * place in the walk survives new data. An element is only a kind and an index, so it has meaning
 * just with the model it came from; bars, points and segments are looked up without a range check.
 * elementShape underlies both ElementBox and FocusOutline, which widens it into the ring.
 * KeptPlace compares the walks of two models, first by content and then by name.
 */
#include "chart/ChartWalk.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "forms/QtBridge.h"

using namespace ChartMetrics;

namespace {

using Kind = ChartElement::Kind;

// How far outside its mark the ring runs: clear of the mark's own edge, and
// close enough to read as the mark's.
constexpr double RingDistance = 3;

// The visible part of the line, if any, in the layout's pixels.
std::optional<QLineF> visibleLine(const ChartModel& model, const ChartLayout& layout) {
    long double x1, y1, x2, y2;
    // The order matters: model.line is read only once HasFiniteLine has passed, and the four ends
    // are set only if ClipLine succeeds.
    if (!HasFiniteLine(model) || !ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        return std::nullopt;
    return QLineF(layout.map(x1, y1), layout.map(x2, y2));
}

QLineF segmentLine(const ChartSegment& segment, const ChartLayout& layout) {
    return {layout.map(segment.x1, segment.y1), layout.map(segment.x2, segment.y2)};
}

// WalkOrder keeps every bar, even one whose height is not finite; that one gets the rectangle of
// height 0, so it still has a place to be ringed.
QRectF barBox(const ChartModel& model, const ChartLayout& layout, int item) {
    const double height = model.bars[item].height;
    return layout.barRect(item, std::isfinite(height) ? height : 0);
}

QRectF pointBox(const ChartModel& model, const ChartLayout& layout, int item) {
    const ChartPoint& point = model.points[item];
    const double r = PointRadius + 0.75;
    return QRectF(layout.map(point.x, point.y) - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

// The width is the whole stroke's, centred on the path, so it reaches half of it to each side.
QPainterPath strokeAround(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath alongLine(const QLineF& line, double width) {
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    return strokeAround(path, width);
}

// The smallest convex polygon holding every point (Andrew's monotone chain).
QPolygonF convexHull(QPolygonF points) {
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    // Twice the signed area of the triangle o, a, b: its sign tells which way the path turns at a,
    // and 0 means the three are in line.
    const auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QPolygonF hull;
    // The first pass builds one chain of the hull from left to right, the second the other on the
    // way back. start keeps the second pass from removing points of the first.
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPointF& p : points) {
            // Testing <= 0 also drops duplicates and points along an edge: for (0,0), (1,0), (2,0)
            // the turn is 0 and the middle one goes.
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0)
                hull.pop_back();
            hull << p;
        }
        // A pass ends on the point the next one begins with, so it is dropped here. The list must
        // not be empty; elementShape passes at least the corners of one label.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

std::vector<QRectF> labelsOf(const ChartLayout& layout, ChartElement element) {
    std::vector<QRectF> boxes;
    for (const ChartLabel& label : layout.labels)
        if (IsLabelOf(label, element)) boxes.push_back(label.box);
    return boxes;
}

// The element's mark as drawn, with its labels.
QPainterPath elementShape(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    QPainterPath shape;
    switch (element.kind) {
        case Kind::Bar: shape.addRect(barBox(model, layout, element.item)); break;
        case Kind::Point: shape.addEllipse(pointBox(model, layout, element.item)); break;
        case Kind::Segment:
            shape = alongLine(segmentLine(model.segments[element.item], layout), SegmentWidth);
            break;
        case Kind::Line:
            // A line wholly out of view leaves the shape empty, and FocusOutline then gives no
            // ring.
            if (const std::optional<QLineF> line = visibleLine(model, layout))
                shape = alongLine(*line, LineWidth);
            return shape;
        case Kind::Reference:
            if (HasFiniteReference(model))
                shape = alongLine(ReferenceLine(layout, model.reference->value), LineWidth);
            return shape;
        case Kind::Summary: shape.addRect(layout.summary); return shape;
    }
    const std::vector<QRectF> labels = labelsOf(layout, element);
    if (labels.empty()) return shape;
    // A bar or a point is ringed with its texts as one box; a segment keeps its
    // slant, and its label is taken in without a narrow bay between them.
    if (element.kind != Kind::Segment) {
        QRectF around = shape.boundingRect();
        for (const QRectF& box : labels) around |= box;
        QPainterPath whole;
        whole.addRect(around);
        return whole;
    }
    // The corners can be added in any order, since convexHull sorts them.
    QPolygonF corners = shape.toFillPolygon();
    for (const QRectF& box : labels)
        corners << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft();
    QPainterPath hull;
    hull.addPolygon(convexHull(corners));
    hull.closeSubpath();
    return hull;
}

// Two elements are one where everything the chart shows of them is equal.
bool same(const ChartModel& a, ChartElement x, const ChartModel& b, ChartElement y) {
    // Kinds must agree before either index is used, as each kind indexes a list of its own.
    if (x.kind != y.kind) return false;
    switch (x.kind) {
        case Kind::Bar: return a.bars[x.item] == b.bars[y.item];
        case Kind::Point: return a.points[x.item] == b.points[y.item];
        case Kind::Segment: return a.segments[x.item] == b.segments[y.item];
        case Kind::Line: return *a.line == *b.line;
        case Kind::Reference: return *a.reference == *b.reference;
        case Kind::Summary: return a.summary == b.summary;
    }
    return false;
}

// The name an element keeps while its values change; a model has one line.
bool sameName(const ChartModel& a, ChartElement x, const ChartModel& b, ChartElement y) {
    if (x.kind != y.kind) return false;
    switch (x.kind) {
        case Kind::Bar: return a.bars[x.item].label == b.bars[y.item].label;
        // Points without a label would all share the empty name and match one another, so they
        // have no name to be kept by.
        case Kind::Point:
            return !a.points[x.item].label.IsEmpty() && a.points[x.item].label == b.points[y.item].label;
        case Kind::Segment: return a.segments[x.item].label == b.segments[y.item].label;
        case Kind::Line:
        case Kind::Reference:
        case Kind::Summary: return true;
    }
    return false;
}

}  // namespace

bool IsLabelOf(const ChartLabel& label, ChartElement element) {
    // The index alone is not enough: bar 2, point 2 and segment 2 share it, so the label's kind
    // decides below.
    if (label.item != element.item) return false;
    switch (element.kind) {
        case Kind::Bar: return label.kind == ChartLabel::Kind::Value || label.kind == ChartLabel::Kind::Name;
        case Kind::Point: return label.kind == ChartLabel::Kind::Point;
        case Kind::Segment: return label.kind == ChartLabel::Kind::Segment;
        case Kind::Line:
        case Kind::Reference:
        case Kind::Summary: return false;
    }
    return false;
}

std::vector<ChartElement> WalkOrder(const ChartModel& model) {
    std::vector<ChartElement> order;
    // With bars, the walk is the bars, then the reference and the summary; points, segments and
    // the line are left out.
    if (!model.bars.empty()) {
        for (std::size_t i = 0; i < model.bars.size(); ++i) order.push_back({Kind::Bar, static_cast<int>(i)});
        if (HasFiniteReference(model)) order.push_back({Kind::Reference, 0});
        if (!model.summary.IsEmpty()) order.push_back({Kind::Summary, 0});
        return order;
    }
    for (std::size_t i = 0; i < model.points.size(); ++i)
        if (IsFinite(model.points[i])) order.push_back({Kind::Point, static_cast<int>(i)});
    // A segment without a label is skipped, as its label is all ElementText has to say of it.
    for (std::size_t i = 0; i < model.segments.size(); ++i)
        if (IsFinite(model.segments[i]) && !model.segments[i].label.IsEmpty())
            order.push_back({Kind::Segment, static_cast<int>(i)});
    if (HasFiniteLine(model)) order.push_back({Kind::Line, 0});
    // Here a summary alone makes no walk: with nothing else to reach, the order stays empty.
    if (!model.summary.IsEmpty() && !order.empty()) order.push_back({Kind::Summary, 0});
    return order;
}

QString ElementText(const ChartModel& model, ChartElement element) {
    switch (element.kind) {
        case Kind::Bar: return ToQString(TipOf(model.bars[element.item]));
        case Kind::Point: return ToQString(TipOf(model.points[element.item]));
        case Kind::Segment: return ToQString(model.segments[element.item].label);
        case Kind::Line:
            return model.line->label.IsEmpty() ? QStringLiteral("Recta") : ToQString(model.line->label);
        case Kind::Reference: return ToQString(model.reference->label);
        case Kind::Summary: return ToQString(model.summary);
    }
    return {};
}

// Places count from 0 and are read from 1: place 2 of 5 is "3 de 5".
QString PlaceText(int place, int count) { return QStringLiteral("%1 de %2").arg(place + 1).arg(count); }

QRectF ElementBox(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    return elementShape(model, layout, element).boundingRect();
}

QPainterPath FocusOutline(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    const QPainterPath shape = elementShape(model, layout, element);
    if (shape.isEmpty()) return shape;
    // The stroke reaches RingDistance to either side of the shape's edge. Uniting it with the
    // shape covers the inner half, so what remains is the outline that far outside the mark.
    return shape.united(strokeAround(shape, 2 * RingDistance)).simplified();
}

// The walk stops at its ends instead of wrapping: Next from place 4 of 5 stays at 4. Where no
// place is reached yet, any step but Last starts at the first element. An empty walk has no place.
int Stepped(int place, int count, WalkStep step) {
    if (count <= 0) return NoPlace;
    if (step == WalkStep::Last) return count - 1;
    if (place == NoPlace || step == WalkStep::First) return 0;
    const int next = place + (step == WalkStep::Next ? 1 : -1);
    return std::clamp(next, 0, count - 1);
}

// Finds where the element at place in the old walk stands in the new one. With bars A, B, C and
// place 1, if X is put in front and B's height changes, no bar equals the old B, but its name is
// found at place 2. If B is gone altogether, place 1 is kept, or the last place of a shorter walk.
int KeptPlace(const ChartModel& before, int place, const ChartModel& after) {
    const std::vector<ChartElement> was = WalkOrder(before), now = WalkOrder(after);
    if (now.empty()) return NoPlace;
    if (place < 0 || place >= static_cast<int>(was.size())) return NoPlace;
    const ChartElement element = was[place];
    // The whole walk is searched for an equal element before names are tried, so one that moved
    // unchanged wins over a nearer one that only shares its name. Among several matches the
    // nearest to the old place wins; on a tie the earlier one, so from place 3, matches at 2 and 4
    // give 2.
    for (const auto& matches : {same, sameName}) {
        int found = NoPlace;
        for (int i = 0; i < static_cast<int>(now.size()); ++i)
            if (matches(before, element, after, now[i]) &&
                (found == NoPlace || std::abs(i - place) < std::abs(found - place)))
                found = i;
        if (found != NoPlace) return found;
    }
    return std::min(place, static_cast<int>(now.size()) - 1);
}
