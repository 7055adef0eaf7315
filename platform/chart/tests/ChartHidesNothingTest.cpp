// The charts of the five windows at their hardest (a class of 5, 30 and 100
// with 1E30 and -0,0001, an array with 3,4E38, 100 points round a line, the
// complex results, two points), opened as their windows open them on the
// screens people use: each value and name has its place whole in the view,
// no text covers another, the ring round an element covers no other's marks,
// and the window leaves its owner's controls in sight.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "LayoutChecks.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPlacement.h"
#include "chart/ChartWalk.h"
#include "forms/Look.h"
#include "text/DecimalSeparatorScope.h"

namespace {

struct Screen {
    const char* name;
    QSize size;
    int scale;
};
const Screen screens[] = {
    {"1366x768", {1366, 768}, 1},
    {"1366x768_at_2", {1366, 768}, 2},
    {"1920x1080", {1920, 1080}, 1},
    {"1920x1080_at_2", {1920, 1080}, 2},
};

struct Case {
    const char* name;
    ChartModel (*model)();
    QRect owner;  // the designed outer rectangle of the window it belongs to
};
const Case cases[] = {
    {"class_of_5", [] { return ClassOf(5); }, {241, 142, 442, 343}},
    {"class_of_30", [] { return ClassOf(30); }, {241, 142, 442, 343}},
    {"class_of_100", [] { return ClassOf(100); }, {241, 142, 442, 343}},
    {"hundred_values", HundredValues, {287, 150, 335, 319}},
    {"hundred_points", HundredPointsRoundALine, {283, 147, 342, 454}},
    {"complex_results", ComplexResults, {190, 115, 473, 424}},
    {"two_points", PlanePoints, {192, 114, 449, 395}},
};

// The owner on the screen, its client area, and where its controls stand in
// for the test: all of the client area but a margin of 20 pixels, as the
// five windows lay theirs out (the programs' own tests place the chart by
// their real controls).
struct Owner {
    QRect frame, inner;
    std::vector<QRect> controls;
};
Owner ownerOn(const QRect& designed, const QRect& available) {
    Owner owner;
    owner.frame = QRect(PlaceOnScreen(designed, available), designed.size());
    owner.inner =
        owner.frame.adjusted(FrameBorder, CaptionBarHeight + FrameBorder, -FrameBorder, -FrameBorder);
    owner.controls = {QRect(QPoint(20, 20), owner.inner.size() - QSize(40, 40))};
    return owner;
}

using Params = std::tuple<Case, Screen>;
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
class ChartHidesNothing : public ::testing::TestWithParam<Params> {
protected:
    void SetUp() override {
        const auto& [c, screen] = GetParam();
        model = c.model();
        font = FormFont();
        available = QRect(QPoint(0, 0), screen.size / screen.scale);
        owner = ownerOn(c.owner, available);
        const QSize border = owner.frame.size() - owner.inner.size();
        const QSize preferred(480, 360), minimum(200, 150);
        const double rows = ChartRowsHeight(model, font);
        chart = PlaceChart(owner.frame, owner.inner, owner.controls, preferred + border, minimum + border,
                           std::max(preferred.height(), static_cast<int>(rows)) + border.height(), available);
        // A class taller than its window scrolls: the view is as tall as its rows.
        const QSizeF view(chart.width() - border.width(),
                          std::max<double>(chart.height() - border.height(), rows));
        layout = LayOutChart(model, QRectF(QPointF(0, 0), view), font);
    }

