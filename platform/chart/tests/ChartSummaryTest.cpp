// A chart's summary row and a bar chart's reference (a mean): where the
// layout puts them, what hovering and the walk say of them, and the room a
// class across keeps for them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

#include "ChartSamples.h"
#include "chart/ChartLayout.h"
#include "chart/ChartWalk.h"
#include "forms/QtBridge.h"

namespace {

const QRectF bounds(0, 0, 480, 360);

ChartModel summedUp(bool across) {
    ChartModel model = Bars({{"Ana", 8.5f}, {"Bea", 7}, {"Carla", 9}, {"Dan", 4}, {"Eva", 5.5f}});
    model.title = "Notas por alumno";
    model.barsAcross = across;
    model.reference = ChartReference{6.8, "Media: 6.8"};
    model.summary = "5 alumnos; media 6.8; mediana 7; nota más baja 4 (Dan); nota más alta 9 (Carla)";
    return model;
}

class SummedUpBars : public ::testing::TestWithParam<bool> {};

TEST_P(SummedUpBars, TheSummaryAndTheLegendHaveRowsOfTheirOwnAboveThePlot) {
    const ChartModel model = summedUp(GetParam());
    const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
    ASSERT_FALSE(layout.summary.isEmpty());
    ASSERT_FALSE(layout.legend.isEmpty());
    EXPECT_EQ(layout.summaryText, ToQString(model.summary)) << "it fits whole";
    EXPECT_EQ(layout.legendText, "Media: 6.8");
    // With room for the walk's ring around it, clear of the title and the legend.
    EXPECT_GE(layout.summary.top(), layout.titleArea.bottom() + 2 * ChartMetrics::Gap);
    EXPECT_GE(layout.legend.top(), layout.summary.bottom() + 2 * ChartMetrics::Gap);
    EXPECT_LE(layout.legend.bottom(), layout.plot.top());
    EXPECT_TRUE(bounds.contains(layout.summary));
    for (const ChartLabel& label : layout.labels) {
        EXPECT_FALSE(label.box.intersects(layout.summary)) << label.text.toStdString();
        EXPECT_FALSE(label.box.intersects(layout.legend)) << label.text.toStdString();
    }
}

TEST_P(SummedUpBars, TheReferenceCrossesThePlotAtItsValueAndIsNamedThere) {
    const ChartModel model = summedUp(GetParam());
    const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
    const QLineF line = ReferenceLine(layout, 6.8);
    if (layout.across()) {
        EXPECT_DOUBLE_EQ(line.x1(), layout.mapX(6.8));
        EXPECT_DOUBLE_EQ(line.x1(), line.x2());
        EXPECT_DOUBLE_EQ(line.y1(), layout.plot.top());
        EXPECT_DOUBLE_EQ(line.y2(), layout.plot.bottom());
    } else {
        EXPECT_DOUBLE_EQ(line.y1(), layout.mapY(6.8));
        EXPECT_DOUBLE_EQ(line.y1(), line.y2());
        EXPECT_DOUBLE_EQ(line.x1(), layout.plot.left());
        EXPECT_DOUBLE_EQ(line.x2(), layout.plot.right());
    }
    // Between two bars' slots, where no bar is, hovering the line names it.
    const QPointF between = layout.across() ? QPointF(line.x1(), layout.plot.top() + 1)
                                            : QPointF(layout.plot.left() + 1, line.y1());
    EXPECT_EQ(ChartToolTip(model, layout, between).text, "Media: 6.8");
}

TEST_P(SummedUpBars, TheWalkEndsWithTheReferenceAndTheSummary) {
    const ChartModel model = summedUp(GetParam());
    const std::vector<ChartElement> order = WalkOrder(model);
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order[5], (ChartElement{ChartElement::Kind::Reference, 0}));
    EXPECT_EQ(order[6], (ChartElement{ChartElement::Kind::Summary, 0}));
    EXPECT_EQ(ElementText(model, order[5]), "Media: 6.8");
    EXPECT_EQ(ElementText(model, order[6]), ToQString(model.summary));
    const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
    EXPECT_TRUE(ElementBox(model, layout, order[6]).contains(layout.summary));
    EXPECT_FALSE(ElementBox(model, layout, order[5]).isEmpty());
    // A new mean keeps the walk on the mean, a new summary on the summary.
    ChartModel after = model;
    after.reference->value = 7;
    after.reference->label = "Media: 7";
    after.summary = "5 alumnos; media 7";
    EXPECT_EQ(KeptPlace(model, 5, after), 5);
    EXPECT_EQ(KeptPlace(model, 6, after), 6);
}

INSTANTIATE_TEST_SUITE_P(AcrossAndUp, SummedUpBars, ::testing::Bool());

// A summary too long for its row keeps as many figures as fit, each whole,
// and hovering it reads it whole.
TEST(ChartSummary, TooLongItKeepsWholeFiguresAndIsReadWholeOverIt) {
    ChartModel model = Scatter({{1, 1}, {2, 3}, {3, 2}});
    model.summary =
        "r = 0.5; error estándar de la pendiente 0.866025388240814; error estándar de la ordenada "
        "1.87082874774933";
    const ChartLayout narrow = LayOutChart(model, QRectF(0, 0, 300, 240), QApplication::font());
    const QString shown = narrow.summaryText;
    ASSERT_NE(shown, ToQString(model.summary));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("; …"))) << shown.toStdString();
    const QString kept = shown.chopped(3);
    EXPECT_TRUE(ToQString(model.summary).startsWith(kept + "; "))
        << "no figure is cut: " << shown.toStdString();
    EXPECT_LE(QFontMetricsF(QApplication::font()).horizontalAdvance(shown), 300 - 16);
    EXPECT_EQ(ChartToolTip(model, narrow, narrow.summary.center()).text, ToQString(model.summary));
    const std::vector<ChartElement> order = WalkOrder(model);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.back().kind, ChartElement::Kind::Summary);
    // Whole where it fits, and named over it as the walk names it.
    const ChartLayout wide = LayOutChart(model, QRectF(0, 0, 1200, 400), QApplication::font());
    EXPECT_EQ(wide.summaryText, ToQString(model.summary));
    const ChartTip tip = ChartToolTip(model, wide, wide.summary.center());
    EXPECT_EQ(tip.text, ToQString(model.summary));
    EXPECT_EQ(tip.element, (ChartElement{ChartElement::Kind::Summary, 0}));
}

// A thin segment (a residual) is drawn, fits the axes, and is not walked: its
// point names it.
TEST(ChartSummary, AThinSegmentIsNotWalked) {
    ChartModel model = Scatter({{1, 1}, {2, 3}});
    model.segments.push_back({1, 1, 1, 4, false, {}, true});
    const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
    EXPECT_GE(layout.y.hi, 4) << "the axes hold its ends";
    EXPECT_EQ(WalkOrder(model).size(), 2u);
}

// A class across is as tall as its rows and its two rows above them.
TEST(ChartSummary, AClassAcrossKeepsRoomForTheSummaryAndTheLegend) {
    ChartModel bare = summedUp(true);
    bare.reference.reset();
    bare.summary = "";
    const double row = QFontMetricsF(QApplication::font()).height() + 2 + ChartMetrics::Gap;
    EXPECT_NEAR(ChartRowsHeight(summedUp(true), QApplication::font()),
                ChartRowsHeight(bare, QApplication::font()) + 2 * row + 2 * ChartMetrics::Gap, 1);
}

}  // namespace
