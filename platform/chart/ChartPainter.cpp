#include "chart/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

using namespace ChartMetrics;

namespace {

bool isFinite(double value) { return std::isfinite(value); }

// A 1-pixel line along an axis, put on a whole device pixel so it is sharp at
// any scale factor: on a pixel's middle when it is an odd number of pixels wide.
double snapped(double at, qreal scale) {
    const bool odd = std::max(1L, std::lround(scale)) % 2 == 1;
    return odd ? (std::floor(at * scale) + 0.5) / scale : std::round(at * scale) / scale;
}

void drawArrowhead(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length < 1) return;
    const QPointF unit = along / length, across(-unit.y(), unit.x());
    const double headLength = std::min(9.0, length);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - unit * headLength + across * ArrowHalfWidth);
    head.lineTo(to - unit * headLength - across * ArrowHalfWidth);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

void drawBars(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
              const ChartColours& colours) {
    painter.save();
    painter.setClipRect(layout.plot);
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        if (isFinite(height)) painter.fillRect(layout.barRect(static_cast<int>(i), height), colours.marks);
    }
    painter.restore();
}

void drawPlane(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
               const ChartColours& colours) {
    painter.save();
    painter.setClipRect(layout.plot);
    if (model.line && isFinite(model.line->m) && isFinite(model.line->b)) {
        long double x1, y1, x2, y2;
        if (ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2)) {
            painter.setPen(QPen(colours.lines, LineWidth));
            painter.drawLine(layout.map(x1, y1), layout.map(x2, y2));
        }
    }
    for (const ChartSegment& segment : model.segments) {
        if (!isFinite(segment.x1) || !isFinite(segment.y1) || !isFinite(segment.x2) || !isFinite(segment.y2))
            continue;
        const QPointF from = layout.map(segment.x1, segment.y1), to = layout.map(segment.x2, segment.y2);
        painter.setPen(
            QPen(colours.lines, segment.arrow ? LineWidth : SegmentWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
        if (segment.arrow) drawArrowhead(painter, from, to, colours.lines);
    }
    painter.restore();
}

void drawPoints(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
                const ChartColours& colours) {
    painter.save();
    painter.setClipRect(layout.plot);
    // A ring of the background sets each point apart from a line or arrow
    // under it, even where a palette gives both the same colour.
    painter.setPen(QPen(colours.background, 1.5));
    painter.setBrush(colours.marks);
    for (const ChartPoint& point : model.points) {
        if (!isFinite(point.x) || !isFinite(point.y)) continue;
        painter.drawEllipse(layout.map(point.x, point.y), PointRadius + 0.75, PointRadius + 0.75);
    }
    painter.restore();
}

// Each label on a patch of the background, so it reads over the grid.
void drawLabels(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    painter.setPen(colours.ink);
    for (const ChartLabel& label : layout.labels) {
        painter.fillRect(label.box, colours.background);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
}

void drawLegend(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    if (layout.legend.isEmpty()) return;
    const QRectF& box = layout.legend;
    painter.setPen(QPen(colours.lines, LineWidth));
    painter.drawLine(QPointF(box.left() + Gap, box.center().y()),
                     QPointF(box.left() + Gap + LegendSample, box.center().y()));
    painter.setPen(colours.ink);
    painter.drawText(box.adjusted(LegendSample + 2 * Gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     layout.legendText);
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

void PaintChart(QPainter& painter, const QRectF& bounds, const ChartModel& model, const QPalette& palette,
                const QFont& font) {
    PaintChart(painter, LayOutChart(model, bounds, font), model, palette, font);
}

void PaintChart(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
                const QPalette& palette, const QFont& font) {
    const ChartColours colours = ColoursFor(palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.fillRect(layout.bounds, colours.background);

    if (!model.title.IsEmpty()) {
        painter.setFont(ChartTitleFont(font));
        painter.setPen(colours.ink);
        const QString title = QFontMetricsF(painter.font())
                                  .elidedText(QString::fromStdString(model.title.str()), Qt::ElideRight,
                                              layout.titleArea.width());
        painter.drawText(layout.titleArea, Qt::AlignHCenter | Qt::AlignTop, title);
        painter.setFont(font);
    }
    if (layout.empty) {
        painter.setPen(colours.ink);
        painter.drawText(layout.plot, Qt::AlignCenter, QString::fromUtf8(ChartNoData));
        painter.restore();
        return;
    }
    if (layout.plot.width() < 2 || layout.plot.height() < 2) {
        painter.restore();
        return;
    }
    const QRectF& plot = layout.plot;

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
    // A bar chart has its value axis only.
    const bool xAxis = !layout.bars || layout.barsAcross, yAxis = !layout.bars || !layout.barsAcross;
    painter.setPen(QPen(colours.ink, 1, Qt::SolidLine, Qt::SquareCap));
    if (yAxis && layout.y.lo < 0 && layout.y.hi > 0) across(layout.mapY(0));
    if (xAxis && layout.x.lo < 0 && layout.x.hi > 0) upwards(layout.mapX(0));
    across(plot.top());
    across(plot.bottom());
    upwards(plot.left());
    upwards(plot.right());

    const double frameLeft = snapped(plot.left(), scale), frameBottom = snapped(plot.bottom(), scale);
    for (const ChartTick& tick : layout.yTicks) {
        const double at = snapped(tick.at, scale);
        painter.drawLine(QPointF(frameLeft - TickLength, at), QPointF(frameLeft, at));
        if (tick.labelled) painter.drawText(tick.box, Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    for (const ChartTick& tick : layout.xTicks) {
        const double at = snapped(tick.at, scale);
        painter.drawLine(QPointF(at, frameBottom), QPointF(at, frameBottom + TickLength));
        if (tick.labelled) painter.drawText(tick.box, Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }

    if (layout.bars)
        drawBars(painter, model, layout, colours);
    else
        drawPlane(painter, model, layout, colours);
    drawLabels(painter, layout, colours);
    drawPoints(painter, model, layout, colours);
    drawLegend(painter, layout, colours);
    painter.restore();
}
