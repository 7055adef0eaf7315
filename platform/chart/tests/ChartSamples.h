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
