/*
 * Turns plain numbers into ChartModel values: marks to draw, plus a Spanish description that gives
 * the content in words. Each chart function starts from an empty model and fills marks and
 * description side by side, with the text helpers of the unnamed namespace supplying equations,
 * counts and lists. A line enters the model only when its slope and intercept are both finite;
 * other values that are not finite are still counted or written in the description, even where
 * they give no mark. The functions share no state, so they can be called in any order.
 */
#include "chart/ChartModels.h"

#include <algorithm>
#include <cmath>

#include "text/Conversions.h"

namespace {

bool isFinite(float value) { return std::isfinite(value); }
bool isFinite(const ChartXY& xy) { return isFinite(xy.first) && isFinite(xy.second); }

// "1 punto", "3 puntos": the count with the singular or the plural.
AnsiString counted(std::size_t count, const char* one, const char* many) {
    return IntToStr(static_cast<int>(count)) + " " + (count == 1 ? one : many);
}

AnsiString pointText(const ChartXY& p) {
    return "(" + FloatToStr(p.first) + "; " + FloatToStr(p.second) + ")";
}

// The regression window's equation: "Y = 2 X + 1", "Y = 2 X -1", "Y = 2 X".
AnsiString regressionEquation(float m, float b) {
    AnsiString equation = "Y = " + FloatToStr(m) + " X";
    // A negative b brings its own minus sign from FloatToStr, so only a space goes before it; a b
    // of 0 is left out altogether.
    if (b > 0)
        equation += " + ";
    else if (b < 0)
        equation += " ";
    if (b < 0 || b > 0) equation += FloatToStr(b);
    return equation;
}

// The plane window's equation: "Y = 2x +1".
AnsiString planeEquation(float slope, float intercept) {
    return "Y = " + FloatToStr(slope) + "x +" + FloatToStr(intercept);
}

// The complex window's text of a number: "1 + 2i", "-2-2i".
AnsiString complexText(const ChartXY& z) {
    return FloatToStr(z.first) + (z.second > 0 ? " + " : "") + FloatToStr(z.second) + "i";
}

// Whether a unit may have the same length on both axes without flattening
// the data: spans within a factor of ten (a lone point or a line of equal
// values counts as comparable).
bool comparableSpans(const std::vector<ChartXY>& points) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const ChartXY& p : points) {
        if (!isFinite(p)) continue;
        // The first finite point seeds both ranges. Without this the initial zeros would count as
        // data, and points with x from 100 to 101 would seem to span 101 instead of 1.
        if (!any) minX = maxX = p.first, minY = maxY = p.second;
        minX = std::min<double>(minX, p.first), maxX = std::max<double>(maxX, p.first);
        minY = std::min<double>(minY, p.second), maxY = std::max<double>(maxY, p.second);
        any = true;
    }
    // The extremes are held as double, so subtracting two floats near opposite ends of their range
    // does not overflow to infinity.
    const double spanX = maxX - minX, spanY = maxY - minY;
    // Both spans are 0 for one point, for repeats of it or when no point is finite, and that gives
    // true. Just one span of 0, as with (0, 5) and (3, 5), gives false.
    if (spanX == 0 || spanY == 0) return spanX == spanY;
    // Spans of 5 and 50 still pass, 5 and 51 do not.
    return std::max(spanX, spanY) <= 10 * std::min(spanX, spanY);
}

AnsiString barList(const std::vector<ChartBar>& bars) {
    AnsiString list;
    // Starts with a colon so that it can follow a count directly: two bars give ": A 7; B 5".
    for (std::size_t i = 0; i < bars.size(); ++i)
        list += (i == 0 ? ": " : "; ") + bars[i].label + " " + FloatToStr(bars[i].height);
    return list;
}

}  // namespace

ChartModel RegressionChart(const std::vector<ChartXY>& points, std::optional<ChartXY> line) {
    ChartModel model;
    model.title = "Puntos y recta de regresión";
    for (const ChartXY& p : points) model.points.push_back({p.first, p.second, {}});
    model.equalScale = comparableSpans(points);
    // Counts the points as given, including those with a coordinate that is not finite, which the
    // painter skips.
    model.description = points.empty() ? AnsiString("Sin puntos") : counted(points.size(), "punto", "puntos");
    if (line && isFinite(*line)) {
        const AnsiString equation = regressionEquation(line->first, line->second);
        model.line = ChartLine{line->first, line->second, equation};
        model.description += "; recta " + equation;
    }
    return model;
}

