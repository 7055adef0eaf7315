#pragma once
// Where every mark and text of a chart goes, in logical pixels, before any is
// drawn: the painter (ChartPainter.h) draws what this decides, the view asks it
// what lies under the mouse, and tests check it (nothing overlaps, nothing is
// cut, one notation per axis).
//
// Axes fit the data (ChartAxis.h); bars stand on 0. Every label sits where it
// covers no other label, point, segment or line, or is left out (hovering
// still names it); the legend has a row of its own above the plot.

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "chart/ChartAxis.h"
#include "chart/ChartModel.h"

struct ChartTick {
    long double value = 0;
    QString text;           // every tick of an axis in one notation, the locale's separator
    double at = 0;          // x (horizontal axis) or y (vertical axis) in logical pixels
    bool labelled = false;  // crowded labels are thinned out; the tick stays
    QRectF box;             // the label's place, when labelled
};

struct ChartLabel {
    enum class Kind { Value, Name, Point, Segment };
    Kind kind;
    int item;  // the bar, point or segment it belongs to
    QString text;
    QRectF box;  // drawn on a patch of the background
};

// Which way a bar chart's bars grow from 0: up, names under them, or left to
// right, names before them. One layout serves both, turned.
enum class BarDirection { Up, Across };

struct ChartLayout {
    // A bar chart (one value axis, a slot per bar) or a plane (two axes).
    enum class Kind { Plane, Bars };

    QRectF bounds;
    QRectF titleArea;
    QRectF plot;         // inside the frame; for an empty chart, where "Sin datos" goes
    bool empty = false;  // nothing to show: no axes, only the title and "Sin datos"
    Kind kind = Kind::Plane;
    BarDirection barDirection = BarDirection::Up;  // bars only
    ChartAxis x, y;                                // a bar chart uses only its value axis
    std::vector<ChartTick> xTicks, yTicks;         // on the value axis only, for bars
    double barSlot = 0;                            // the width (height, across) given to each bar
    std::vector<ChartLabel> labels;                // values, names, point and segment labels
    QRectF legend;                                 // the line's sample and equation; empty for none
    QString legendText;
    QRectF summary;  // the model's summary, in its row above the legend; empty for none
    QString summaryText;

    double mapX(long double value) const;
    double mapY(long double value) const;
    QPointF map(long double x, long double y) const { return {mapX(x), mapY(y)}; }
    bool across() const { return barDirection == BarDirection::Across; }
    // A bar chart's value axis and its ticks: x across, y up.
    const ChartAxis& valueAxis() const { return across() ? x : y; }
    const std::vector<ChartTick>& valueTicks() const { return across() ? xTicks : yTicks; }
    // The middle of bar i along the axis the bars are spread over.
    double barCentre(int index) const;
    // Bar i drawn from 0 to its height (at least a pixel thick).
    QRectF barRect(int index, double height) const;
};

ChartLayout LayOutChart(const ChartModel& model, const QRectF& bounds, const QFont& font);

// What hovering at a point of the chart shows: the name and values of the bar
// (its slot, its name or its value) or of the points there, a segment's label
// (on the segment or its label), the line's equation (on the line or its
// legend), text "" for none; the area it holds for, which the pointer leaves
// to hide it; and the element it names, which it stands beside.
struct ChartTip {
    QString text;
    QRectF area;
    std::optional<ChartElement> element = {};
};
ChartTip ChartToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at);

// Where a chart that scrolls (a class across, taller than its window) draws
// its value axis while the axis's own row is out of sight: a band at the
// bottom of the part in sight (visible, in the layout's pixels) with the
// frame's bottom edge, the ticks and their labels; empty where the axis is in
// sight already or the chart has no axis across.
QRectF PinnedAxisBand(const ChartLayout& layout, const QRectF& visible);

// The least height at which every bar of a chart across has a row of its
// own, its name and value on it whole; 0 for any other chart. A view shorter
// than that labels every second (fifth, tenth...) row.
double ChartRowsHeight(const ChartModel& model, const QFont& font);

// The chart's title is drawn bold in the chart's font.
QFont ChartTitleFont(const QFont& font);

// A bar chart's reference at value: a line across the plot, and the band
// about it that hovering names.
QLineF ReferenceLine(const ChartLayout& layout, double value);
QRectF ReferenceBand(const ChartLayout& layout, double value);

// The text of a bar's value: the shortest that reads back as the same float.
QString ValueText(double value);

// The part of y = m x + b inside the view, if any, as two points of the view.
bool ClipLine(long double m, long double b, const ChartAxis& x, const ChartAxis& y, long double& x1,
              long double& y1, long double& x2, long double& y2);

// Sizes the painter and the layout share.
namespace ChartMetrics {
constexpr double Pad = 8;
constexpr double TickLength = 4;
constexpr double Gap = 3;
constexpr double PointRadius = 3.5;
constexpr double LineWidth = 2;     // the line, and the arrows
constexpr double SegmentWidth = 4;  // a segment without an arrow stands out of a line along it
constexpr double ThinWidth = 1;     // a thin segment, and the reference across the bars
constexpr double ArrowHalfWidth = 4;
constexpr double LegendSample = 18;
constexpr double BarInset = 4;  // between the frame and the first and last bars' slots  // the length of the
                                // line drawn before the equation
}  // namespace ChartMetrics
