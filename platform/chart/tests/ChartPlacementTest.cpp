// Where a chart opens against its owner: beside it on the side with room,
// smaller where only that fits, over the least of it where nothing does;
// always whole on the available area.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <ostream>

#include "chart/ChartPlacement.h"

QT_BEGIN_NAMESPACE
// For readable failures.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace {

const QSize preferred(480, 360);
const QSize minimum(240, 180);
const QRect sxga(0, 0, 1280, 1024);

struct Case {
    const char* name;
    QRect available;
    QRect owner;
    QRect chart;  // where it opens
    int covered;  // pixels of the owner it covers
};

const Case cases[] = {
    {"room_on_the_right", sxga, {100, 100, 400, 300}, {500, 100, 480, 360}, 0},
    {"owner_at_the_right_edge_opens_left", sxga, {800, 100, 400, 300}, {320, 100, 480, 360}, 0},
    {"owner_near_the_bottom_level_moved_up", sxga, {100, 900, 400, 100}, {500, 664, 480, 360}, 0},
    {"owner_as_wide_as_the_screen_opens_below", sxga, {0, 0, 1280, 400}, {0, 400, 480, 360}, 0},
    {"owner_at_the_bottom_as_wide_as_the_screen_opens_above",
     sxga,
     {0, 700, 1280, 324},
     {0, 340, 480, 360},
     0},
    {"area_beside_a_panel_and_another_screen",
     {1280, 24, 1280, 1000},
     {1400, 100, 400, 300},
     {1800, 100, 480, 360},
     0},
    // 1920x1080 at scale 2: the grades window leaves 277 pixels on its right.
    {"smaller_on_the_side_with_most_room", {0, 0, 960, 540}, {241, 142, 442, 343}, {683, 142, 277, 207}, 0},
    {"smaller_on_the_left_where_it_has_more_room",
     {0, 0, 960, 540},
     {300, 100, 600, 400},
     {0, 100, 300, 225},
     0},
    // 100 pixels free at each side and 50 above and below: a minimum chart
    // covers at least 140 by 130 of it.
    {"no_room_covers_the_least", {0, 0, 800, 600}, {100, 50, 600, 500}, {560, 420, 240, 180}, 140 * 130},
    {"screen_smaller_than_the_chart", {0, 0, 400, 300}, {0, 0, 200, 150}, {160, 120, 240, 180}, 40 * 30},
};

class ChartPlacement : public ::testing::TestWithParam<Case> {};

TEST_P(ChartPlacement, OpensBesideItsOwnerWholeOnTheScreen) {
    const Case& c = GetParam();
    const QRect chart = PlaceBeside(c.owner, preferred, minimum, c.available);
    EXPECT_EQ(chart, c.chart);
    EXPECT_TRUE(c.available.contains(chart));
    const QRect over = chart.intersected(c.owner);
    EXPECT_EQ(over.isEmpty() ? 0 : over.width() * over.height(), c.covered);
    EXPECT_GE(chart.width(), minimum.width());
    EXPECT_GE(chart.height(), minimum.height());
    EXPECT_LE(chart.width(), preferred.width());
    EXPECT_LE(chart.height(), preferred.height());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartPlacement, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartPlacementShrunk, KeepsThePreferredProportions) {
    const QRect chart = PlaceBeside({241, 142, 442, 343}, preferred, minimum, {0, 0, 960, 540});
    EXPECT_NEAR(static_cast<double>(chart.width()) / chart.height(), 4.0 / 3, 0.01);
}

// A class's chart, placed as any other, grows to its rows' height where the
// screen has room: beside the owner freely, below it only downwards, never
// over more of it, never off the area.
TEST(ChartPlacementTaller, GrowsToTheRowsWhereThereIsRoom) {
    struct Grow {
        const char* name;
        QRect placed, owner, available;
        int height;
        QRect expected;
    };
    const Grow grows[] = {
        {"beside_down", {500, 100, 480, 360}, {100, 100, 400, 300}, sxga, 560, {500, 100, 480, 560}},
        {"beside_up_at_the_bottom",
         {500, 664, 480, 360},
         {100, 900, 400, 100},
         sxga,
         560,
         {500, 464, 480, 560}},
        {"beside_up_to_the_screen",
         {683, 142, 277, 207},
         {241, 142, 442, 343},
         {0, 0, 960, 540},
         900,
         {683, 0, 277, 540}},
        {"below_only_down", {0, 400, 480, 360}, {0, 0, 1280, 400}, sxga, 900, {0, 400, 480, 624}},
        {"above_only_up", {0, 340, 480, 360}, {0, 700, 1280, 324}, sxga, 900, {0, 0, 480, 700}},
        {"short_enough_already", {500, 100, 480, 360}, {100, 100, 400, 300}, sxga, 300, {500, 100, 480, 360}},
    };
    for (const Grow& g : grows) {
        const QRect chart = Taller(g.placed, g.height, g.owner, g.available);
        EXPECT_EQ(chart, g.expected) << g.name;
        EXPECT_TRUE(g.available.contains(chart)) << g.name;
        EXPECT_EQ(chart.intersected(g.owner), g.placed.intersected(g.owner)) << g.name;
    }
}

// A class's chart as its window places it, from the owner's frame and client
// area. At 1366x768 and a scale of 1.5 the designed window leaves one pixel too
// few on its left for the chart's narrowest frame: the chart covers the
// owner's one-pixel side border, which shows nothing of it, and still opens
// as tall as its rows, covering nothing else of the owner. Below an owner, it
// never grows up over the owner's bottom border.
TEST(ChartPlacementOfAClass, CoversAtMostTheOwnersSideBorderAndGrowsToItsRows) {
    struct Opening {
        const char* name;
        QRect frame, inner, available;
        QSize preferred, minimum;
        int rows;
        QRect expected;
    };
    const Opening openings[] = {
        {"wxga_at_1.5",
         {241, 142, 435, 332},
         {242, 155, 433, 316},
         {0, 0, 911, 512},
         {482, 376},
         {242, 196},
         507,
         {0, 0, 242, 507}},
        {"below_a_framed_owner",
         {10, 10, 202, 152},
         {11, 11, 200, 150},
         {0, 0, 400, 400},
         {482, 362},
         {242, 182},
         362,
         {10, 162, 262, 238}},
        {"frameless_room_on_the_right",
         {241, 142, 442, 343},
         {241, 142, 442, 343},
         {0, 0, 1280, 1024},
         preferred,
         minimum,
         600,
         {683, 142, 480, 600}},
    };
    for (const Opening& o : openings) {
        const QRect chart = PlaceChart(o.frame, o.inner, {}, o.preferred, o.minimum, o.rows, o.available);
        EXPECT_EQ(chart, o.expected) << o.name;
        EXPECT_TRUE(o.available.contains(chart)) << o.name;
        const QRect shown(QPoint(o.inner.left(), o.frame.top()), QPoint(o.inner.right(), o.frame.bottom()));
        EXPECT_FALSE(chart.intersects(shown)) << o.name;
    }
}

}  // namespace