ChartModel PlanePointsChart(ChartXY p1, ChartXY p2, double distance, float slope, float intercept) {
    ChartModel model;
    model.title = "Dos puntos del plano";
    model.equalScale = true;
    model.points = {{p1.first, p1.second, "P1"}, {p2.first, p2.second, "P2"}};
    // Formatted once, so the segment's label and the description give the same text for the
    // distance.
    const AnsiString length = FloatToStr(distance);
    model.segments.push_back({p1.first, p1.second, p2.first, p2.second, false, "d = " + length});
    model.description = "P1 " + pointText(p1) + ", P2 " + pointText(p2) + "; distancia " + length;
    // With the same x the line is vertical: slope and intercept say nothing.
    if (p1.first != p2.first && isFinite(slope) && isFinite(intercept)) {
        const AnsiString equation = planeEquation(slope, intercept);
        model.line = ChartLine{slope, intercept, equation};
        model.description += "; recta " + equation;
    } else if (p1.first == p2.first) {
        model.description += "; sin recta (misma x)";
    } else {
        model.description += "; sin recta";  // its slope or intercept is beyond the float range
    }
    return model;
}

ChartModel PlanePointsChart() {
    ChartModel model;
    model.title = "Dos puntos del plano";
    model.equalScale = true;
    model.description = "Sin cálculo";
    return model;
}

ChartModel ComplexChart(const ComplexResults& numbers) {
    ChartModel model;
    model.title = "Plano complejo";
    model.equalScale = true;
    // This order is the order of the points in the model and of the entries in the description;
    // each name serves as both the point's label and the entry's start.
    const std::pair<const char*, ChartXY> shown[] = {{"Z1", numbers.z1},
                                                     {"Z2", numbers.z2},
                                                     {"Suma", numbers.suma},
                                                     {"Resta", numbers.resta},
                                                     {"Multiplicación", numbers.multiplicacion},
                                                     {"Division", numbers.division}};
    for (const auto& [name, z] : shown) {
        // The description doubles as the "not the first entry" flag. That works because every
        // number is written before the finite check below can skip it.
        if (!model.description.IsEmpty()) model.description += "; ";
        model.description += AnsiString(name) + " = " + complexText(z);
        // A part beyond the float range (INF, NAN) has no place in the plane.
        if (!isFinite(z)) continue;
        model.points.push_back({z.first, z.second, name});
        // A number equal to 0 would give an arrow without length or direction, so it stays a point
        // alone.
        if (z.first != 0 || z.second != 0) model.segments.push_back({0, 0, z.first, z.second, true, {}});
    }
    return model;
}

ChartModel ComplexChart() {
    ChartModel model;
    model.title = "Plano complejo";
    model.equalScale = true;
    model.description = "Sin cálculo";
    return model;
}

ChartModel GradesChart(const std::vector<std::pair<AnsiString, float>>& students) {
    ChartModel model;
    model.title = "Notas por alumno";
    for (const auto& [name, grade] : students) model.bars.push_back({name, grade});
    // The list is read back from the bars just added, so bars and description keep the same names
    // and order.
    model.description = students.empty()
                            ? AnsiString("Sin alumnos")
                            : counted(students.size(), "alumno", "alumnos") + barList(model.bars);
    return model;
}

ChartModel ArrayChart(const std::vector<float>& elements) {
    ChartModel model;
    model.title = "Elementos del arreglo";
    for (std::size_t i = 0; i < elements.size(); ++i)
        model.bars.push_back({IntToStr(static_cast<int>(i)), elements[i]});
    if (elements.empty()) {
        model.description = "Sin elementos";
        return model;
    }
    model.description = counted(elements.size(), "elemento", "elementos");
    // Lists the values without their positions, which barList would add: three elements give "3
    // elementos: 4; 5; 6".
    for (std::size_t i = 0; i < elements.size(); ++i)
        model.description += (i == 0 ? ": " : "; ") + FloatToStr(elements[i]);
    return model;
}
