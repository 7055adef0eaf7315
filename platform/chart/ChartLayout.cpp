#include "chart/ChartLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "text/Conversions.h"

using namespace ChartMetrics;

namespace {

QString text(const AnsiString& value) { return QString::fromStdString(value.str()); }

bool isFinite(double value) { return std::isfinite(value); }
bool isFinite(const ChartPoint& p) { return isFinite(p.x) && isFinite(p.y); }
bool isFinite(const ChartSegment& s) {
    return isFinite(s.x1) && isFinite(s.y1) && isFinite(s.x2) && isFinite(s.y2);
}
bool hasLine(const ChartModel& model) {
    return model.line && isFinite(model.line->m) && isFinite(model.line->b);
}

// Logical pixels far outside any window, so that QPainter never meets a
// coordinate it cannot rasterise.
double clampedPixel(long double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<double>(std::clamp(value, -1e6L, 1e6L));
}

// Whole logical pixels, so that the frame falls on device pixels.
QRectF wholePixels(const QRectF& rect) {
    return QRectF(QPointF(std::ceil(rect.left()), std::ceil(rect.top())),
                  QPointF(std::max(std::ceil(rect.left()), std::floor(rect.right())),
                          std::max(std::ceil(rect.top()), std::floor(rect.bottom()))));
}

struct Extent {
    long double lo = 0, hi = 0;
    bool any = false;
    void add(double value) {
        if (!isFinite(value)) return;
        if (!any) lo = hi = value;
        lo = std::min<long double>(lo, value);
        hi = std::max<long double>(hi, value);
        any = true;
    }
};

// An axis's tick texts: FloatToStr each, unless one of them takes the
// exponent form (below 0.00001 or from 1E15); then all do.
std::vector<ChartTick> ticksOf(const ChartAxis& axis) {
    std::vector<ChartTick> ticks;
    bool exponent = false;
    for (const long double value : axis.ticks) {
        ticks.push_back({value, text(FloatToStr(value)), 0, false, {}});
        exponent = exponent || ticks.back().text.contains('E');
    }
    if (exponent)
        for (ChartTick& tick : ticks) tick.text = text(FloatToStrScientific(tick.value));
    return ticks;
}

double widestText(const std::vector<ChartTick>& ticks, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const ChartTick& tick : ticks) widest = std::max(widest, metrics.horizontalAdvance(tick.text));
    return widest;
}

// Where the row of texts under the plot begins: below the tick marks, and
// low enough that it meets no label of the vertical axis's lowest tick.
double rowBelow(const QRectF& plot, double textHeight) {
    return plot.bottom() + std::max(TickLength + Gap, textHeight / 2 + 1);
}
double rowBelowHeight(double textHeight) {
    return std::max(TickLength + Gap, textHeight / 2 + 1) + textHeight;
}

// Every tick is marked; labels only as often as they fit without touching.
void labelTicks(std::vector<ChartTick>& ticks, bool horizontal, const ChartLayout& layout,
                const QFontMetricsF& metrics) {
    const double height = metrics.height();
    for (ChartTick& tick : ticks) tick.at = horizontal ? layout.mapX(tick.value) : layout.mapY(tick.value);
    if (ticks.empty()) return;
    const double needed = horizontal ? widestText(ticks, metrics) + metrics.averageCharWidth() : height;
    const double spacing = ticks.size() > 1 ? std::abs(ticks[1].at - ticks[0].at) : needed;
    int every = 1;
    if (spacing > 0 && spacing < needed) every = static_cast<int>(std::ceil(needed / spacing));
    if (spacing <= 0) every = static_cast<int>(ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        ChartTick& tick = ticks[i];
        tick.labelled = i % every == 0;
        const double width = metrics.horizontalAdvance(tick.text) + 2;
        if (horizontal)
            tick.box = QRectF(tick.at - width / 2, rowBelow(layout.plot, height), width, height);
        else
            tick.box =
                QRectF(layout.plot.left() - TickLength - Gap - width, tick.at - height / 2, width, height);
    }
}

