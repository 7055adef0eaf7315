#include "chart/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "text/Conversions.h"

namespace {

constexpr double Pad = 8;
constexpr double TickLength = 4;
constexpr double Gap = 3;
constexpr double PointRadius = 3.5;

QString text(const AnsiString& value) { return QString::fromStdString(value.str()); }
QString number(long double value) { return text(FloatToStr(value)); }

bool isFinite(double value) { return std::isfinite(value); }

// Logical pixels far outside any window, so that QPainter never meets a
// coordinate it cannot rasterise.
double clampedPixel(long double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<double>(std::clamp(value, -1e6L, 1e6L));
}

// A 1-pixel line along an axis, put on a whole device pixel so it is sharp at
// any scale factor: on a pixel's middle when it is an odd number of pixels wide.
double snapped(double at, qreal scale) {
    const bool odd = std::max(1L, std::lround(scale)) % 2 == 1;
    return odd ? (std::floor(at * scale) + 0.5) / scale : std::round(at * scale) / scale;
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

std::vector<ChartTick> ticksOf(const ChartAxis& axis) {
    std::vector<ChartTick> ticks;
    for (const long double value : axis.ticks) ticks.push_back({value, number(value), 0, false});
    return ticks;
}

double widestText(const std::vector<ChartTick>& ticks, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const ChartTick& tick : ticks) widest = std::max(widest, metrics.horizontalAdvance(tick.text));
    return widest;
}

// Every tick is marked; labels only as often as they fit without touching.
void placeTicks(std::vector<ChartTick>& ticks, bool horizontal, const ChartLayout& layout, double needed) {
    for (ChartTick& tick : ticks) tick.at = horizontal ? layout.mapX(tick.value) : layout.mapY(tick.value);
    if (ticks.empty()) return;
    const double spacing = ticks.size() > 1 ? std::abs(ticks[1].at - ticks[0].at) : needed;
    int every = 1;
    if (spacing > 0 && spacing < needed) every = static_cast<int>(std::ceil(needed / spacing));
    if (spacing <= 0) every = static_cast<int>(ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i].labelled = i % every == 0;
}

QFont titleFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The plot rectangle for these axes: room for the title, the tick labels and,
// in a bar chart, the names under the bars.
QRectF plotFor(const ChartModel& model, const QRectF& bounds, const QFont& font, const ChartLayout& layout) {
    const QFontMetricsF metrics(font);
    const double titleHeight = model.title.IsEmpty() ? 0 : QFontMetricsF(titleFont(font)).height() + Gap;
    const double left = Pad + widestText(layout.yTicks, metrics) + TickLength + Gap;
    const double lastLabel =
        layout.xTicks.empty() ? 0 : metrics.horizontalAdvance(layout.xTicks.back().text) / 2;
    const double right = Pad + std::max(0.0, lastLabel - Pad);
    const double top = Pad + titleHeight + metrics.height() / 2;
    const double bottom = Pad + TickLength + Gap + metrics.height();
    // Whole logical pixels, so that the frame falls on device pixels.
    const QRectF plot = bounds.adjusted(left, top, -right, -bottom);
    return QRectF(QPointF(std::ceil(plot.left()), std::ceil(plot.top())),
                  QPointF(std::floor(plot.right()), std::floor(plot.bottom())));
}

// Widens one axis of the data's view about its middle so that a unit has the
// same length on both.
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

void fillTextBox(QPainter& painter, const QRectF& box, const ChartColours& colours, const QString& label) {
    painter.fillRect(box.adjusted(-1, 0, 1, 0), colours.background);
    painter.setPen(colours.ink);
    painter.drawText(box, Qt::AlignCenter, label);
}

// A label beside an anchor, on a background patch so it reads over lines;
// moved to the other side when it would leave the plot.
void drawLabel(QPainter& painter, const QRectF& plot, QPointF anchor, const QString& label,
               const ChartColours& colours) {
    if (label.isEmpty()) return;
    const QFontMetricsF metrics(painter.font());
    QRectF box(0, 0, metrics.horizontalAdvance(label) + 2, metrics.height());
    box.moveBottomLeft(anchor + QPointF(PointRadius + 2, -PointRadius));
    if (box.right() > plot.right()) box.moveRight(anchor.x() - PointRadius - 2);
    if (box.top() < plot.top()) box.moveTop(anchor.y() + PointRadius);
    fillTextBox(painter, box, colours, label);
}

void drawArrowhead(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length < 1) return;
    const QPointF unit = along / length, across(-unit.y(), unit.x());
    const double headLength = std::min(9.0, length), halfWidth = 4;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - unit * headLength + across * halfWidth);
    head.lineTo(to - unit * headLength - across * halfWidth);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

