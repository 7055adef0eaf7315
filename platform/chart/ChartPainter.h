#pragma once
// Draws a ChartModel with a QPainter in logical coordinates, antialiased, so
// the same code is sharp on a screen of any scale factor, in a grab and in the
// image that "Copiar imagen" copies. Where each mark and text goes is the
// layout's (ChartLayout.h); this only draws it.

#include <QColor>
#include <QRectF>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"
#include "forms/Colours.h"

struct ChartElement;
class QFont;
class QPainter;
class QPalette;

// The colours of a chart, from the palette in pairs that contrast at least
// 4.5:1 with the background: a palette colour that falls short is moved
// towards black or white until it does.
struct ChartColours {
    QColor background;  // QPalette::Base
    QColor ink;         // QPalette::Text: frame, ticks, every text
    QColor marks;       // QPalette::Highlight: points and bars
    QColor lines;       // QPalette::Link: the line, segments and arrows
    QColor grid;        // between background and ink; decoration only
};
ChartColours ColoursFor(const QPalette& palette);

void PaintChart(QPainter& painter, const QRectF& bounds, const ChartModel& model, const QPalette& palette,
                const QFont& font);
// The same with the layout made already (the view keeps it for its tooltips),
// and the ring round the element the keyboard has reached, where one has.
void PaintChart(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
                const QPalette& palette, const QFont& font, const ChartElement* ringed = nullptr);

// The value axis of a chart that scrolls, pinned in the band at the bottom of
// the part in sight (PinnedAxisBand), over the rows that pass under it.
void PaintPinnedAxis(QPainter& painter, const ChartLayout& layout, const QRectF& band,
                     const QPalette& palette, const QFont& font);

// The ring around the element the keyboard has reached (ChartWalk.h): a line
// of the ink between two bands of the background, so that it stands out at
// 4.5:1 from whatever lies around it, in any palette. It is drawn under every
// mark and text of the chart (PaintChart does so), so it marks its element and
// hides no part of it or of its neighbours: an arrow crossing it, a point near
// the line, the row beside it.
void PaintFocusRing(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
                    ChartElement element, const QPalette& palette);
