#include "chart/ChartLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "chart/ChartLayoutParts.h"
#include "forms/QtBridge.h"
#include "text/Conversions.h"
#include "text/Shortening.h"

using namespace ChartMetrics;
using namespace ChartLayoutParts;

namespace {

// A text shortened to room pixels inside its numbers, as a field is, so
// what follows a number is read too.
QString shortened(const QString& text, double room, const QFontMetricsF& metrics) {
    const auto widthOf = [&metrics](std::string_view part) {
        return static_cast<int>(std::ceil(
            metrics.horizontalAdvance(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())))));
    };
    return QString::fromStdString(
        ShortenToWidth(text.toStdString(), static_cast<int>(std::floor(std::max(0.0, room))), widthOf));
}

// The line's sample and equation (or the reference's) in the row above the
// plot: over the plot's left edge, or further left where the text needs it.
void placeLegend(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    const double h = metrics.height();
    const QString equation = ToQString(LegendOf(model));
    const double width = LegendSample + 2 * Gap + 2 + metrics.horizontalAdvance(equation);
    const double left =
        std::max(bounds.left() + Pad, std::min(layout.plot.left(), bounds.right() - Pad - width));
    const double room = bounds.right() - Pad - left - LegendSample - 2 * Gap - 2;
    layout.legendText = shortened(equation, room, metrics);
    layout.legend = QRectF(left, top - h - 2 - Gap,
                           LegendSample + 2 * Gap + 2 + metrics.horizontalAdvance(layout.legendText), h + 2);
}

// As many of the summary's figures ("; " apart) as fit whole, then "…": no
// figure is cut, and a few prefixes are all there is to measure. Where not
// even the first fits, it is shortened inside its numbers.
QString wholeFiguresThatFit(const QString& text, double room, const QFontMetricsF& metrics) {
    if (metrics.horizontalAdvance(text) <= room) return text;
    const QString separator = QStringLiteral("; "), more = QStringLiteral("; …");
    QString kept;
    for (const QString& figure : text.split(separator)) {
        const QString longer = kept.isEmpty() ? figure : kept + separator + figure;
        if (metrics.horizontalAdvance(longer + more) > room) break;
        kept = longer;
    }
    return kept.isEmpty() ? shortened(text, room, metrics) : kept + more;
}

// The summary's row, across the chart under the title.
void placeSummary(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics) {
    const QRectF& bounds = layout.bounds;
    layout.summaryText = wholeFiguresThatFit(ToQString(model.summary), bounds.width() - 2 * Pad - 2, metrics);
    layout.summary = QRectF(bounds.left() + Pad, top, metrics.horizontalAdvance(layout.summaryText) + 2,
                            metrics.height() + 2);
}

}  // namespace

double ChartLayout::mapX(long double value) const {
    // Needs x.hi to differ from x.lo, as their difference is the divisor.
    return ClampedPixel(plot.left() + (value - x.lo) / (x.hi - x.lo) * plot.width());
}

double ChartLayout::mapY(long double value) const {
    // Pixels grow downwards, so y.lo falls on the plot's bottom edge and y.hi on its top.
    return ClampedPixel(plot.bottom() - (value - y.lo) / (y.hi - y.lo) * plot.height());
}

double ChartLayout::barCentre(int index) const {
    // With a plot starting at 50 and slots of 20, bar 0 is centred at 50 + 4 + 10 = 64 and bar 1
    // at 84.
    return (across() ? plot.top() : plot.left()) + BarInset + barSlot * (index + 0.5);
}

QRectF ChartLayout::barRect(int index, double height) const {
    const double thickness = std::max(1.0, barSlot * 0.7), centre = barCentre(index);
    const double base = across() ? mapX(0) : mapY(0), end = across() ? mapX(height) : mapY(height);
    // A negative height puts end on the other side of 0; min and abs keep the rectangle's length
    // positive, and a height of 0 still shows as one pixel.
    const double from = std::min(base, end), length = std::max(std::abs(end - base), 1.0);
    if (across()) return QRectF(from, centre - thickness / 2, length, thickness);
    return QRectF(centre - thickness / 2, from, thickness, length);
}

QLineF ReferenceLine(const ChartLayout& layout, double value) {
    if (layout.across()) {
        const double x = layout.mapX(value);
        return {x, layout.plot.top(), x, layout.plot.bottom()};
    }
    const double y = layout.mapY(value);
    return {layout.plot.left(), y, layout.plot.right(), y};
}

