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

// Places the ticks of the horizontal or the vertical axis of the layout's
// plot: every tick is marked; labels only as often as they fit without touching.
void LabelTicks(std::vector<ChartTick>& ticks, bool horizontal, const ChartLayout& layout,
                const QFontMetricsF& metrics);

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
};

// A label's box at the origin: its text and a margin.
QRectF TextBox(const QString& label, const QFontMetricsF& metrics);

// A point's mark with the ring of background around it.
QRectF PointBox(QPointF centre);

// A point's label: beside it, on the first side (upper right first) where it
// covers nothing and stays inside, nearest first. False where none is free.
bool PlaceNearPoint(QRectF& box, QPointF point, const QRectF& inside, const Obstacles& obstacles);

// A segment's label: beside its middle, on either side, or further along it.
bool PlaceBesideSegment(QRectF& box, QPointF a, QPointF b, const QRectF& inside, const Obstacles& obstacles);

// ---- the two kinds ----

// Each fills the layout's axes, ticks, plot and labels below top.
void LayOutBars(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics);
void LayOutPlane(ChartLayout& layout, const ChartModel& model, double top, const QFontMetricsF& metrics);

// What hovering at a point names, "" for nothing.
QString BarToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at);
QString PlaneToolTip(const ChartModel& model, const ChartLayout& layout, QPointF at);

}  // namespace ChartLayoutParts
