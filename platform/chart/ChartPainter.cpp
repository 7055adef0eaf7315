/*
 * Paints a chart from a layout already worked out, taking positions and label texts from the
 * layout and the bars, points, segments and line from the model. The PaintChart that is given
 * bounds makes the layout and hands it to the one that draws. That one works from back to front:
 * background, title, grid, axes, ticks, focus ring, then the data with its labels and legend.
 * PaintPinnedAxis draws just the horizontal axis again, in a band of its own. Both drawing
 * functions take their colours from ColoursFor and leave the painter's state as they found it.
 */
#include "chart/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "chart/ChartWalk.h"
#include "forms/QtBridge.h"

using namespace ChartMetrics;

namespace {

// A 1-pixel line along an axis, put on a whole device pixel so it is sharp at
// any scale factor: on a pixel's middle when it is an odd number of pixels wide.
double snapped(double at, qreal scale) {
    // At scale 1 a line is one device pixel wide, so 10.3 goes to 10.5, a pixel's middle; at scale
    // 2 it is two wide, so 20.6 rounds to 21 and gives 10.5, a pixel's edge. The lower bound of 1
    // keeps scales under 0.5 from counting as an even width of 0.
    const bool odd = std::max(1L, std::lround(scale)) % 2 == 1;
    return odd ? (std::floor(at * scale) + 0.5) / scale : std::round(at * scale) / scale;
}

void drawArrowhead(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // Too short to have a direction worth showing; this also keeps the division below away from
    // zero.
    if (length < 1) return;
    const QPointF unit = along / length, across(-unit.y(), unit.x());
    // Never longer than the arrow itself, so the head does not reach back past its start. From (0,
    // 0) to (20, 0) the corners behind the tip are (11, 4) and (11, -4).
    const double headLength = std::min(9.0, length);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - unit * headLength + across * ArrowHalfWidth);
    head.lineTo(to - unit * headLength - across * ArrowHalfWidth);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

// Dashed, so it is not taken for a bar's edge.
QPen referencePen(const ChartColours& colours) {
    // Shared by the line over the bars and its sample in the legend, so the two match.
    return QPen(colours.lines, LineWidth, Qt::DashLine, Qt::FlatCap);
}

void drawBars(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
              const ChartColours& colours) {
    painter.save();
    // The clip holds for the bars and the reference only: it must be gone before drawLabels, since
    // bar names lie outside the plot.
    painter.setClipRect(layout.plot);
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const double height = model.bars[i].height;
        // A bar that is not finite is skipped but keeps its slot, because i still counts it and
        // the later bars stay above their names.
        if (std::isfinite(height))
            painter.fillRect(layout.barRect(static_cast<int>(i), height), colours.marks);
    }
    // Over the bars, under their labels, so it reads across them.
    if (HasFiniteReference(model)) {
        painter.setPen(referencePen(colours));
        painter.drawLine(ReferenceLine(layout, model.reference->value));
    }
    painter.restore();
}

void drawPlane(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
               const ChartColours& colours) {
    painter.save();
    painter.setClipRect(layout.plot);
    if (HasFiniteLine(model)) {
        long double x1, y1, x2, y2;
        // Cut to the view in the data's own units before mapping, so a steep line does not give
        // the painter far-off coordinates; false means the line misses the view.
        if (ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2)) {
            painter.setPen(QPen(colours.lines, LineWidth));
            painter.drawLine(layout.map(x1, y1), layout.map(x2, y2));
        }
    }
    for (const ChartSegment& segment : model.segments) {
        if (!IsFinite(segment)) continue;
        const QPointF from = layout.map(segment.x1, segment.y1), to = layout.map(segment.x2, segment.y2);
        // Arrow wins over thin when both are set: 2 pixels for an arrow, 1 for a thin segment, 4
        // for any other.
        const double width = segment.arrow ? LineWidth : segment.thin ? ThinWidth : SegmentWidth;
        // A flat cap ends the stroke at its coordinates; QPen's default square cap would carry a
        // 4-pixel segment 2 pixels past each end.
        painter.setPen(QPen(colours.lines, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
        if (segment.arrow) drawArrowhead(painter, from, to, colours.lines);
    }
    painter.restore();
}

void drawPoints(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
                const ChartColours& colours) {
    painter.save();
    painter.setClipRect(layout.plot);
    // Told from a line or arrow under it by more than colour (a palette may
    // give both the same): an outline of the ink of its own, and a ring of the
    // background around that.
    const double r = PointRadius + 0.75;
    for (const ChartPoint& point : model.points) {
        if (!IsFinite(point)) continue;
        const QPointF at = layout.map(point.x, point.y);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.background);
        // With r = 4.25 this disc reaches 5.5 pixels. The outline drawn next is centred on 3.75
        // and reaches 4.375, which leaves a ring of background a little over a pixel wide.
        painter.drawEllipse(at, r + 1.25, r + 1.25);
        painter.setPen(QPen(colours.ink, 1.25));
        painter.setBrush(colours.marks);
        painter.drawEllipse(at, r - 0.5, r - 0.5);
    }
    painter.restore();
}