// What labels must keep clear of: other labels, points and bars (boxes), and
// segments and the line (strokes, with their width).
struct Obstacles {
    struct Stroke {
        QPointF a, b;
        double halfWidth;
    };
    std::vector<QRectF> boxes;
    std::vector<Stroke> strokes;

    static bool strokeHits(const Stroke& stroke, const QRectF& box) {
        // Liang-Barsky: the part of the stroke's middle line inside the box
        // grown by half the stroke's width.
        const QRectF r =
            box.adjusted(-stroke.halfWidth, -stroke.halfWidth, stroke.halfWidth, stroke.halfWidth);
        const double dx = stroke.b.x() - stroke.a.x(), dy = stroke.b.y() - stroke.a.y();
        const double p[] = {-dx, dx, -dy, dy};
        const double q[] = {stroke.a.x() - r.left(), r.right() - stroke.a.x(), stroke.a.y() - r.top(),
                            r.bottom() - stroke.a.y()};
        double t0 = 0, t1 = 1;
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1) return false;
        }
        return true;
    }
    bool hit(const QRectF& box) const {
        for (const QRectF& other : boxes)
            if (other.intersects(box)) return true;
        for (const Stroke& stroke : strokes)
            if (strokeHits(stroke, box)) return true;
        return false;
    }
};

QRectF textBox(const QString& label, const QFontMetricsF& metrics) {
    return QRectF(0, 0, metrics.horizontalAdvance(label) + 4, metrics.height());
}

// A point's mark with the ring of background around it.
QRectF pointBox(QPointF centre) {
    const double r = PointRadius + 2;
    return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

// A point's label: beside it, on the first side (upper right first) where it
// covers nothing and stays in the plot, nearest first.
bool placeNearPoint(QRectF& box, QPointF p, const QRectF& inside, const Obstacles& obstacles) {
    // Clear of the point's own mark and ring by a pixel, then further out.
    for (const double d : {PointRadius + 3, PointRadius + 7, PointRadius + 13, PointRadius + 21}) {
        const double w = box.width(), h = box.height();
        const QRectF candidates[] = {
            {p.x() + d, p.y() - d - h, w, h},  // upper right
            {p.x() + d, p.y() + d, w, h},      // lower right
            {p.x() - d - w, p.y() - d - h, w, h}, {p.x() - d - w, p.y() + d, w, h},
            {p.x() - w / 2, p.y() - d - h, w, h},  // above
            {p.x() - w / 2, p.y() + d, w, h},      // below
            {p.x() + d, p.y() - h / 2, w, h},      // right
            {p.x() - d - w, p.y() - h / 2, w, h},  // left
        };
        for (const QRectF& candidate : candidates) {
            if (inside.contains(candidate) && !obstacles.hit(candidate)) {
                box = candidate;
                return true;
            }
        }
    }
    return false;
}

// A segment's label: beside its middle, on either side, or further along it.
bool placeBesideSegment(QRectF& box, QPointF a, QPointF b, const QRectF& inside, const Obstacles& obstacles) {
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF normal = length > 0 ? QPointF(-along.y() / length, along.x() / length) : QPointF(0, -1);
    const double w = box.width(), h = box.height();
    // How far the box reaches from its centre towards the normal.
    const double reach = std::abs(normal.x()) * w / 2 + std::abs(normal.y()) * h / 2;
    for (const double d : {4.0, 10.0, 18.0})
        for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8})
            for (const double side : {-1.0, 1.0}) {
                const QPointF centre = a + along * t + normal * side * (d + reach);
                const QRectF candidate(centre.x() - w / 2, centre.y() - h / 2, w, h);
                if (inside.contains(candidate) && !obstacles.hit(candidate)) {
                    box = candidate;
                    return true;
                }
            }
    return false;
}

QFont titleFontOf(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// ---- bars ----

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
ChartAxis valueAxis(const BarValues& values, double length, double roomLow, double roomHigh) {
    const double usable = std::max(length - roomLow - roomHigh, length / 2);
    const long double perPixel = (values.hi - values.lo) / std::max(usable, 1.0);
    return AxisForView(values.lo - roomLow * perPixel, values.hi + roomHigh * perPixel);
}

// The widest value label of the bars on one side of 0.
double widestValue(const ChartModel& model, bool negative, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const ChartBar& bar : model.bars)
        if (isFinite(bar.height) && (bar.height < 0) == negative)
            widest = std::max(widest, textBox(ValueText(bar.height), metrics).width());
    return widest;
}

