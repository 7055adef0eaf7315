#pragma once
// Draws a ChartModel with a QPainter in logical coordinates, antialiased, so
// the same code is sharp on a screen of any scale factor, in a grab and in the
// image that "Copiar imagen" copies. The layout is its own step so that tests
// can tell where each mark must land.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "chart/ChartAxis.h"
#include "chart/ChartModel.h"
#include "forms/Colours.h"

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

struct ChartTick {
    long double value = 0;
    QString text;           // FloatToStr, with the locale's decimal separator
    double at = 0;          // x (horizontal axis) or y (vertical axis) in logical pixels
    bool labelled = false;  // crowded labels are thinned out; the tick stays
};

struct ChartLayout {
    QRectF bounds;
    QRectF titleArea;
    QRectF plot;  // inside the frame
    bool bars = false;
    ChartAxis x, y;                         // x is unused by a bar chart
    std::vector<ChartTick> xTicks, yTicks;  // xTicks is empty for a bar chart
    double barSlot = 0;                     // the width given to each bar

    double mapX(long double value) const;
    double mapY(long double value) const;
    QPointF map(long double x, long double y) const { return {mapX(x), mapY(y)}; }
    double barCentre(int index) const { return plot.left() + barSlot * (index + 0.5); }
};

ChartLayout LayOutChart(const ChartModel& model, const QRectF& bounds, const QFont& font);
void PaintChart(QPainter& painter, const QRectF& bounds, const ChartModel& model, const QPalette& palette,
                const QFont& font);

// The part of y = m x + b inside the view, if any, as two points of the view.
bool ClipLine(long double m, long double b, const ChartAxis& x, const ChartAxis& y, long double& x1,
              long double& y1, long double& x2, long double& y2);
