#pragma once
// Where a chart's tooltip stands: beside the element it names, never over
// that element, its ring, another element's label or a tick, wherever the
// area (the screen, in the view's pixels) has such room. Pure geometry on the
// layout (ChartLayout.h) and the walk's shapes (ChartWalk.h).

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"

// What a tooltip beside the element keeps clear of: the element with its
// ring (never covered where the area has room), the texts and ticks of the
// chart that are not the element's, and the marks of the other elements
// (covered only where nothing else has room).
struct TipSurroundings {
    QPainterPath element;
    std::vector<QRectF> texts;
    std::vector<QPainterPath> marks;  // bars and points, arrows, segments and the line
};
TipSurroundings SurroundingsOf(const ChartModel& model, const ChartLayout& layout, ChartElement element);

// The tooltip's rectangle, of its size, in the layout's pixels: on the first
// side of the element (right, left, below, above; along either side of a
// line or segment, from its middle out) that lies inside the area and meets
// nothing of the surroundings; else the side that meets the fewest texts
// (and owners), then marks; always inside the area where it fits.
// Owners are rectangles kept clear as texts are: the chart's owner window,
// whose controls the tooltip covers only where nothing else has room.
// Where the pointer names the element from apart (the line from its legend),
// beside is that part: the tooltip stands beside it instead, and keeps clear
// of it too.
QRectF PlaceTip(QSizeF tip, const ChartModel& model, const ChartLayout& layout, ChartElement element,
                const QRectF& area, const std::vector<QRectF>& owners = {}, const QRectF& beside = {});