void layOutBarsUp(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height();
    const BarValues values = barValues(model);
    const double room = h + 2 * Gap;
    const double roomHigh = values.positive || !values.negative ? room : 0,
                 roomLow = values.negative ? room : 0;
    layout.y = AxisForView(values.lo, values.hi);
    for (int pass = 0; pass < 2; ++pass) {
        layout.yTicks = ticksOf(layout.y);
        const double left = Pad + widestText(layout.yTicks, metrics) + TickLength + Gap;
        layout.plot =
            wholePixels(QRectF(QPointF(bounds.left() + left, top + h / 2),
                               QPointF(bounds.right() - Pad, bounds.bottom() - Pad - rowBelowHeight(h))));
        layout.y = valueAxis(values, layout.plot.height(), roomLow, roomHigh);
    }
    layout.yTicks = ticksOf(layout.y);
    layout.barSlot = layout.plot.width() / static_cast<double>(model.bars.size());
    labelTicks(layout.yTicks, false, layout, metrics);

    Obstacles obstacles;
    for (std::size_t i = 0; i < model.bars.size(); ++i)
        if (isFinite(model.bars[i].height))
            obstacles.boxes.push_back(layout.barRect(static_cast<int>(i), model.bars[i].height));
    // The value over each bar (under it when negative), where it is clear of
    // the other bars and values.
    const QRectF inside = layout.plot;
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        if (!isFinite(height)) continue;
        const QString value = ValueText(height);
        const QRectF bar = layout.barRect(static_cast<int>(i), height);
        QRectF box = textBox(value, metrics);
        box.moveCenter(QPointF(bar.center().x(), 0));
        if (height >= 0)
            box.moveBottom(bar.top() - Gap);
        else
            box.moveTop(bar.bottom() + Gap);
        if (box.left() < inside.left()) box.moveLeft(inside.left());
        if (box.right() > inside.right()) box.moveRight(inside.right());
        if (!inside.contains(box) || obstacles.hit(box)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Value, static_cast<int>(i), value, box});
    }

    // The names under the bars, each whole, centred under its bar; those that
    // would touch the one before are left to the tooltip.
    Obstacles names;
    for (const ChartTick& tick : layout.yTicks)
        if (tick.labelled) names.boxes.push_back(tick.box);
    const double rowTop = rowBelow(layout.plot, h);
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const QString name =
            metrics.elidedText(text(model.bars[i].label), Qt::ElideMiddle, bounds.width() - 2);
        if (name.isEmpty()) continue;
        QRectF box = textBox(name, metrics);
        box.moveCenter(QPointF(layout.barCentre(static_cast<int>(i)), 0));
        box.moveTop(rowTop);
        if (box.left() < bounds.left() + 1) box.moveLeft(bounds.left() + 1);
        if (box.right() > bounds.right() - 1) box.moveRight(bounds.right() - 1);
        if (names.hit(box.adjusted(-2, 0, 2, 0))) continue;
        names.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Name, static_cast<int>(i), name, box});
    }
}