    ChartModel model;
    QFont font;
    QRect available, chart;
    Owner owner;
    ChartLayout layout;
};

TEST_P(ChartHidesNothing, TheWindowLeavesItsOwnersControlsInSight) {
    EXPECT_TRUE(available.contains(chart));
    for (const QRect& control : owner.controls)
        EXPECT_FALSE(chart.intersects(control.translated(owner.inner.topLeft())))
            << "chart " << chart.x() << "," << chart.y() << " " << chart.width() << "x" << chart.height();
    EXPECT_GE(chart.width() - (owner.frame.width() - owner.inner.width()), 200);
}

TEST_P(ChartHidesNothing, EveryTextIsWholeInTheViewAndApartFromTheOthers) {
    ASSERT_FALSE(layout.empty);
    ExpectTextsApartAndWhole(layout);
}

const ChartLabel* labelOf(const ChartLayout& layout, ChartLabel::Kind kind, int item) {
    for (const ChartLabel& label : layout.labels)
        if (label.kind == kind && label.item == item) return &label;
    return nullptr;
}

TEST_P(ChartHidesNothing, EveryValueIsLabelledWhereItHasRoomAndTheExtremesAlways) {
    const DecimalSeparatorScope comma(",");
    layout = LayOutChart(model, layout.bounds, font);
    if (layout.kind == ChartLayout::Kind::Bars) {
        const int count = static_cast<int>(model.bars.size());
        // As tall as its rows, a class gives each its own.
        const bool rowEach = layout.across() && layout.bounds.height() >= ChartRowsHeight(model, font) - 0.5;
        int largest = 0, smallest = 0;
        for (int i = 0; i < count; ++i) {
            if (model.bars[i].height > model.bars[largest].height) largest = i;
            if (model.bars[i].height < model.bars[smallest].height) smallest = i;
        }
        for (const int extreme : {largest, smallest}) {
            const ChartLabel* value = labelOf(layout, ChartLabel::Kind::Value, extreme);
            ASSERT_NE(value, nullptr) << "bar " << extreme << " unlabelled";
            EXPECT_EQ(str(value->text), str(ValueText(model.bars[extreme].height)));
        }
        if (layout.across() && rowEach) {
            for (int i = 0; i < count; ++i) {
                EXPECT_NE(labelOf(layout, ChartLabel::Kind::Value, i), nullptr) << "value of row " << i;
                EXPECT_NE(labelOf(layout, ChartLabel::Kind::Name, i), nullptr) << "name of row " << i;
            }
        } else {
            EXPECT_GE(labelsOf(layout, ChartLabel::Kind::Value).size(), 4u);
        }
    } else {
        for (std::size_t i = 0; i < model.points.size(); ++i) {
            if (model.points[i].label.IsEmpty()) continue;
            EXPECT_NE(labelOf(layout, ChartLabel::Kind::Point, static_cast<int>(i)), nullptr)
                << model.points[i].label.str();
        }
        for (std::size_t i = 0; i < model.segments.size(); ++i) {
            if (model.segments[i].label.IsEmpty()) continue;
            EXPECT_NE(labelOf(layout, ChartLabel::Kind::Segment, static_cast<int>(i)), nullptr);
        }
    }
    // Every axis shows at least its two ends.
    const bool bars = layout.kind == ChartLayout::Kind::Bars;
    for (const std::vector<ChartTick>* ticks : {&layout.xTicks, &layout.yTicks}) {
        if (ticks->empty()) continue;
        ASSERT_GE(ticks->size(), 2u);
        EXPECT_TRUE(ticks->front().labelled) << "tick " << str(ticks->front().text);
        EXPECT_TRUE(ticks->back().labelled) << "tick " << str(ticks->back().text);
    }
    if (bars) {
        EXPECT_FALSE(layout.valueTicks().empty());
    }
}

// The marks and texts of an element, as drawn.
std::vector<QRectF> marksOf(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    std::vector<QRectF> marks;
    for (const ChartLabel& label : layout.labels)
        if (IsLabelOf(label, element)) marks.push_back(label.box);
    if (element.kind == ChartElement::Kind::Bar)
        marks.push_back(layout.barRect(element.item, model.bars[element.item].height));
    if (element.kind == ChartElement::Kind::Point) {
        const ChartPoint& p = model.points[element.item];
        const QPointF at = layout.map(p.x, p.y);
        const double r = ChartMetrics::PointRadius;
        marks.emplace_back(at.x() - r, at.y() - r, 2 * r, 2 * r);
    }
    return marks;
}

// A bar's or a point's ring, where the chart gives each element its own room
// (a row each, points apart), stands clear of every other element's mark and
// text. A plane at its least size (a screen with no room beside the owner)
// brings its points closer than a ring's reach; there, as between the thin
// bars of an array, the ring passes under the marks and texts
// (ChartFocusRing.HidesNoPixelOfAnyMarkOrText: it changes none of their pixels).
class RingStandsClear : public ChartHidesNothing {};
TEST_P(RingStandsClear, TheRingRoundAnElementCoversNoOtherElementsMarks) {
    const std::vector<ChartElement> order = WalkOrder(model);
    const bool roomy = layout.kind == ChartLayout::Kind::Bars
                           ? layout.across() && layout.barSlot >= QFontMetricsF(font).height() + 6 - 0.01
                           : order.size() <= 20 && layout.bounds.width() >= 250;
    ASSERT_TRUE(roomy) << "the elements stand closer than a ring's reach";
    for (const ChartElement& element : order) {
        if (element.kind == ChartElement::Kind::Line || element.kind == ChartElement::Kind::Segment) continue;
        const QRectF ring = FocusOutline(model, layout, element).boundingRect().adjusted(-1, -1, 1, 1);
        for (const ChartElement& other : order) {
            if (other == element || other.kind == ChartElement::Kind::Line ||
                other.kind == ChartElement::Kind::Segment)
                continue;
            for (const QRectF& mark : marksOf(model, layout, other))
                EXPECT_FALSE(ring.intersects(mark))
                    << ElementText(model, element).toStdString() << " rings over "
                    << ElementText(model, other).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartHidesNothing,
                         ::testing::Combine(::testing::ValuesIn(cases), ::testing::ValuesIn(screens)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_on_" +
                                    std::get<1>(info.param).name;
                         });

// The charts that give each element its own room: every class, and the
// planes but at their least size (a scale of 2 on 1366x768); an array's or a
// regression's hundred elements stand closer than a ring's reach.
std::vector<Params> roomyCharts() {
    std::vector<Params> roomy;
    for (const Case& c : cases)
        for (const Screen& screen : screens) {
            const std::string name = c.name;
            if (name == "hundred_values" || name == "hundred_points") continue;
            if ((name == "complex_results" || name == "two_points") &&
                std::string(screen.name) == "1366x768_at_2")
                continue;
            roomy.emplace_back(c, screen);
        }
    return roomy;
}
INSTANTIATE_TEST_SUITE_P(Charts, RingStandsClear, ::testing::ValuesIn(roomyCharts()), [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + "_on_" + std::get<1>(info.param).name;
});

}  // namespace
