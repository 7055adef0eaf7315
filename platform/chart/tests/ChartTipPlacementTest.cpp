// The tooltip beside its element, laid out in process (the layout is pure
// data): for each kind of chart the programs draw, on the screens of 1366x768
// and 1920x1080 at scale 1 and 2, every element's tooltip lies on the screen,
// near its element, and covers neither the element, its ring, another
// element's label, a tick nor the owner's window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "LayoutChecks.h"
#include "chart/ChartLayout.h"
#include "chart/ChartTipPlacement.h"
#include "chart/ChartTipWindow.h"
#include "chart/ChartWalk.h"
#include "forms/Look.h"
#include "text/DecimalSeparatorScope.h"

namespace {

ChartModel classAcross(int size) {
    std::vector<std::pair<std::string, float>> students;
    for (int i = 1; i <= size; ++i)
        students.emplace_back("Alumno " + std::to_string(i), static_cast<float>((i * 7) % 11));
    students[0].second = 1e30f;
    students[size / 2].second = -0.0001f;
    if (size > 2) students[size - 1].first = "Zúñiga Echeverría";
    ChartModel model = Bars(students);
    model.barsAcross = true;
    return model;
}

ChartModel arrayOf100() {
    std::vector<float> values;
    for (int i = 0; i < 100; ++i) values.push_back(static_cast<float>((i * 37) % 200) - 100.5f);
    values[50] = 3.4e38f;
    return Bars(values);
}

ChartModel hundredRoundALine() {
    std::vector<XY> points;
    for (int i = 0; i < 100; ++i) points.emplace_back(2000 + i, 3 * (2000 + i) + ((i * 13) % 7) - 3.0f);
    ChartModel model = Scatter(points, XY{3, 0});
    model.line->label = "Y = 3x +0";
    return model;
}

ChartModel complexes() {
    ChartModel model = ArrowsFromZero({{"Z1", {3, 4}},
                                       {"Z2", {1, -2}},
                                       {"Suma", {4, 2}},
                                       {"Resta", {2, 6}},
                                       {"Producto", {11, -2}},
                                       {"Division", {-1, 2}}});
    return model;
}

ChartModel plane() {
    ChartModel model = TwoPoints({1, 2}, {4, 6}, {4.0f / 3, 2.0f / 3});
    model.segments[0].label = "d = 5";
    model.line->label = "Y = 1,33333337306976x +0,666666626930237";
    return model;
}

struct Chart {
    const char* name;
    ChartModel model;
};

struct Screen {
    const char* name;
    QSize size;
    int scale;
};

class TipPlacement : public ::testing::TestWithParam<Screen> {};

TEST_P(TipPlacement, EveryTooltipStandsBesideItsElementCoveringNothingOfTheChart) {
    const DecimalSeparatorScope comma(",");
    const Screen screen = GetParam();
    const QRectF desktop(QPointF(), QSizeF(screen.size) / screen.scale);
    const QFont font = FormFont();
    ChartTipWindow tip(nullptr);
    tip.setFont(font);
    const Chart charts[] = {{"5 students", classAcross(5)},
                            {"30 students", classAcross(30)},
                            {"100 students", classAcross(100)},
                            {"100 values", arrayOf100()},
                            {"100 points", hundredRoundALine()},
                            {"complex numbers", complexes()},
                            {"two points", plane()}};
    for (const Chart& chart : charts) {
        // The chart as it opens at the right of the screen, scrolled to each
        // element in turn where its rows are taller than the screen.
        const double height = std::max(360.0, ChartRowsHeight(chart.model, font));
        const QRectF bounds(0, 0, 480, height);
        const ChartLayout layout = LayOutChart(chart.model, bounds, font);
        const QPointF window(desktop.right() - 490, 40);
        const double inSight = std::min(height, desktop.height() - 80);
        const std::vector<ChartElement> order = WalkOrder(chart.model);
        ASSERT_FALSE(order.empty()) << chart.name;
        for (const ChartElement& element : order) {
            const QRectF box = ElementBox(chart.model, layout, element);
            const double scrolled = std::clamp(box.center().y() - inSight / 2, 0.0, height - inSight);
            const QRectF area = desktop.translated(-window.x(), -window.y() + scrolled);
            // The owner's window on its left, as the chart opens beside it.
            const QRectF owner =
                QRectF(window.x() - 460, 60, 450, 420).translated(-window.x(), -window.y() + scrolled);
            const QString text = ElementText(chart.model, element);
            const QRectF place =
                PlaceTip(QSizeF(tip.sizeFor(text)), chart.model, layout, element, area, {owner});
            const TipSurroundings around = SurroundingsOf(chart.model, layout, element);
            const std::string where = std::string(chart.name) + ", " + text.toStdString();
            EXPECT_TRUE(area.contains(place)) << where << ": off the screen";
            EXPECT_FALSE(owner.intersects(place)) << where << ": over the owner's controls";
            EXPECT_FALSE(around.element.intersects(place)) << where << ": over its element or ring";
            for (const QRectF& other : around.texts)
                EXPECT_FALSE(other.intersects(place)) << where << ": over a label or tick";
            // Beside it: touching the box round it and its ring, or along its line.
            const QRectF near = around.element.boundingRect().adjusted(-40, -40, 40, 40);
            EXPECT_TRUE(near.intersects(place)) << where << ": far from its element";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TipPlacement,
                         ::testing::Values(Screen{"1366x768_at_1", {1366, 768}, 1},
                                           Screen{"1366x768_at_2", {1366, 768}, 2},
                                           Screen{"1920x1080_at_1", {1920, 1080}, 1},
                                           Screen{"1920x1080_at_2", {1920, 1080}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