void layOutBarsAcross(ChartLayout& layout, const ChartModel& model, double top,
                      const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height();
    const BarValues values = barValues(model);
    // The names' column: as wide as the widest name, up to two fifths of the
    // chart; a longer name keeps its beginning and its end.
    double widestName = 0;
    for (const ChartBar& bar : model.bars)
        widestName = std::max(widestName, textBox(text(bar.label), metrics).width());
    const double nameColumn = std::min(widestName, std::max(60.0, bounds.width() * 0.4));
    const double roomHigh =
        values.positive || !values.negative ? widestValue(model, false, metrics) + 2 * Gap : 0;
    const double roomLow = values.negative ? widestValue(model, true, metrics) + 2 * Gap : 0;
    layout.x = AxisForView(values.lo, values.hi);
    for (int pass = 0; pass < 2; ++pass) {
        layout.xTicks = ticksOf(layout.x);
        const double halfTick = widestText(layout.xTicks, metrics) / 2 + 1;
        const double left = std::max(Pad + nameColumn + 2 * Gap, Pad + halfTick);
        layout.plot = wholePixels(
            QRectF(QPointF(bounds.left() + left, top + 1),
                   QPointF(bounds.right() - Pad - halfTick, bounds.bottom() - Pad - rowBelowHeight(h))));
        layout.x = valueAxis(values, layout.plot.width(), roomLow, roomHigh);
    }
    layout.xTicks = ticksOf(layout.x);
    layout.barSlot = layout.plot.height() / static_cast<double>(model.bars.size());
    labelTicks(layout.xTicks, true, layout, metrics);

    Obstacles obstacles;
    for (const ChartTick& tick : layout.xTicks)
        if (tick.labelled) obstacles.boxes.push_back(tick.box);
    for (std::size_t i = 0; i < model.bars.size(); ++i)
        if (isFinite(model.bars[i].height))
            obstacles.boxes.push_back(layout.barRect(static_cast<int>(i), model.bars[i].height));
    // The value after the end of each bar (before it when negative).
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        if (!isFinite(height)) continue;
        const QString value = ValueText(height);
        const QRectF bar = layout.barRect(static_cast<int>(i), height);
        QRectF box = textBox(value, metrics);
        box.moveCenter(QPointF(0, bar.center().y()));
        if (height >= 0)
            box.moveLeft(bar.right() + Gap);
        else
            box.moveRight(bar.left() - Gap);
        if (!layout.plot.contains(box) || obstacles.hit(box)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Value, static_cast<int>(i), value, box});
    }
    // The names before the bars, right-aligned against the plot.
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const QString name = metrics.elidedText(text(model.bars[i].label), Qt::ElideMiddle, nameColumn - 4);
        if (name.isEmpty()) continue;
        QRectF box = textBox(name, metrics);
        box.moveCenter(QPointF(0, layout.barCentre(static_cast<int>(i))));
        box.moveRight(layout.plot.left() - Gap);
        if (obstacles.hit(box)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Name, static_cast<int>(i), name, box});
    }
}

// ---- the plane ----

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

