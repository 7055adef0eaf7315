/*
 * Answers what in a chart can be drawn and what text names it, apart from layout and painting. The
 * IsFinite overloads judge single items, and HasData and LegendOf build on such checks, so a NaN
 * or infinite coordinate counts against its own item alone.
 */
#include "chart/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "text/Conversions.h"

bool IsFinite(const ChartPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool IsFinite(const ChartSegment& s) {
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

bool IsFinite(const ChartLine& line) { return std::isfinite(line.m) && std::isfinite(line.b); }

bool HasFiniteReference(const ChartModel& model) {
    return !model.bars.empty() && model.reference && std::isfinite(model.reference->value);
}

AnsiString LegendOf(const ChartModel& model) {
    // A finite line with an empty label falls through to the reference, and a reference without
    // bars gives no legend.
    if (HasFiniteLine(model) && !model.line->label.IsEmpty()) return model.line->label;
    if (HasFiniteReference(model)) return model.reference->label;
    return {};
}

bool HasData(const ChartModel& model) {
    // A bar counts whatever its height, even NaN; points, segments and the line must be finite.
    if (!model.bars.empty()) return true;
    const auto finite = [](const auto& item) { return IsFinite(item); };
    return std::any_of(model.points.begin(), model.points.end(), finite) ||
           std::any_of(model.segments.begin(), model.segments.end(), finite) || HasFiniteLine(model);
}

AnsiString TipOf(const ChartBar& bar) {
    return bar.tip.IsEmpty() ? bar.label + ": " + FloatToStr(bar.height) : bar.tip;
}

AnsiString TipOf(const ChartPoint& point) {
    if (!point.tip.IsEmpty()) return point.tip;
    // The semicolon keeps the numbers apart where the decimal separator is a comma: "P1 (1,5; 2)".
    const AnsiString values = "(" + FloatToStr(point.x) + "; " + FloatToStr(point.y) + ")";
    return point.label.IsEmpty() ? values : point.label + " " + values;
}

std::ostream& operator<<(std::ostream& out, const ChartPoint& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.label.str() << ")";
}

std::ostream& operator<<(std::ostream& out, const ChartBar& b) {
    return out << "(" << b.label.str() << ", " << b.height << ")";
}

std::ostream& operator<<(std::ostream& out, const ChartSegment& s) {
    // A segment both arrow and thin prints as an arrow.
    return out << "(" << s.x1 << ", " << s.y1 << " -> " << s.x2 << ", " << s.y2
               << (s.arrow  ? " arrow "
                   : s.thin ? " thin "
                            : " ")
               << s.label.str() << ")";
}