void drawBars(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
              const ChartColours& colours) {
    const QFontMetricsF metrics(painter.font());
    const double width = std::max(1.0, layout.barSlot * 0.7);
    const double base = layout.mapY(0);
    painter.save();
    painter.setClipRect(layout.plot);
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        if (!isFinite(height)) continue;
        const double top = layout.mapY(height);
        const QRectF bar(layout.barCentre(static_cast<int>(i)) - width / 2, std::min(base, top), width,
                         std::max(std::abs(top - base), 1.0));
        painter.fillRect(bar, colours.marks);
    }
    painter.restore();

    // The values over the bars where they fit within a slot.
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        if (!isFinite(height)) continue;
        const QString value = number(height);
        const double valueWidth = metrics.horizontalAdvance(value);
        if (valueWidth > layout.barSlot - 2) continue;
        const double top = layout.mapY(height);
        QRectF box(0, 0, valueWidth + 2, metrics.height());
        const QPointF centre(layout.barCentre(static_cast<int>(i)), 0);
        if (height >= 0)
            box.moveBottom(top - 1);
        else
            box.moveTop(top + 1);
        box.moveLeft(centre.x() - box.width() / 2);
        if (box.top() < layout.plot.top()) box.moveTop(layout.plot.top());
        if (box.bottom() > layout.plot.bottom()) box.moveBottom(layout.plot.bottom());
        fillTextBox(painter, box, colours, value);
    }

    // The names under the plot: each in its slot, elided; when slots are too
    // narrow for even a letter and an ellipsis, every k-th name over k slots.
    const double smallest = metrics.horizontalAdvance(QStringLiteral("M…")) + 2;
    const int every = layout.barSlot >= smallest ? 1 : static_cast<int>(std::ceil(smallest / layout.barSlot));
    painter.setPen(colours.ink);
    for (std::size_t i = 0; i < model.bars.size(); i += every) {
        const double room = layout.barSlot * every - 2;
        const QString name = metrics.elidedText(text(model.bars[i].label), Qt::ElideRight, room);
        const QRectF box(layout.barCentre(static_cast<int>(i)) - room / 2,
                         layout.plot.bottom() + TickLength + Gap, room, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, name);
    }
}