void layOutPlane(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height();
    Extent xs, ys;
    for (const ChartPoint& point : model.points)
        if (isFinite(point)) xs.add(point.x), ys.add(point.y);
    for (const ChartSegment& segment : model.segments)
        if (isFinite(segment)) xs.add(segment.x1), xs.add(segment.x2), ys.add(segment.y1), ys.add(segment.y2);
    const ChartAxis dataX = AxisForData(xs.lo, xs.hi);
    // A line alone is shown over the default x view.
    if (!ys.any && hasLine(model)) {
        ys.add(static_cast<double>(model.line->m * dataX.lo + model.line->b));
        ys.add(static_cast<double>(model.line->m * dataX.hi + model.line->b));
    }
    const ChartAxis dataY = AxisForData(ys.lo, ys.hi);

    // The tick labels set the margins, and an equal scale may change the
    // labels: until the plot stays as it is.
    layout.x = dataX;
    layout.y = dataY;
    QRectF previous;
    for (int pass = 0; pass < 4; ++pass) {
        layout.xTicks = ticksOf(layout.x);
        layout.yTicks = ticksOf(layout.y);
        const double halfTick = widestText(layout.xTicks, metrics) / 2 + 1;
        const double left =
            std::max(Pad + widestText(layout.yTicks, metrics) + TickLength + Gap, Pad + halfTick);
        layout.plot = wholePixels(
            QRectF(QPointF(bounds.left() + left, top + h / 2),
                   QPointF(bounds.right() - Pad - halfTick, bounds.bottom() - Pad - rowBelowHeight(h))));
        if (!model.equalScale || (pass > 0 && layout.plot == previous)) break;
        previous = layout.plot;
        equaliseScale(layout, dataX, dataY);
        layout.xTicks = ticksOf(layout.x);
        layout.yTicks = ticksOf(layout.y);
    }
    labelTicks(layout.xTicks, true, layout, metrics);
    labelTicks(layout.yTicks, false, layout, metrics);

    Obstacles obstacles;
    for (const ChartPoint& point : model.points)
        if (isFinite(point)) obstacles.boxes.push_back(pointBox(layout.map(point.x, point.y)));
    for (const ChartSegment& segment : model.segments)
        if (isFinite(segment))
            obstacles.strokes.push_back({layout.map(segment.x1, segment.y1),
                                         layout.map(segment.x2, segment.y2),
                                         (segment.arrow ? ArrowHalfWidth : SegmentWidth / 2) + 1});
    long double x1, y1, x2, y2;
    if (hasLine(model) && ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        obstacles.strokes.push_back({layout.map(x1, y1), layout.map(x2, y2), LineWidth / 2 + 1});

    const QRectF inside = layout.plot.adjusted(1, 1, -1, -1);
    // Points drawn on one spot share one label: "P1, P2".
    std::vector<bool> named(model.points.size(), false);
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        const ChartPoint& point = model.points[i];
        if (named[i] || point.label.IsEmpty() || !isFinite(point)) continue;
        const QPointF at = layout.map(point.x, point.y);
        QString label = text(point.label);
        for (std::size_t j = i + 1; j < model.points.size(); ++j) {
            const ChartPoint& other = model.points[j];
            if (named[j] || other.label.IsEmpty() || !isFinite(other)) continue;
            const QPointF d = layout.map(other.x, other.y) - at;
            if (std::hypot(d.x(), d.y()) >= 1) continue;
            label += ", " + text(other.label);
            named[j] = true;
        }
        QRectF box = textBox(label, metrics);
        if (!placeNearPoint(box, layout.map(point.x, point.y), inside, obstacles)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Point, static_cast<int>(i), label, box});
    }
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        const ChartSegment& segment = model.segments[i];
        if (segment.label.IsEmpty() || !isFinite(segment)) continue;
        const QString label = text(segment.label);
        QRectF box = textBox(label, metrics);
        const QPointF a = layout.map(segment.x1, segment.y1), b = layout.map(segment.x2, segment.y2);
        if (!placeBesideSegment(box, a, b, inside, obstacles)) continue;
        obstacles.boxes.push_back(box);
        layout.labels.push_back({ChartLabel::Kind::Segment, static_cast<int>(i), label, box});
    }
}

QString barTip(const ChartBar& bar) {
    if (!bar.tip.IsEmpty()) return text(bar.tip);
    return text(bar.label + ": " + FloatToStr(bar.height));
}

QString pointTip(const ChartPoint& point) {
    if (!point.tip.IsEmpty()) return text(point.tip);
    const AnsiString values = "(" + FloatToStr(point.x) + "; " + FloatToStr(point.y) + ")";
    return text(point.label.IsEmpty() ? values : point.label + " " + values);
}

}  // namespace

double ChartLayout::mapX(long double value) const {
    return clampedPixel(plot.left() + (value - x.lo) / (x.hi - x.lo) * plot.width());
}

double ChartLayout::mapY(long double value) const {
    return clampedPixel(plot.bottom() - (value - y.lo) / (y.hi - y.lo) * plot.height());
}

double ChartLayout::barCentre(int index) const {
    return (barsAcross ? plot.top() : plot.left()) + barSlot * (index + 0.5);
}

QRectF ChartLayout::barRect(int index, double height) const {
    const double thickness = std::max(1.0, barSlot * 0.7), centre = barCentre(index);
    if (barsAcross) {
        const double base = mapX(0), end = mapX(height);
        return QRectF(std::min(base, end), centre - thickness / 2, std::max(std::abs(end - base), 1.0),
                      thickness);
    }
    const double base = mapY(0), end = mapY(height);
    return QRectF(centre - thickness / 2, std::min(base, end), thickness,
                  std::max(std::abs(end - base), 1.0));
}

QString ValueText(double value) {
    if (std::isfinite(value) && static_cast<double>(static_cast<float>(value)) == value)
        return text(ShortestFloatToStr(static_cast<float>(value)));
    return text(ShortestFloatToStr(value));
}

