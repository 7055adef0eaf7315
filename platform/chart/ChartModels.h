#pragma once
// The chart of each program, built from the program's own numbers (not its
// window), so the window only has to pass what it holds. Descriptions are in
// Spanish and write numbers with FloatToStr, like the windows.

#include <optional>
#include <utility>
#include <vector>

#include "chart/ChartModel.h"
#include "text/AnsiString.h"

// (x, y) of a point, or (real, imaginary) of a complex number.
using ChartXY = std::pair<float, float>;

// linear_regression: the points in use as a scatter; the line (m, b) of the
// last Calcular while it belongs to those points, else nullopt. Equal scale
// when the two ranges are within a factor of ten of each other.
ChartModel RegressionChart(const std::vector<ChartXY>& points, std::optional<ChartXY> line);

// plane_points: the two points of the last calculation, the segment between
// them labelled with its length, and the line y = slope x + intercept through
// them unless both have the same x (or the slope or intercept is not finite:
// a line beyond the float range). Equal scale.
ChartModel PlanePointsChart(ChartXY p1, ChartXY p2, double distance, float slope, float intercept);
// plane_points before a calculation, or after Limpiar: an empty plane.
ChartModel PlanePointsChart();

// complex_numbers: the complex plane with the two numbers and their four
// results, each a labelled point with an arrow from 0. Equal scale.
struct ComplexResults {
    ChartXY z1, z2, suma, resta, multiplicacion, division;
};
ChartModel ComplexChart(const ComplexResults& numbers);
// complex_numbers before a calculation, or after Nuevo: an empty plane.
ChartModel ComplexChart();

// student_grades: one bar per student in the given order, named, the grade as
// its height.
ChartModel GradesChart(const std::vector<std::pair<AnsiString, float>>& students);

// array_operations: one bar per element in use, in order, labelled with its
// position (from 0, as the program counts them).
ChartModel ArrayChart(const std::vector<float>& elements);
