#pragma once
// Charts of the kinds the programs draw, built here from plain numbers: the
// library and its tests know no program.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartModel.h"
#include "text/Conversions.h"

using XY = std::pair<float, float>;

// Points and, when given, the line y = first x + second, named "recta".
inline ChartModel Scatter(const std::vector<XY>& points, std::optional<XY> line = std::nullopt) {
    ChartModel model;
    model.title = "Puntos";
    for (const XY& p : points) model.points.push_back({p.first, p.second, {}});
    model.description = IntToStr(static_cast<int>(points.size())) + " puntos";
    if (line) model.line = ChartLine{line->first, line->second, "recta"};
    return model;
}

inline ChartModel Bars(const std::vector<std::pair<std::string, float>>& bars) {
    ChartModel model;
    model.title = "Barras";
    for (const auto& [name, height] : bars) model.bars.push_back({name, height});
    model.description = IntToStr(static_cast<int>(bars.size())) + " barras";
    return model;
}

// One bar per value, named by its position.
inline ChartModel Bars(const std::vector<float>& heights) {
    std::vector<std::pair<std::string, float>> bars;
    for (std::size_t i = 0; i < heights.size(); ++i) bars.emplace_back(std::to_string(i), heights[i]);
    return Bars(bars);
}

// Named points, each with an arrow from 0, on an equal scale.
inline ChartModel ArrowsFromZero(const std::vector<std::pair<std::string, XY>>& named) {
    ChartModel model;
    model.title = "Plano";
    model.equalScale = true;
    for (const auto& [name, p] : named) {
        model.points.push_back({p.first, p.second, name});
        model.segments.push_back({0, 0, p.first, p.second, true, {}});
    }
    model.description = IntToStr(static_cast<int>(named.size())) + " flechas";
    return model;
}

// P1 and P2, the segment between them named "d", and a line, on an equal scale.
inline ChartModel TwoPoints(XY p1, XY p2, XY line) {
    ChartModel model;
    model.title = "Dos puntos";
    model.equalScale = true;
    model.points = {{p1.first, p1.second, "P1"}, {p2.first, p2.second, "P2"}};
    model.segments.push_back({p1.first, p1.second, p2.first, p2.second, false, "d"});
    model.line = ChartLine{line.first, line.second, "recta"};
    model.description = "dos puntos";
    return model;
}

// ---- the charts of the five windows at their hardest ----

// A class of n students across, as its window names them: among the grades
// the largest and the smallest a float holds to a tenth of a thousandth
// (1E30, -0,0001) and two below 0.
inline ChartModel ClassOf(int n) {
    const char* names[] = {"Zúñiga", "Ana María", "Luis", "Valentina Sofía", "Eva", "Íñigo", "Bea"};
    std::vector<std::pair<std::string, float>> students;
    for (int i = 0; i < n; ++i) {
        float grade = static_cast<float>((i * 37) % 101) / 10;
        if (i == 1) grade = 1e30f;
        if (i == 2) grade = -0.0001f;
        if (i == n / 2 + 1) grade = -2.732f;
        if (i == n - 2) grade = -4.436f;
        students.emplace_back(std::string(names[i % 7]) + " " + std::to_string(i + 1), grade);
    }
    ChartModel model = Bars(students);
    model.title = "Notas por alumno";
    model.barsAcross = true;
    return model;
}

// 100 elements of an array, one of them the float range's 3,4E38.
inline ChartModel HundredValues() {
    std::vector<float> values;
    for (int i = 0; i < 100; ++i) values.push_back(static_cast<float>((i * 53) % 97) - 40);
    values[57] = 3.4e38f;
    values[50] = -176.2f;
    ChartModel model = Bars(values);
    model.title = "Elementos del arreglo";
    return model;
}

// 100 points round the line y = 2 x + 1, and the line with its fit.
inline ChartModel HundredPointsRoundALine() {
    std::vector<XY> points;
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>(i) / 4;
        points.emplace_back(x, 2 * x + 1 + static_cast<float>((i * 7) % 11 - 5) / 4);
    }
    ChartModel model = Scatter(points, XY{2, 1});
    model.title = "Puntos y recta de regresión";
    model.line->label = "Y = 2,00104212760925 X + 0,988392651081085; R² = 0,99456787109375";
    return model;
}

// Z1 = 3 + 4i, Z2 = 1 - 2i and their sum, difference, product and quotient.
inline ChartModel ComplexResults() {
    ChartModel model = ArrowsFromZero({{"Z1", {3, 4}},
                                       {"Z2", {1, -2}},
                                       {"Suma", {4, 2}},
                                       {"Resta", {2, 6}},
                                       {"Multiplicación", {11, -2}},
                                       {"Division", {-1, 2}}});
    model.title = "Plano complejo";
    return model;
}

// P1 (0; 0), P2 (3; 4), their distance and line.
inline ChartModel PlanePoints() {
    ChartModel model = TwoPoints({0, 0}, {3, 4}, {4.0f / 3, 0});
    model.title = "Dos puntos del plano";
    model.segments[0].label = "d = 5";
    model.line->label = "Y = 1,33333337306976x +0";
    return model;
}