bool ClipLine(long double m, long double b, const ChartAxis& x, const ChartAxis& y, long double& x1,
              long double& y1, long double& x2, long double& y2) {
    if (!std::isfinite(m) || !std::isfinite(b)) return false;
    long double from = x.lo, to = x.hi;
    if (m == 0) {
        if (b < y.lo || b > y.hi) return false;
    } else {
        // Where the line crosses the bottom and the top of the view.
        long double atLo = (y.lo - b) / m, atHi = (y.hi - b) / m;
        if (atLo > atHi) std::swap(atLo, atHi);
        from = std::max(from, atLo);
        to = std::min(to, atHi);
        if (!(from <= to)) return false;
    }
    x1 = from;
    x2 = to;
    y1 = std::clamp(m * from + b, y.lo, y.hi);
    y2 = std::clamp(m * to + b, y.lo, y.hi);
    return true;
}

QFont ChartTitleFont(const QFont& font) { return titleFontOf(font); }

ChartLayout LayOutChart(const ChartModel& model, const QRectF& bounds, const QFont& font) {
    ChartLayout layout;
    layout.bounds = bounds;
    const QFontMetricsF metrics(font);
    const double h = metrics.height();
    const double titleHeight = model.title.IsEmpty() ? 0 : QFontMetricsF(titleFontOf(font)).height();
    layout.titleArea =
        QRectF(bounds.left() + Pad, bounds.top() + Pad, std::max(0.0, bounds.width() - 2 * Pad), titleHeight);
    double top = bounds.top() + Pad + (titleHeight > 0 ? titleHeight + Gap : 0);

    layout.empty = !HasData(model);
    if (layout.empty) {
        layout.plot = wholePixels(
            QRectF(QPointF(bounds.left() + Pad, top), QPointF(bounds.right() - Pad, bounds.bottom() - Pad)));
        return layout;
    }
    // The legend has its own row, so it covers no data.
    const bool legend = hasLine(model) && !model.line->label.IsEmpty();
    if (legend) top += h + 2 + Gap;

    layout.bars = !model.bars.empty();
    layout.barsAcross = layout.bars && model.barsAcross;
    if (layout.barsAcross)
        layOutBarsAcross(layout, model, top, metrics);
    else if (layout.bars)
        layOutBarsUp(layout, model, top, metrics);
    else
        layOutPlane(layout, model, top, metrics);

    if (legend) {
        // Over the plot's left edge, or further left where the equation needs it.
        const QString equation = text(model.line->label);
        const double width = LegendSample + 2 * Gap + 2 + metrics.horizontalAdvance(equation);
        const double left =
            std::max(bounds.left() + Pad, std::min(layout.plot.left(), bounds.right() - Pad - width));
        const double room = std::max(0.0, bounds.right() - Pad - left - LegendSample - 2 * Gap - 2);
        layout.legendText = metrics.elidedText(equation, Qt::ElideRight, room);
        layout.legend =
            QRectF(left, top - h - 2 - Gap,
                   LegendSample + 2 * Gap + 2 + metrics.horizontalAdvance(layout.legendText), h + 2);
    }
    return layout;
}

QString ChartToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    if (layout.empty) return {};
    if (layout.bars) {
        // A bar's whole slot, from its name to the far side of the plot.
        for (std::size_t i = 0; i < model.bars.size(); ++i) {
            const double from = layout.barCentre(static_cast<int>(i)) - layout.barSlot / 2;
            const QRectF slot = layout.barsAcross
                                    ? QRectF(layout.bounds.left(), from,
                                             layout.plot.right() - layout.bounds.left(), layout.barSlot)
                                    : QRectF(from, layout.plot.top(), layout.barSlot,
                                             layout.bounds.bottom() - layout.plot.top());
            if (slot.contains(at)) return barTip(model.bars[i]);
        }
        return {};
    }
    // The points under the mouse (several where they coincide), or the point
    // whose label it is on.
    const ChartPoint* nearest = nullptr;
    double nearestDistance = PointRadius + 4;
    for (const ChartPoint& point : model.points) {
        if (!isFinite(point)) continue;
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
        if (!isFinite(point)) continue;
        const QPointF d = layout.map(point.x, point.y) - there;
        if (std::hypot(d.x(), d.y()) < 1) tips << pointTip(point);
    }
    return tips.join('\n');
}