// Each label on a patch of the background, so it reads over the grid.
void drawLabels(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    painter.setPen(colours.ink);
    for (const ChartLabel& label : layout.labels) {
        // Patch and text go down in one pass, which relies on the layout keeping the boxes apart:
        // a later patch would wipe out an earlier text under it.
        painter.fillRect(label.box, colours.background);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
}

void drawLegend(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
                const ChartColours& colours) {
    // The summary and the legend are independent rows, so the summary comes before the early
    // return for a chart without a legend.
    if (!layout.summary.isEmpty()) {
        painter.setPen(colours.ink);
        painter.drawText(layout.summary, Qt::AlignLeft | Qt::AlignVCenter, layout.summaryText);
    }
    if (layout.legend.isEmpty()) return;
    const QRectF& box = layout.legend;
    painter.setPen(HasFiniteLine(model) ? QPen(colours.lines, LineWidth) : referencePen(colours));
    painter.drawLine(QPointF(box.left() + Gap, box.center().y()),
                     QPointF(box.left() + Gap + LegendSample, box.center().y()));
    painter.setPen(colours.ink);
    // The sample runs from 3 to 21 pixels into the box, and the text starts at 24, one Gap after
    // it.
    painter.drawText(box.adjusted(LegendSample + 2 * Gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     layout.legendText);
}

void drawTitle(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
               const ChartColours& colours, const QFont& font) {
    if (model.title.IsEmpty()) return;
    // Set before the title is measured, since the elision below uses the painter's current font.
    // It stays set on return, so the caller has to put the chart's font back.
    painter.setFont(ChartTitleFont(font));
    painter.setPen(colours.ink);
    const QString title = QFontMetricsF(painter.font())
                              .elidedText(ToQString(model.title), Qt::ElideRight, layout.titleArea.width());
    painter.drawText(layout.titleArea, Qt::AlignHCenter | Qt::AlignTop, title);
}

// 1-pixel lines over the whole plot, each on whole device pixels.
struct PlotLines {
    // Held by reference: a PlotLines must not outlive the painter it was made with.
    QPainter& painter;
    QRectF plot;
    qreal scale;
    // drawTicks uses this too, so a tick mark meets its grid line on the same device pixel.
    double snap(double at) const { return snapped(at, scale); }
    void across(double y) const {
        const double at = snap(y);
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    }
    void upwards(double x) const {
        const double at = snap(x);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    }
};

// One line for each tick, labelled or not. It goes before the axes, so that ink covers the grid
// where both fall on the same place.
void drawGrid(QPainter& painter, const ChartLayout& layout, const PlotLines& lines,
              const ChartColours& colours) {
    painter.setPen(QPen(colours.grid, 1, Qt::SolidLine, Qt::FlatCap));
    for (const ChartTick& tick : layout.yTicks) lines.across(tick.at);
    for (const ChartTick& tick : layout.xTicks) lines.upwards(tick.at);
}

// The axes through 0 where the view holds it, and the frame, which carries the
// ticks. A bar chart has its value axis only.
void drawAxes(QPainter& painter, const ChartLayout& layout, const PlotLines& lines,
              const ChartColours& colours) {
    const bool bars = layout.kind == ChartLayout::Kind::Bars;
    const bool xAxis = !bars || layout.across(), yAxis = !bars || !layout.across();
    // The square cap carries each line half a pixel past its ends, so the frame's sides meet at
    // the corners.
    painter.setPen(QPen(colours.ink, 1, Qt::SolidLine, Qt::SquareCap));
    // Strictly inside only: an axis from -5 to 10 gets a line at 0, while for one from 0 to 10 the
    // frame's edge already stands there.
    if (yAxis && layout.y.lo < 0 && layout.y.hi > 0) lines.across(layout.mapY(0));
    if (xAxis && layout.x.lo < 0 && layout.x.hi > 0) lines.upwards(layout.mapX(0));
    lines.across(lines.plot.top());
    lines.across(lines.plot.bottom());
    lines.upwards(lines.plot.left());
    lines.upwards(lines.plot.right());
}

// The tick marks outside the frame, and their labels; in the ink's pen.
void drawTicks(QPainter& painter, const ChartLayout& layout, const PlotLines& lines) {
    // The marks start from the snapped frame, where drawAxes really put it, not from the raw plot
    // edge. No pen is set here, so drawAxes has to run just before.
    const double frameLeft = lines.snap(layout.plot.left()), frameBottom = lines.snap(layout.plot.bottom());
    for (const ChartTick& tick : layout.yTicks) {
        const double at = lines.snap(tick.at);
        painter.drawLine(QPointF(frameLeft - TickLength, at), QPointF(frameLeft, at));
        if (tick.labelled) painter.drawText(tick.box, Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    for (const ChartTick& tick : layout.xTicks) {
        const double at = lines.snap(tick.at);
        painter.drawLine(QPointF(at, frameBottom), QPointF(at, frameBottom + TickLength));
        if (tick.labelled) painter.drawText(tick.box, Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }
}

// The data: bars, or the line, segments and points; their labels; the legend.
void drawMarks(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
               const ChartColours& colours) {
    if (layout.kind == ChartLayout::Kind::Bars)
        drawBars(painter, model, layout, colours);
    else
        drawPlane(painter, model, layout, colours);
    // Labels cover the bars and lines under their patches; points come after them, so that no
    // patch can cut into a point's mark.
    drawLabels(painter, layout, colours);
    drawPoints(painter, model, layout, colours);
    drawLegend(painter, model, layout, colours);
}

}  // namespace

// Redraws the bottom edge, tick marks and labels of the horizontal axis at the top of the band,
// reusing the layout's ticks so they stay in line with the bars above. An empty band means there
// is nothing to pin.
void PaintPinnedAxis(QPainter& painter, const ChartLayout& layout, const QRectF& band,
                     const QPalette& palette, const QFont& font) {
    if (band.isEmpty()) return;
    const ChartColours colours = ColoursFor(palette);
    // The label boxes were placed against the plot's bottom, so they move by the same distance as
    // that edge: with the bottom at 900 and the band at 400, a label at 907 is drawn at 407.
    const double shift = band.top() - layout.plot.bottom();
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    // Hides the rows of the chart that would show through behind the axis.
    painter.fillRect(band, colours.background);
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double edge = snapped(band.top(), scale);
    painter.setPen(QPen(colours.ink, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(layout.plot.left(), edge), QPointF(layout.plot.right(), edge));
    for (const ChartTick& tick : layout.xTicks) {
        const double at = snapped(tick.at, scale);
        painter.drawLine(QPointF(at, edge), QPointF(at, edge + TickLength));
        if (tick.labelled)
            painter.drawText(tick.box.translated(0, shift), Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }
    painter.restore();
}

ChartColours ColoursFor(const QPalette& palette) {
    ChartColours colours;
    // Read from the Active group whatever the window's state, so the chart keeps its colours when
    // the window loses focus.
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Rebuilt from red, green and blue alone, which drops any transparency: label patches and the
    // rings round points must cover what lies under them. The colours below are worked out against
    // this one, so it comes first.
    colours.background = QColor(base.red(), base.green(), base.blue());
    colours.ink = ReadableColour(palette.color(QPalette::Active, QPalette::Text), colours.background);
    colours.marks = ReadableColour(palette.color(QPalette::Active, QPalette::Highlight), colours.background);
    colours.lines = ReadableColour(palette.color(QPalette::Active, QPalette::Link), colours.background);
    colours.grid = Mixed(colours.background, colours.ink, 0.15);
    return colours;
}

void PaintChart(QPainter& painter, const QRectF& bounds, const ChartModel& model, const QPalette& palette,
                const QFont& font) {
    // Lays the chart out anew on every call and draws no focus ring.
    PaintChart(painter, LayOutChart(model, bounds, font), model, palette, font);
}

// The layout must come from this same model and font: bars and points are read from the model but
// placed by the layout, and the label boxes were measured for their texts in that font. A null
// ringed draws no ring.
void PaintChart(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
                const QPalette& palette, const QFont& font, const ChartElement* ringed) {
    const ChartColours colours = ColoursFor(palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(layout.bounds, colours.background);
    drawTitle(painter, layout, model, colours, font);
    // Needed after drawTitle, which leaves the bold title font set.
    painter.setFont(font);
    if (layout.empty) {
        painter.setPen(colours.ink);
        painter.drawText(layout.plot, Qt::AlignCenter, QString::fromUtf8(ChartNoData));
    } else if (layout.plot.width() >= 2 && layout.plot.height() >= 2) {
        // A plot under 2 pixels either way gets none of this, only the background and the title.
        const PlotLines lines{painter, layout.plot,
                              painter.device() ? painter.device()->devicePixelRatioF() : 1.0};
        drawGrid(painter, layout, lines, colours);
        drawAxes(painter, layout, lines, colours);
        drawTicks(painter, layout, lines);
        // After the grid and axes but before the data, so the ring never hides a mark or a label.
        if (ringed) PaintFocusRing(painter, layout, model, *ringed, palette);
        drawMarks(painter, model, layout, colours);
    }
    painter.restore();
}
