#include "chart/ChartTipPlacement.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/ChartWalk.h"

using namespace ChartMetrics;

namespace {

using Kind = ChartElement::Kind;

// The ring's reach beyond the outline it follows (its pen and the bands of
// background on either side), and a blank between it and the tooltip.
constexpr double RingReach = 4;
constexpr double Blank = 3;
// How many steps a tooltip slides along a side, each way, before it rather covers a mark.
constexpr int MaxSlides = 4;

std::optional<QLineF> strokeOf(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    if (element.kind == Kind::Segment) {
        const ChartSegment& s = model.segments[element.item];
        return QLineF(layout.map(s.x1, s.y1), layout.map(s.x2, s.y2));
    }
    long double x1, y1, x2, y2;
    if (element.kind != Kind::Line || !HasFiniteLine(model) ||
        !ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        return std::nullopt;
    return QLineF(layout.map(x1, y1), layout.map(x2, y2));
}

// The places tried, in the order preferred.
std::vector<QRectF> candidates(QSizeF tip, const QRectF& around, const std::optional<QLineF>& stroke) {
    std::vector<QRectF> found;
    const double w = tip.width(), h = tip.height();
    if (stroke && stroke->length() >= 1) {
        // Along either side of the line, a corner of the tooltip nearest it.
        const QPointF unit = (stroke->p2() - stroke->p1()) / stroke->length();
        for (double distance : {RingReach + SegmentWidth + Blank, 3 * (RingReach + SegmentWidth)})
            for (double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9})
                for (double side : {-1.0, 1.0}) {
                    const QPointF normal(-unit.y() * side, unit.x() * side);
                    const QPointF corner = stroke->pointAt(t) + normal * distance;
                    const double left = normal.x() >= 0 ? corner.x() : corner.x() - w;
                    const double top = normal.y() >= 0 ? corner.y() : corner.y() - h;
                    found.emplace_back(left, top, w, h);
                }
    }
    // Beside the box round the element and its ring: level with its middle
    // first, then slid along each side a little further at each turn, the
    // nearest places first, never far from it.
    const QRectF box = around.adjusted(-Blank, -Blank, Blank, Blank);
    const double stepY = std::max(4.0, h / 2), stepX = std::max(4.0, w / 4);
    const double middleY = box.center().y() - h / 2, middleX = box.center().x() - w / 2;
    for (int k = 0; k <= 2 * MaxSlides; ++k) {
        const int slid = (k % 2 ? 1 : -1) * ((k + 1) / 2);  // 0, 1, -1, 2, -2...
        const double top = middleY + slid * stepY, left = middleX + slid * stepX;
        found.emplace_back(box.right(), top, w, h);
        found.emplace_back(box.left() - w, top, w, h);
        found.emplace_back(left, box.bottom(), w, h);
        found.emplace_back(left, box.top() - h, w, h);
    }
    return found;
}

template <class Shape>
int hits(const QRectF& place, const std::vector<Shape>& shapes) {
    return static_cast<int>(std::count_if(shapes.begin(), shapes.end(),
                                          [&](const Shape& shape) { return shape.intersects(place); }));
}

QRectF within(QRectF place, const QRectF& area) {
    place.moveLeft(
        std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width())));
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height())));
    return place;
}

}  // namespace

TipSurroundings SurroundingsOf(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    TipSurroundings around;
    QPainterPathStroker stroker;
    stroker.setWidth(2 * RingReach);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outline = FocusOutline(model, layout, element);
    around.element = outline.united(stroker.createStroke(outline)).simplified();
    for (const ChartLabel& label : layout.labels)
        if (!IsLabelOf(label, element)) around.texts.push_back(label.box);
    for (const std::vector<ChartTick>* ticks : {&layout.xTicks, &layout.yTicks})
        for (const ChartTick& tick : *ticks)
            if (tick.labelled) around.texts.push_back(tick.box);
    // The tick marks stand outside the frame, beside their labels.
    for (const ChartTick& tick : layout.xTicks)
        around.texts.emplace_back(tick.at - 1, layout.plot.bottom(), 2, TickLength + 1);
    for (const ChartTick& tick : layout.yTicks)
        around.texts.emplace_back(layout.plot.left() - TickLength - 1, tick.at - 1, TickLength + 1, 2);
    if (!layout.legend.isEmpty() && element.kind != Kind::Line) around.texts.push_back(layout.legend);
    if (!layout.titleArea.isEmpty()) around.texts.push_back(layout.titleArea);
    for (const ChartElement& other : WalkOrder(model)) {
        if (other == element || other.kind == Kind::Line || other.kind == Kind::Segment) continue;
        QPainterPath box;
        box.addRect(ElementBox(model, layout, other));
        around.marks.push_back(box);
    }
    // Every stroke, the element's own arrow among them: covered last.
    stroker.setWidth(SegmentWidth + 2);
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        const ChartSegment& segment = model.segments[i];
        if (!IsFinite(segment) || element == ChartElement{Kind::Segment, static_cast<int>(i)}) continue;
        QPainterPath line(layout.map(segment.x1, segment.y1));
        line.lineTo(layout.map(segment.x2, segment.y2));
        around.marks.push_back(stroker.createStroke(line));
    }
    if (element.kind != Kind::Line)
        if (const std::optional<QLineF> line = strokeOf(model, layout, ChartElement{Kind::Line, 0})) {
            QPainterPath path(line->p1());
            path.lineTo(line->p2());
            around.marks.push_back(stroker.createStroke(path));
        }
    return around;
}

QRectF PlaceTip(QSizeF tip, const ChartModel& model, const ChartLayout& layout, ChartElement element,
                const QRectF& area, const std::vector<QRectF>& owners, const QRectF& beside) {
    TipSurroundings around = SurroundingsOf(model, layout, element);
    around.texts.insert(around.texts.end(), owners.begin(), owners.end());
    if (!beside.isEmpty()) {
        around.element.setFillRule(Qt::WindingFill);
        around.element.addRect(beside);
    }
    const std::vector<QRectF> places =
        beside.isEmpty() ? candidates(tip, around.element.boundingRect(), strokeOf(model, layout, element))
                         : candidates(tip, beside, std::nullopt);
    // The places beside it as they are; where the screen's edge cuts them
    // all, each moved onto the screen.
    for (const bool moved : {false, true}) {
        std::optional<QRectF> best;
        std::pair<int, int> fewest;
        for (QRectF place : places) {
            if (moved) place = within(place, area);
            if (!area.contains(place) || around.element.intersects(place)) continue;
            const std::pair<int, int> met{hits(place, around.texts), hits(place, around.marks)};
            if (!best || met < fewest) best = place, fewest = met;
            if (met == std::pair<int, int>{0, 0}) break;
        }
        if (best) return *best;
    }
    // No room beside it on the screen: as near as the area lets it be.
    return within(places.empty() ? QRectF(QPointF(), tip) : places.front(), area);
}
