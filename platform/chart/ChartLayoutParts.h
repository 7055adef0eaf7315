#pragma once
// Internal to the chart layer: the rooms of the layout (ChartLayout.h).
//   ChartTicks.cpp   the axes' ticks, their texts, the plot's edges
//   ChartLabels.cpp  what a label must keep clear of, and where it may go
//   ChartBars.cpp    a bar chart, up or across
//   ChartPlane.cpp   points, segments and the line on two axes

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"

namespace ChartLayoutParts {

// ---- ticks and axes ----

// Logical pixels far outside any window, so that QPainter never meets a
// coordinate it cannot rasterise.
double ClampedPixel(long double value);

// Whole logical pixels, so that the frame falls on device pixels.
QRectF WholePixels(const QRectF& rect);

// The finite values seen so far, lowest and highest.
struct Extent {
    long double lo = 0, hi = 0;
    bool any = false;
    void add(double value);
};

// An axis's tick texts: FloatToStr each, unless one of them takes the
// exponent form (below 0.00001 or from 1E15); then all do.
std::vector<ChartTick> TicksOf(const ChartAxis& axis);

double WidestText(const std::vector<ChartTick>& ticks, const QFontMetricsF& metrics);

// Where the row of texts under the plot begins, and its height with its gap:
// below the tick marks, low enough that it meets no label of the vertical
// axis's lowest tick.
double RowBelow(const QRectF& plot, double textHeight);
double RowBelowHeight(double textHeight);

// How many units apart labels go so that each has needed pixels, units being
// spacing pixels apart: the least count whose length is round (1, 2 or 5 times
// a power of ten, in the unit's terms); 0 where spacing is not positive.
int RoundEvery(double spacing, double needed, long double unit = 1);

// Places the ticks of the horizontal or the vertical axis of the layout's
// plot: every tick is marked; labels as often as they fit without touching,
// at a round distance, so they read 0 2 4 or 0 10 20, never 0 3 6.
void LabelTicks(std::vector<ChartTick>& ticks, const ChartAxis& axis, bool horizontal,
                const ChartLayout& layout, const QFontMetricsF& metrics);

// ---- labels ----

// What labels must keep clear of: other labels, points and bars (boxes), and
// segments and the line (strokes, with their width).
struct Obstacles {
    struct Stroke {
        QPointF a, b;
        double halfWidth;
    };
    std::vector<QRectF> boxes;
    std::vector<Stroke> strokes;

    bool hit(const QRectF& box) const;
    // The same, but for one box of them (a bar its value stands in).
    bool hitOtherThan(const QRectF& box, const QRectF& own) const;
};

// A label's box at the origin: its text and a margin.
QRectF TextBox(const QString& label, const QFontMetricsF& metrics);

// A placed label as the next must keep clear of it: with a blank beside it, so
// two labels never read as one.
inline QRectF SpacedLabel(const QRectF& box) { return box.adjusted(-4, -1, 4, 1); }

// A point's mark with the ring of background around it.
QRectF PointBox(QPointF centre);

// A point's label: beside it, on the first side (upper right first) where it
// covers nothing, stays inside, and is nearer the point than any of the
// others; nearest first. False where none is free.
// Where also allowed(candidate) holds, when given.
bool PlaceNearPoint(QRectF& box, QPointF point, const QRectF& inside, const Obstacles& obstacles,
                    const std::vector<QPointF>& others,
                    const std::function<bool(const QRectF&)>& allowed = nullptr);

// How far the ring round an element reaches beyond its mark and labels
// (ChartWalk.h): elements this far apart are ringed without covering each
// other.
constexpr double RingReach = 5;

// A segment's label: beside its middle, on either side, or further along it.
bool PlaceBesideSegment(QRectF& box, QPointF a, QPointF b, const QRectF& inside, const Obstacles& obstacles);

// ---- the two kinds ----

// Each fills the layout's axes, ticks, plot and labels below top.
void LayOutBars(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics);
void LayOutPlane(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics);

// The height of a bar's row across: a line of text, and room above and below
// it for the ring round the row (ChartWalk.h) clear of the rows beside it.
double RowHeight(const QFontMetricsF& metrics);

// What hovering at a point names (ChartToolTip).
ChartTip BarToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at);
ChartTip PlaneToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at);

}  // namespace ChartLayoutParts
