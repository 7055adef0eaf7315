#pragma once
// What a chart shows, as plain data: each program fills it from its own
// numbers with its own texts, the painter (ChartPainter.h) draws it.
//
// A model with bars is a bar chart (one bar per entry, in order, from 0 on a
// value axis that holds 0); otherwise it is a plane with points, segments and
// a line. A model with none of these is drawn as "Sin datos".

#include <iosfwd>
#include <optional>
#include <vector>

#include "text/AnsiString.h"

struct ChartPoint {
    double x = 0;
    double y = 0;
    AnsiString label;     // drawn beside the point when not empty
    AnsiString tip = {};  // shown on hovering it; empty: the label and "(x; y)" by FloatToStr
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartBar {
    AnsiString label;  // the bar's name, drawn under it (or before it, across)
    double height = 0;
    AnsiString tip = {};  // shown on hovering it; empty: "label: height" by FloatToStr
    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

struct ChartSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool arrow = false;  // an arrowhead at (x2, y2)
    AnsiString label;    // drawn at the middle when not empty
    bool thin = false;   // a fine mark under the points (a residual), not a figure of its own
    friend bool operator==(const ChartSegment&, const ChartSegment&) = default;
};

// y = m x + b, drawn across the whole view.
struct ChartLine {
    double m = 0;
    double b = 0;
    AnsiString label;  // the equation, drawn as the line's legend
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// A value marked across a bar chart (a mean): a line over the whole plot at
// that value of the value axis, its sample and label in the legend.
struct ChartReference {
    double value = 0;
    AnsiString label;  // "Media: 6,7325", its legend and its name
    friend bool operator==(const ChartReference&, const ChartReference&) = default;
};

struct ChartModel {
    AnsiString title;        // drawn above the plot; the view's accessible name
    AnsiString description;  // what the chart shows, in words, for a screen reader
    std::vector<ChartPoint> points;
    std::vector<ChartBar> bars;
    std::vector<ChartSegment> segments;
    std::optional<ChartLine> line;
    std::optional<ChartReference> reference;  // bars only
    AnsiString summary;       // what sums the data up, in a row of its own above the plot; "" for none
    bool equalScale = false;  // the same length for a unit on both axes
    bool barsAcross = false;  // bars run left to right, their names on the left
    friend bool operator==(const ChartModel&, const ChartModel&) = default;
};

// One thing drawn that has a name, as the walk and the mouse reach it.
struct ChartElement {
    enum class Kind { Bar, Point, Segment, Line, Reference, Summary };
    Kind kind;
    int item;  // the bar, point or segment; 0 for the line, the reference and the summary
    friend bool operator==(const ChartElement&, const ChartElement&) = default;
};

// What an empty chart says, drawn and in its description.
inline constexpr char ChartNoData[] = "Sin datos";

// Whether a point, segment or line can be drawn: every coordinate finite.
// What is not is left out of the picture, its axes and its tooltips.
bool IsFinite(const ChartPoint& point);
bool IsFinite(const ChartSegment& segment);
bool IsFinite(const ChartLine& line);
// The model's line, when it has one that can be drawn.
inline bool HasFiniteLine(const ChartModel& model) { return model.line && IsFinite(*model.line); }
// The model's reference, when it has one that can be drawn over its bars.
bool HasFiniteReference(const ChartModel& model);
// What the legend says: the line's equation, or else the reference's label;
// "" for no legend.
AnsiString LegendOf(const ChartModel& model);

// Whether the model has anything to draw: a bar, or a finite point, segment
// or line.
bool HasData(const ChartModel& model);

// What names a bar or a point where it is hovered or walked to: its tip, or
// else "label: height" and "label (x; y)", the numbers by FloatToStr.
AnsiString TipOf(const ChartBar& bar);
AnsiString TipOf(const ChartPoint& point);

// For test failures and debugging: "(1, 2, P1)".
std::ostream& operator<<(std::ostream& out, const ChartPoint& point);
std::ostream& operator<<(std::ostream& out, const ChartBar& bar);
std::ostream& operator<<(std::ostream& out, const ChartSegment& segment);