QRectF ReferenceBand(const ChartLayout& layout, double value) {
    const QLineF line = ReferenceLine(layout, value);
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-3, -3, 3, 3);
}

QString ValueText(double value) {
    // A value that began as a float is written as one: 0.1f reads 0.1, without the digits that
    // widening to double brings out.
    if (std::isfinite(value) && static_cast<double>(static_cast<float>(value)) == value)
        return ToQString(ShortestFloatToStr(static_cast<float>(value)));
    return ToQString(ShortestFloatToStr(value));
}

QFont ChartTitleFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

ChartLayout LayOutChart(const ChartModel& model, const QRectF& bounds, const QFont& font) {
    ChartLayout layout;
    layout.bounds = bounds;
    const QFontMetricsF metrics(font);
    const double titleHeight = model.title.IsEmpty() ? 0 : QFontMetricsF(ChartTitleFont(font)).height();
    layout.titleArea =
        QRectF(bounds.left() + Pad, bounds.top() + Pad, std::max(0.0, bounds.width() - 2 * Pad), titleHeight);
    double top = bounds.top() + Pad + (titleHeight > 0 ? titleHeight + Gap : 0);

    layout.empty = !HasData(model);
    if (layout.empty) {
        layout.plot = WholePixels(
            QRectF(QPointF(bounds.left() + Pad, top), QPointF(bounds.right() - Pad, bounds.bottom() - Pad)));
        return layout;
    }
    // The summary and the legend have rows of their own, so they cover no data.
    // The summary keeps a gap either side more, so the ring of the walk
    // around it covers neither the title nor the legend.
    if (!model.summary.IsEmpty()) {
        placeSummary(layout, model, top + Gap, metrics);
        top += metrics.height() + 2 + 3 * Gap;
    }
    const bool legend = !LegendOf(model).IsEmpty();
    if (legend) top += metrics.height() + 2 + Gap;

    if (!model.bars.empty()) {
        layout.kind = ChartLayout::Kind::Bars;
        layout.barDirection = model.barsAcross ? BarDirection::Across : BarDirection::Up;
        LayOutBars(layout, model, top, metrics);
    } else {
        LayOutPlane(layout, model, top, metrics);
    }
    if (legend) placeLegend(layout, model, top, metrics);
    return layout;
}

QRectF PinnedAxisBand(const ChartLayout& layout, const QRectF& visible) {
    if (layout.empty || layout.kind != ChartLayout::Kind::Bars || !layout.across() || layout.xTicks.empty())
        return {};
    // From the frame's bottom edge to below the tick labels, as the layout has
    // them under the plot.
    double bottom = layout.plot.bottom();
    for (const ChartTick& tick : layout.xTicks)
        if (tick.labelled) bottom = std::max(bottom, tick.box.bottom());
    const QRectF own(layout.bounds.left(), layout.plot.bottom(), layout.bounds.width(),
                     std::ceil(bottom + Gap) - layout.plot.bottom());
    if (visible.contains(own) || !visible.intersects(layout.bounds)) return {};
    // Moved by whole pixels, so it is drawn as sharp as the axis's own row.
    return own.translated(0, std::floor(visible.bottom() - own.bottom()));
}

ChartTip ChartToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at) {
    if (layout.empty) return {};
    // The legend names the line (or the reference), whole where its row cuts
    // it; a summary shortened to fit its row is read whole over it.
    if (layout.legend.contains(at) && HasFiniteLine(model))
        return {ToQString(model.line->label), layout.legend, ChartElement{ChartElement::Kind::Line, 0}};
    if (layout.legend.contains(at) && HasFiniteReference(model))
        return {ToQString(model.reference->label), layout.legend,
                ChartElement{ChartElement::Kind::Reference, 0}};
    if (layout.summary.contains(at))
        return {ToQString(model.summary), layout.summary, ChartElement{ChartElement::Kind::Summary, 0}};
    // The reference is named along its width and a little either side.
    if (layout.kind == ChartLayout::Kind::Bars && HasFiniteReference(model)) {
        const QRectF band = ReferenceBand(layout, model.reference->value);
        if (band.contains(at))
            return {ToQString(model.reference->label), band, ChartElement{ChartElement::Kind::Reference, 0}};
    }
    return layout.kind == ChartLayout::Kind::Bars ? BarToolTip(model, layout, at)
                                                  : PlaneToolTip(model, layout, at);
}