void drawPlane(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
               const ChartColours& colours) {
    painter.save();
    painter.setClipRect(layout.plot);
    if (model.line && isFinite(model.line->m) && isFinite(model.line->b)) {
        long double x1, y1, x2, y2;
        if (ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2)) {
            painter.setPen(QPen(colours.lines, 2));
            painter.drawLine(layout.map(x1, y1), layout.map(x2, y2));
        }
    }
    for (const ChartSegment& segment : model.segments) {
        if (!isFinite(segment.x1) || !isFinite(segment.y1) || !isFinite(segment.x2) || !isFinite(segment.y2))
            continue;
        const QPointF from = layout.map(segment.x1, segment.y1), to = layout.map(segment.x2, segment.y2);
        painter.setPen(QPen(colours.lines, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
        if (segment.arrow) drawArrowhead(painter, from, to, colours.lines);
    }
    painter.restore();

    for (const ChartSegment& segment : model.segments) {
        if (segment.label.IsEmpty() || !isFinite(segment.x1) || !isFinite(segment.y1) ||
            !isFinite(segment.x2) || !isFinite(segment.y2))
            continue;
        const QPointF middle = (layout.map(segment.x1, segment.y1) + layout.map(segment.x2, segment.y2)) / 2;
        drawLabel(painter, layout.plot, middle, text(segment.label), colours);
    }
    for (const ChartPoint& point : model.points) {
        if (!isFinite(point.x) || !isFinite(point.y)) continue;
        drawLabel(painter, layout.plot, layout.map(point.x, point.y), text(point.label), colours);
    }

    // The points last: no label hides one.
    painter.save();
    painter.setClipRect(layout.plot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.marks);
    for (const ChartPoint& point : model.points) {
        if (!isFinite(point.x) || !isFinite(point.y)) continue;
        painter.drawEllipse(layout.map(point.x, point.y), PointRadius, PointRadius);
    }
    painter.restore();

    // The line's legend in the plot's top left corner.
    if (model.line && !model.line->label.IsEmpty() && isFinite(model.line->m) && isFinite(model.line->b)) {
        const QFontMetricsF metrics(painter.font());
        const QString label = text(model.line->label);
        const QRectF box(layout.plot.left() + 4, layout.plot.top() + 4,
                         22 + metrics.horizontalAdvance(label) + 4, metrics.height() + 2);
        painter.fillRect(box, colours.background);
        painter.setPen(QPen(colours.lines, 2));
        painter.drawLine(QPointF(box.left() + 2, box.center().y()),
                         QPointF(box.left() + 18, box.center().y()));
        painter.setPen(colours.ink);
        painter.drawText(box.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}

}  // namespace

ChartColours ColoursFor(const QPalette& palette) {
    ChartColours colours;
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    colours.background = QColor(base.red(), base.green(), base.blue());
    colours.ink = ReadableColour(palette.color(QPalette::Active, QPalette::Text), colours.background);
    colours.marks = ReadableColour(palette.color(QPalette::Active, QPalette::Highlight), colours.background);
    colours.lines = ReadableColour(palette.color(QPalette::Active, QPalette::Link), colours.background);
    colours.grid = Mixed(colours.background, colours.ink, 0.15);
    return colours;
}

double ChartLayout::mapX(long double value) const {
    return clampedPixel(plot.left() + (value - x.lo) / (x.hi - x.lo) * plot.width());
}

double ChartLayout::mapY(long double value) const {
    return clampedPixel(plot.bottom() - (value - y.lo) / (y.hi - y.lo) * plot.height());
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

ChartLayout LayOutChart(const ChartModel& model, const QRectF& bounds, const QFont& font) {
    ChartLayout layout;
    layout.bounds = bounds;
    layout.bars = !model.bars.empty();

    ChartAxis dataX, dataY;
    if (layout.bars) {
        Extent heights;
        heights.add(0);
        for (const ChartBar& bar : model.bars) heights.add(bar.height);
        dataY = AxisForData(heights.lo, heights.hi);
    } else {
        Extent xs, ys;
        for (const ChartPoint& point : model.points) {
            if (isFinite(point.x) && isFinite(point.y)) xs.add(point.x), ys.add(point.y);
        }
        for (const ChartSegment& segment : model.segments) {
            if (!isFinite(segment.x1) || !isFinite(segment.y1) || !isFinite(segment.x2) ||
                !isFinite(segment.y2))
                continue;
            xs.add(segment.x1), xs.add(segment.x2), ys.add(segment.y1), ys.add(segment.y2);
        }
        dataX = AxisForData(xs.lo, xs.hi);
        // A line alone is shown over the default x view.
        if (!ys.any && model.line && isFinite(model.line->m) && isFinite(model.line->b)) {
            ys.add(static_cast<double>(model.line->m * dataX.lo + model.line->b));
            ys.add(static_cast<double>(model.line->m * dataX.hi + model.line->b));
        }
        dataY = AxisForData(ys.lo, ys.hi);
    }

    // Twice: the tick labels set the margins, and equal scale may change the
    // labels; the second plot rectangle is the one the scale is made for.
    layout.x = dataX;
    layout.y = dataY;
    for (int pass = 0; pass < 2; ++pass) {
        layout.yTicks = ticksOf(layout.y);
        layout.xTicks = layout.bars ? std::vector<ChartTick>{} : ticksOf(layout.x);
        layout.plot = plotFor(model, bounds, font, layout);
        if (!layout.bars && model.equalScale) equaliseScale(layout, dataX, dataY);
    }
    layout.yTicks = ticksOf(layout.y);
    layout.xTicks = layout.bars ? std::vector<ChartTick>{} : ticksOf(layout.x);

    const QFontMetricsF metrics(font);
    layout.titleArea =
        QRectF(bounds.left() + Pad, bounds.top() + Pad, std::max(0.0, bounds.width() - 2 * Pad),
               model.title.IsEmpty() ? 0 : QFontMetricsF(titleFont(font)).height());
    layout.barSlot = layout.bars ? layout.plot.width() / static_cast<double>(model.bars.size()) : 0;
    placeTicks(layout.xTicks, true, layout, widestText(layout.xTicks, metrics) + metrics.averageCharWidth());
    placeTicks(layout.yTicks, false, layout, metrics.height());
    return layout;
}

void PaintChart(QPainter& painter, const QRectF& bounds, const ChartModel& model, const QPalette& palette,
                const QFont& font) {
    const ChartColours colours = ColoursFor(palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.fillRect(bounds, colours.background);

    const ChartLayout layout = LayOutChart(model, bounds, font);
    if (!model.title.IsEmpty()) {
        painter.setFont(titleFont(font));
        painter.setPen(colours.ink);
        const QString title = QFontMetricsF(painter.font())
                                  .elidedText(text(model.title), Qt::ElideRight, layout.titleArea.width());
        painter.drawText(layout.titleArea, Qt::AlignHCenter | Qt::AlignTop, title);
        painter.setFont(font);
    }
    if (layout.plot.width() < 2 || layout.plot.height() < 2) {
        painter.restore();
        return;
    }
    const QRectF& plot = layout.plot;
    const QFontMetricsF metrics(font);

    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const auto across = [&](double y) {  // a horizontal line over the plot
        const double at = snapped(y, scale);
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    };
    const auto upwards = [&](double x) {  // a vertical line over the plot
        const double at = snapped(x, scale);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    };
    painter.setPen(QPen(colours.grid, 1, Qt::SolidLine, Qt::FlatCap));
    for (const ChartTick& tick : layout.yTicks) across(tick.at);
    for (const ChartTick& tick : layout.xTicks) upwards(tick.at);

    // The axes through 0 where the view holds it; the frame carries the ticks.
    painter.setPen(QPen(colours.ink, 1, Qt::SolidLine, Qt::SquareCap));
    if (layout.y.lo < 0 && layout.y.hi > 0) across(layout.mapY(0));
    if (!layout.bars && layout.x.lo < 0 && layout.x.hi > 0) upwards(layout.mapX(0));
    across(plot.top());
    across(plot.bottom());
    upwards(plot.left());
    upwards(plot.right());

    const double frameLeft = snapped(plot.left(), scale), frameBottom = snapped(plot.bottom(), scale);
    for (const ChartTick& tick : layout.yTicks) {
        const double at = snapped(tick.at, scale);
        painter.drawLine(QPointF(frameLeft - TickLength, at), QPointF(frameLeft, at));
        if (!tick.labelled) continue;
        const QRectF box(layout.bounds.left(), tick.at - metrics.height() / 2,
                         plot.left() - TickLength - Gap - layout.bounds.left(), metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    for (const ChartTick& tick : layout.xTicks) {
        const double at = snapped(tick.at, scale);
        painter.drawLine(QPointF(at, frameBottom), QPointF(at, frameBottom + TickLength));
        if (!tick.labelled) continue;
        const double width = metrics.horizontalAdvance(tick.text) + 2;
        const QRectF box(tick.at - width / 2, plot.bottom() + TickLength + Gap, width, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }

    if (layout.bars)
        drawBars(painter, model, layout, colours);
    else
        drawPlane(painter, model, layout, colours);
    painter.restore();
}
