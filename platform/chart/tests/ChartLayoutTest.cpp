// Where the layout puts each mark and text: bars from 0, axes fitted to the
// data, every value labelled in its shortest text, names whole, nothing
// overlapping or cut, one notation per axis, "Sin datos" when empty, and what
// hovering names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "LayoutChecks.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartView.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

// Each test builds a ChartModel, passes it through layOut and compares the resulting ChartLayout,
// in pixels, with what the model asks for. Labels are picked out by kind with labelsOf and tied
// back to their bar or point by item or order. The parameterised suites run one body over a table
// of named cases, while marksOf and crosses rebuild the drawn marks from the layout's own mapping
// so that labels can be tested against them. Only the empty chart test paints pixels, and only the
// last test goes through a ChartView. Fonts are measured throughout, so a QApplication must exist
// before the tests run.
const QRectF chartBounds(0, 0, 480, 360);

// Uses the application font, the same one the tests measure with, so a width computed in a test
// can be compared with a box in the layout.
ChartLayout layOut(const ChartModel& model, QRectF bounds = chartBounds) {
    return LayOutChart(model, bounds, QApplication::font());
}

// The direction is the only difference between the two models of a case, so a test that fails in
// one direction alone points to code that depends on direction.
ChartModel grades(const std::vector<std::pair<std::string, float>>& students, bool across) {
    ChartModel model = Bars(students);
    model.barsAcross = across;
    return model;
}

// ---- bars ----

struct BarCase {
    const char* name;
    // Paired by index with the texts below. The test requires as many value labels as texts, so a
    // case needs one text per height.
    std::vector<float> heights;
    std::vector<const char*> values;  // the label over each bar
};

// Texts are the shortest that read back as the same float: 1.0f / 3 is stored as 0.3333333433, for
// which "0.33333334" is enough. Heights here must not be negative, because the test requires the
// value axis to start at exactly 0.
const BarCase barCases[] = {
    {"grades", {4.3f, 9.9f, 8.3f, 6.8f}, {"4.3", "9.9", "8.3", "6.8"}},
    {"one_grade", {7}, {"7"}},
    {"tiny_and_large", {0.001f, 8.5f}, {"0.001", "8.5"}},
    {"all_zero", {0, 0}, {"0", "0"}},
    {"thirds", {1.0f / 3, 2.0f / 3}, {"0.33333334", "0.6666667"}},
    {"large", {123456.79f, 3e6f}, {"123456.79", "3000000"}},
};

// GoogleTest finds this through the argument's type and prints the case's name in a failure, in
// place of the raw bytes of the struct.
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

// The bool of the tuple is the direction: true for bars across, false for upright ones.
class BarLayoutTest : public ::testing::TestWithParam<std::tuple<BarCase, bool>> {};

TEST_P(BarLayoutTest, StandOnZeroWithEveryValueInItsShortestText) {
    const auto& [c, across] = GetParam();
    std::vector<std::pair<std::string, float>> bars;
    for (std::size_t i = 0; i < c.heights.size(); ++i)
        bars.emplace_back("Alumno " + std::to_string(i), c.heights[i]);
    const ChartLayout layout = layOut(grades(bars, across));
    ASSERT_EQ(layout.kind, ChartLayout::Kind::Bars);
    EXPECT_EQ(layout.barDirection, across ? BarDirection::Across : BarDirection::Up);
    const ChartAxis& values = layout.valueAxis();
    const std::vector<ChartTick>& ticks = layout.valueTicks();
    // Addresses are compared, not contents: valueAxis() must return the layout's own x or y, since
    // two equal axes would otherwise hide a wrong choice of axis.
    EXPECT_EQ(&values, across ? &layout.x : &layout.y);
    // The value axis starts at 0, and no tick lies below it.
    EXPECT_EQ(values.lo, 0);
    // Stops the test here when there are no ticks, as front() on an empty vector is undefined.
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().value, 0);
    EXPECT_EQ(ticks.front().text, "0");
    for (const ChartTick& tick : ticks) EXPECT_GE(tick.value, 0);
    // Every bar has its value, whole.
    const auto labels = labelsOf(layout, ChartLabel::Kind::Value);
    // Must be fatal, because the loop below indexes c.values by the label's position.
    ASSERT_EQ(labels.size(), c.values.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Labels come in bar order, so position i in the list and bar i are the same.
        EXPECT_EQ(labels[i]->item, static_cast<int>(i));
        EXPECT_EQ(str(labels[i]->text), c.values[i]);
        EXPECT_TRUE(layout.plot.contains(labels[i]->box)) << c.values[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, BarLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(barCases), ::testing::Bool()),
                         [](const auto& info) {
                             // The suffix keeps names unique, as each case runs once per
                             // direction: "thirds" becomes "thirds_up" and "thirds_across".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_across" : "_up");
                         });

TEST(BarLayout, GoesBelowZeroOnlyForANegativeValue) {
    for (const bool across : {false, true}) {
        const ChartLayout layout = layOut(grades({{"Ana", 5}, {"Eva", -2}}, across));
        const ChartAxis& values = across ? layout.x : layout.y;
        // Strictly below -2 and, on the next line, strictly above 5: the axis goes past both bars'
        // ends and does not stop on them.
        EXPECT_LT(values.lo, -2);
        EXPECT_GT(values.hi, 5);
        const auto labels = labelsOf(layout, ChartLabel::Kind::Value);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(str(labels[1]->text), "-2");
    }
}

TEST(BarLayout, ValuesUseTheLocalesSeparator) {
    // Declared before the layout because the label texts are made while laying out. It needs a
    // name: an unnamed temporary would be destroyed at the end of this line, before any text is
    // written.
    DecimalSeparatorScope comma(",");
    const ChartLayout layout = layOut(grades({{"Ana", 8.3f}}, true));
    const auto labels = labelsOf(layout, ChartLabel::Kind::Value);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(str(labels[0]->text), "8,3");
}

// Names are written whole, so two that differ only at their end stay apart;
// one too long for its column keeps its beginning, is cut at its end, and is
// whole in its tooltip.
TEST(BarLayout, NamesAreWholeOrCutAtTheirEnd) {
    const std::vector<std::pair<std::string, float>> students = {
        {"María Fernández", 8.3f},
        {"María Fernanda", 9.5f},
        {"Bea", 4.3f},
        {"Valentina Sofía de los Ángeles Rodríguez Quintero 1", 6},
        {"Valentina Sofía de los Ángeles Rodríguez Quintero 2", 7},
    };
    // Kept in a variable because the tooltip is worked out from the model and the layout together,
    // and both must describe the same chart.
    const ChartModel model = grades(students, true);
    const ChartLayout layout = layOut(model);
    const auto names = labelsOf(layout, ChartLabel::Kind::Name);
    ASSERT_EQ(names.size(), students.size());
    // The first two names share "María Fern" and differ after it, so a cut at the end could make
    // them look alike. They must appear unshortened.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(str(names[i]->text), students[i].first);
    // These two differ only in their last digit, which the cut removes, so on the chart they may
    // read the same. The tooltip at each label's centre must tell them apart, with the full name
    // and the value 6 or 7.
    for (std::size_t i = 3; i < 5; ++i) {
        EXPECT_TRUE(names[i]->text.startsWith("Valentina Sofía")) << str(names[i]->text);
        EXPECT_TRUE(names[i]->text.endsWith(QChar(0x2026))) << str(names[i]->text);
        EXPECT_EQ(str(ChartToolTip(model, layout, names[i]->box.center()).text),
                  students[i].first + (i == 3 ? ": 6" : ": 7"));
    }
    // Each beside its own bar, left of the plot, inside the chart.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_NEAR(names[i]->box.center().y(), layout.barCentre(static_cast<int>(i)), 0.5);
        EXPECT_LE(names[i]->box.right(), layout.plot.left());
        EXPECT_GE(names[i]->box.left(), layout.bounds.left());
    }
}

TEST(BarLayout, NamesUnderUprightBarsAreWholeWhereTheyFit) {
    // Bars given as plain heights carry no names, so each is named by its index, "0" to "5".
    const ChartLayout layout = layOut(Bars(std::vector<float>{4, -2, 7.5f, 1, 3, -0.5f}));
    const auto names = labelsOf(layout, ChartLabel::Kind::Name);
    ASSERT_EQ(names.size(), 6u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(str(names[i]->text), std::to_string(i));
        EXPECT_NEAR(names[i]->box.center().x(), layout.barCentre(static_cast<int>(i)), 0.5);
        // Names go below the whole plot and not below the zero line, so the bars of -2 and -0.5,
        // which hang down from zero, cannot run into them.
        EXPECT_GE(names[i]->box.top(), layout.plot.bottom());
    }
}

// ---- the plane ----

struct FitCase {
    const char* name;
    std::vector<XY> points;
    double xLo, xHi;  // the x view must lie within these
};

// One point per year from 2015, rising by 1200: years(2024) has ten points and ends at 1550 + 9 *
// 1200 = 12350. A last year before 2015 would give no points, and the fit test reads the first
// one.
std::vector<XY> years(int last) {
    std::vector<XY> points;
    for (int year = 2015; year <= last; ++year)
        points.push_back({static_cast<float>(year), 1550.0f + 1200.0f * static_cast<float>(year - 2015)});
    return points;
}

// The heights cycle through 0 to 6 while x runs from 1 to 100, so x starts close to zero without
// reaching it.
std::vector<XY> oneToAHundred() {
    std::vector<XY> points;
    for (int i = 1; i <= 100; ++i) points.push_back({static_cast<float>(i), static_cast<float>(i % 7)});
    return points;
}

// The limits rule out an axis stretched to zero where the data is far from it: starting at 0, the
// ten years to 2024 would take up 9 / 2024 of the width, under half a percent. From 1 to 100, zero
// is near enough to be allowed in.
const FitCase fitCases[] = {
    {"years", years(2024), 2014, 2025},
    {"years_and_one_more", years(2025), 2014, 2026},
    {"one_to_a_hundred", oneToAHundred(), -10, 110},
    {"millionths", {{1e-6f, 1}, {4e-6f, 3}, {8e-6f, 2}}, 0.5e-6, 8.5e-6},
    {"negative", {{-40, 2}, {-30, 8}}, -41, -29},
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class PlaneFitTest : public ::testing::TestWithParam<FitCase> {};

// The points fill the plot along each axis, without an equal scale, with a
// line or without.
TEST_P(PlaneFitTest, TheAxesFitThePoints) {
    const FitCase& c = GetParam();
    // The line is y = x and must not widen the view. In the "negative" case it runs from -40 to
    // -30 while the points have y from 2 to 8, so taking it in would leave them about 6 / 48 of
    // the height.
    for (const bool line : {false, true}) {
        const ChartLayout layout =
            layOut(Scatter(c.points, line ? std::optional<XY>(XY{1, 0}) : std::nullopt));
        EXPECT_GE(layout.x.lo, c.xLo);
        EXPECT_LE(layout.x.hi, c.xHi);
        float xLo = c.points[0].first, xHi = xLo, yLo = c.points[0].second, yHi = yLo;
        for (const XY& p : c.points) {
            xLo = std::min(xLo, p.first), xHi = std::max(xHi, p.first);
            yLo = std::min(yLo, p.second), yHi = std::max(yHi, p.second);
            const QPointF at = layout.map(p.first, p.second);
            EXPECT_TRUE(layout.plot.contains(at)) << p.first << ", " << p.second;
        }
        // The span once stretched to include zero: 100 for x from 1 to 100, 40 for x from -40 to
        // -30.
        const long double extendX = std::max(xHi, 0.0f) - std::min(xLo, 0.0f);
        const long double fillX = (xHi - xLo) / (layout.x.hi - layout.x.lo);
        // The limit depends on how near zero the data lies. For 1 to 100 the ratio is 99 / 100,
        // above 0.85, so filling 0.8 is enough, which leaves room for an axis that takes in zero.
        // For -40 to -30 it is 10 / 40, so the points must fill more than 0.85.
        EXPECT_GT(fillX, (xHi - xLo) / extendX > 0.85L ? 0.8L : 0.85L) << "x";
        EXPECT_GT((yHi - yLo) / (layout.y.hi - layout.y.lo), 0.75L) << "y";
    }
}

INSTANTIATE_TEST_SUITE_P(Data, PlaneFitTest, ::testing::ValuesIn(fitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With an equal scale (the plane and the complex plane) the longer span still
// fills its axis.
TEST(PlaneLayout, EqualScaleFillsTheAxisOfTheLongerSpan) {
    // Spans of 31 across and 3 up, so x decides the scale. Filling more than 0.85 means the x view
    // is less than about 36.5 wide. The tall case swaps the roles, with spans of 1 and 40.
    const ChartLayout wide = layOut(TwoPoints({-1, 2}, {30, 5}, {0.1f, 2}));
    EXPECT_GT((30.0L + 1) / (wide.x.hi - wide.x.lo), 0.85L);
    const ChartLayout tall = layOut(TwoPoints({1, -20}, {2, 20}, {40, -60}));
    EXPECT_GT(40.0L / (tall.y.hi - tall.y.lo), 0.85L);
    for (const ChartLayout* layout : {&wide, &tall}) {
        // Data units per pixel on each axis. Their ratio must be 1 whatever the shape of the plot,
        // otherwise distances and angles would be distorted.
        const double perPixelX = static_cast<double>(layout->x.hi - layout->x.lo) / layout->plot.width();
        const double perPixelY = static_cast<double>(layout->y.hi - layout->y.lo) / layout->plot.height();
        EXPECT_NEAR(perPixelX / perPixelY, 1, 1e-9);
    }
}

// Every tick of an axis in one notation: all with an exponent or none.
TEST(PlaneLayout, OneNotationPerAxis) {
    // Very small and very large values, spans that cross a power of ten such as 5E-6 to 1.5E-5,
    // and axes that contain zero or change sign.
    const std::vector<XY> sets[] = {
        {{1e-6f, 0}, {8e-6f, 1}}, {{5e-6f, 0}, {1.5e-5f, 1}}, {{0, 0}, {1.5e-5f, 1}},
        {{1e14f, 0}, {2e15f, 1}}, {{0, 0}, {1, 1}},           {{-3e-5f, 2}, {3e-5f, 4}},
        {{0, 1e-7f}, {1, 3e-5f}},
    };
    for (const std::vector<XY>& points : sets) {
        const ChartLayout layout = layOut(Scatter(points));
        for (const std::vector<ChartTick>* ticks : {&layout.xTicks, &layout.yTicks}) {
            int withExponent = 0, nonZero = 0;
            std::string all;
            for (const ChartTick& tick : *ticks) {
                all += str(tick.text) + " ";
                // Zero is written without an exponent even beside ticks that have one, so counting
                // it would make a consistent axis look mixed.
                if (tick.value == 0) continue;
                ++nonZero;
                withExponent += tick.text.contains('E');
            }
            EXPECT_TRUE(withExponent == 0 || withExponent == nonZero) << all;
        }
    }
}

// ---- nothing overlaps, nothing is cut ----

struct CrowdCase {
    const char* name;
    ChartModel model;
};

// Names repeat after six numbers, so a longer list would give two points the same name.
ChartModel complexPlane(const std::vector<XY>& numbers) {
    const char* names[] = {"Z1", "Z2", "Suma", "Resta", "Multiplicación", "Division"};
    std::vector<std::pair<std::string, XY>> named;
    for (std::size_t i = 0; i < numbers.size(); ++i) named.emplace_back(names[i % 6], numbers[i]);
    return ArrowsFromZero(named);
}

// A grid of five columns, 0.05 apart, and five rows, 0.04 apart, the last row one point short:
// point 23 is at (1.15, 1.16). The line y = 0.5 x + 0.5 starts at point 0, (1, 1), and runs on
// through the cluster.
ChartModel labelledCluster() {
    ChartModel model = Scatter({});
    for (int i = 0; i < 24; ++i)
        model.points.push_back({1 + (i % 5) * 0.05, 1 + (i / 5) * 0.04, "Punto " + std::to_string(i)});
    model.line = ChartLine{0.5, 0.5, "recta"};
    return model;
}

ChartModel withLegendOverData() {
    ChartModel model = Scatter({{0, 10}, {1, 9}, {2, 8}, {3, 1}}, XY{-3, 10});
    // The label can be set this way only because Scatter was given a line; without its second
    // argument there would be nothing to dereference. This line passes through the first and last
    // points, (0, 10) and (3, 1).
    model.line->label = "Y = -3 X + 10";
    return model;
}

ChartModel manyBars() {
    std::vector<std::pair<std::string, float>> bars;
    for (int i = 0; i < 40; ++i) bars.emplace_back("Alumno " + std::to_string(i), static_cast<float>(i % 11));
    return Bars(bars);
}

ChartModel manyBarsAcross() {
    ChartModel model = manyBars();
    model.barsAcross = true;
    return model;
}

// The order matters: EveryNameOfTheWindowsChartsIsShown picks entries 0, 2, 3 and 4 by index, so
// new cases belong at the end.
const CrowdCase crowdCases[] = {
    {"complex", complexPlane({{2, 1}, {1, -1.5f}, {3, -0.5f}, {1, 2.5f}, {3.5f, -2}, {0.2f, 1.2f}})},
    {"complex_near_each_other",
     complexPlane({{1, 2}, {1.1f, 2}, {1, 2.1f}, {0.9f, 1.9f}, {1.05f, 2.05f}, {1, 1.95f}})},
    {"complex_all_equal", complexPlane({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}})},
    {"two_equal_points", TwoPoints({2, 3}, {2, 3}, {0, 3})},
    {"two_points", TwoPoints({-1, 2}, {3, 5}, {0.75f, 2.75f})},
    {"two_close_points", TwoPoints({0, 0}, {0.01f, 0.01f}, {1, 0})},
    {"labelled_cluster", labelledCluster()},
    {"legend_over_data", withLegendOverData()},
    {"many_bars", manyBars()},
    {"many_bars_across", manyBarsAcross()},
};

void PrintTo(const CrowdCase& c, std::ostream* out) { *out << c.name; }

class CrowdTest : public ::testing::TestWithParam<std::tuple<CrowdCase, QSizeF>> {};

// Obstacles in pixels: the points, the bars, the segments and the line.
struct Marks {
    std::vector<QRectF> boxes;
    // Centre lines without thickness; the half width is added when they are tested against a box.
    std::vector<std::pair<QPointF, QPointF>> strokes;
};

// Positions come from the layout's own map and barRect, so the obstacles stand where the layout
// believes the marks are, with no second mapping to keep in step.
Marks marksOf(const ChartModel& model, const ChartLayout& layout) {
    Marks marks;
    for (const ChartPoint& p : model.points) {
        const QPointF at = layout.map(p.x, p.y);
        marks.boxes.emplace_back(at.x() - ChartMetrics::PointRadius, at.y() - ChartMetrics::PointRadius,
                                 2 * ChartMetrics::PointRadius, 2 * ChartMetrics::PointRadius);
    }
    for (std::size_t i = 0; i < model.bars.size(); ++i)
        marks.boxes.push_back(layout.barRect(static_cast<int>(i), model.bars[i].height));
    for (const ChartSegment& s : model.segments)
        marks.strokes.emplace_back(layout.map(s.x1, s.y1), layout.map(s.x2, s.y2));
    long double x1, y1, x2, y2;
    // The checks must stay in this order: the line is read only if there is one, and the four
    // coordinates are uninitialised until ClipLine succeeds.
    if (model.line && ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
        marks.strokes.emplace_back(layout.map(x1, y1), layout.map(x2, y2));
    return marks;
}

// Whether a stroke of the given half width passes through the box: sampled
// along its length at a quarter pixel.
bool crosses(const std::pair<QPointF, QPointF>& stroke, const QRectF& box, double halfWidth) {
    const QPointF along = stroke.second - stroke.first;
    const double length = std::hypot(along.x(), along.y());
    // Growing the box by half the stroke's width lets the stroke be tested as a bare line of
    // points.
    const QRectF grown = box.adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth);
    // The loop runs at least once, so a stroke between two equal points is tested as a single
    // point, and the length check keeps it from dividing by zero. A stroke 10 pixels long is
    // tested at 41 points.
    for (double t = 0; t <= length; t += 0.25)
        if (grown.contains(stroke.first + along * (length > 0 ? t / length : 0))) return true;
    return false;
}

TEST_P(CrowdTest, NoLabelOverlapsAnotherOrAMarkOrIsCut) {
    const auto& [c, size] = GetParam();
    const ChartLayout layout = layOut(c.model, QRectF(QPointF(0, 0), size));
    ExpectTextsApartAndWhole(layout);
    const Marks marks = marksOf(c.model, layout);
    for (const ChartLabel& label : layout.labels) {
        int own = 0;
        // The label's own point or bar is counted as well, so a label must stand beside its mark
        // and not only avoid the others.
        for (const QRectF& mark : marks.boxes) own += mark.intersects(label.box);
        EXPECT_EQ(own, 0) << str(label.text) << " over a point or bar";
        // A half width of 1 treats each stroke as two pixels wide.
        for (const auto& stroke : marks.strokes)
            EXPECT_FALSE(crosses(stroke, label.box, 1)) << str(label.text) << " over a line or arrow";
    }
    // The legend covers no data: it lies outside the plot.
    if (!layout.legend.isEmpty()) {
        EXPECT_FALSE(layout.legend.intersects(layout.plot));
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, CrowdTest,
                         ::testing::Combine(::testing::ValuesIn(crowdCases),
                                            ::testing::Values(QSizeF(480, 360), QSizeF(240, 180),
                                                              QSizeF(900, 250))),
                         [](const auto& info) {
                             // Sizes are cast to whole numbers because std::to_string of a double
                             // would give "480.000000", and a dot is not allowed in a test name.
                             // The result reads like "complex_480x360".
                             const QSizeF size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(static_cast<int>(size.width())) + "x" +
                                    std::to_string(static_cast<int>(size.height()));
                         });

// Where there is room, every name is shown; points on one spot share a label.
TEST(PlaneLayout, EveryNameOfTheWindowsChartsIsShown) {
    const CrowdCase cases[] = {crowdCases[0], crowdCases[2], crowdCases[3], crowdCases[4]};
    for (const CrowdCase& c : cases) {
        const ChartLayout layout = layOut(c.model);
        std::vector<std::string> shown;
        // A shared label such as "P1, P2" counts as two names. This works only while no single
        // name contains a comma and a space.
        for (const ChartLabel& label : layout.labels)
            for (const QString& name : label.text.split(", ")) shown.push_back(str(name));
        std::vector<std::string> names;
        for (const ChartPoint& p : c.model.points)
            if (!p.label.IsEmpty()) names.push_back(p.label.str());
        for (const ChartSegment& s : c.model.segments)
            if (!s.label.IsEmpty()) names.push_back(s.label.str());
        // Sorting removes the order of placement but keeps repeats, so a name missing, shown twice
        // or made up fails the comparison.
        std::sort(shown.begin(), shown.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(shown, names) << c.name;
    }
    const ChartLayout same = layOut(TwoPoints({2, 3}, {2, 3}, {0, 3}));
    ASSERT_FALSE(same.labels.empty());
    EXPECT_EQ(str(same.labels[0].text), "P1, P2");
}

// A legend too long for its row is shortened inside its numbers, as a field
// is: every number rounded and marked, keeping its sign, first digit and
// exponent, and the words between them, so the fit after the equation is
// still read, in a window as narrow as the one beside its owner.
TEST(PlaneLayout, ALongLegendKeepsEveryPartOfIt) {
    struct Case {
        const char* legend;
        // Pieces that survive shortening, each number ending at its decimal comma because the
        // digits kept after it vary with the width. The mark comes before the sign:
        // -1,23456789012345E-20 must still show "≈-1," and then "E-20".
        std::vector<std::string> kept;  // in this order
    };
    const Case cases[] = {
        {"Y = 2,01714301109314 X + 0,00666653318330603; R² = 0,995328068733215",
         {"Y = ≈2,", " X + ≈0,", "; R² = ≈0,"}},
        {"Y = -1,23456789012345E-20 X -9,87654321098765E30; R² = 0,123456789012345",
         {"Y = ≈-1,", "E-20 X ≈-9,", "E30; R² = ≈0,"}},
        {"Y = 3,33333325386047 X; R² no definido: todas las y son iguales",
         {"Y = ≈3,", " X; R² no definido: todas las y son iguales"}},
    };
    const QFontMetricsF metrics(QApplication::font());
    for (const Case& c : cases) {
        ChartModel model = Scatter({{1, 2}, {2, 4}, {3, 5}}, XY{2, 0});
        model.line->label = c.legend;
        for (const double width : {480.0, 360.0, 300.0}) {
            const ChartLayout layout = layOut(model, QRectF(0, 0, width, 360));
            const std::string shown = str(layout.legendText);
            // Each search starts where the last piece ended, so the pieces must appear in order
            // and without overlapping.
            std::size_t from = 0;
            for (const std::string& part : c.kept) {
                // A legend that fits is left as it is and has no rounding marks, so the pieces
                // would not be found in it.
                if (shown == c.legend) break;  // whole
                const std::size_t at = shown.find(part, from);
                EXPECT_NE(at, std::string::npos)
                    << "\"" << part << "\" not in \"" << shown << "\" at " << width;
                if (at != std::string::npos) from = at + part.size();
            }
            EXPECT_LE(layout.legend.right(), layout.bounds.right()) << shown;
            // The legend's box also holds the sample of the line, so the text has only the
            // remaining width.
            EXPECT_LE(metrics.horizontalAdvance(layout.legendText),
                      layout.legend.width() - ChartMetrics::LegendSample)
                << shown;
            // Cut or whole, the whole legend is in the tooltip over it.
            const std::string tip = str(ChartToolTip(model, layout, layout.legend.center()).text);
            EXPECT_EQ(tip, c.legend) << width;
        }
    }
}

// ---- an empty chart ----

TEST(EmptyChart, SaysSinDatosAndDrawsNoAxes) {
    ChartModel nothing = Scatter({});
    // Neither point can be placed: one has an infinite x with a finite y, the other has no number
    // at all. One coordinate that is not finite is enough to leave a point out.
    ChartModel unreachable = Scatter({{INFINITY, 1}, {NAN, NAN}});
    ChartModel noBars = Bars(std::vector<float>{});
    for (ChartModel* model : {&nothing, &unreachable, &noBars}) {
        EXPECT_FALSE(HasData(*model));
        const ChartLayout layout = layOut(*model);
        EXPECT_TRUE(layout.empty);
        EXPECT_TRUE(layout.xTicks.empty());
        EXPECT_TRUE(layout.yTicks.empty());
        EXPECT_TRUE(layout.labels.empty());
        // The words in the middle, in the ink colour.
        QImage image(480, 360, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends the painter before the pixels are read. The image starts
            // uninitialised, so finding no stray ink below also depends on PaintChart filling the
            // background.
            QPainter painter(&image);
            PaintChart(painter, chartBounds, *model, QApplication::palette(), QApplication::font());
        }
        const ChartColours colours = ColoursFor(QApplication::palette());
        const QFontMetricsF metrics(QApplication::font());
        QRectF words(0, 0, metrics.horizontalAdvance(ChartNoData), metrics.height());
        words.moveCenter(layout.plot.center());
        int ink = 0, elsewhere = 0;
        // Starts two pixels under the title, whose own ink would otherwise be counted as stray.
        for (int y = static_cast<int>(layout.titleArea.bottom()) + 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel is ink when its lightness is nearer the ink than the background, with
                // ties going to the background. With black on white, 127 counts as ink and 128
                // does not, so faint smoothed edges of letters are ignored.
                if (std::abs(c.lightness() - colours.ink.lightness()) >=
                    std::abs(c.lightness() - colours.background.lightness()))
                    continue;
                (words.adjusted(-1, -1, 1, 1).contains(QPointF(x, y)) ? ink : elsewhere) += 1;
            }
        EXPECT_EQ(elsewhere, 0) << "no grid, frame nor ticks";
        // Without this, a chart that painted nothing at all would pass.
        EXPECT_GT(ink, 20);
    }
}

// ---- hovering ----

TEST(ChartToolTip, NamesTheBarOrPointsUnderTheMouse) {
    ChartModel bars = Bars({{"Ana", 8.3f}, {"Luis", 0.001f}});
    // A bar's own tip replaces the text built from its name and value, so the value 0.001 appears
    // in none of the tooltips expected for Luis.
    bars.bars[1].tip = "Luis, su nota";
    const ChartLayout barLayout = layOut(bars);
    // The tooltip gives 15 significant digits of the stored float, which is slightly more than
    // 8.3, while the label over the bar uses the shortest text.
    EXPECT_EQ(str(ChartToolTip(bars, barLayout, barLayout.barRect(0, 8.3f).center()).text),
              "Ana: 8.30000019073486");
    // A bar too thin to aim at is named anywhere in its slot, its name included.
    EXPECT_EQ(
        str(ChartToolTip(bars, barLayout, QPointF(barLayout.barCentre(1), barLayout.plot.top() + 5)).text),
        "Luis, su nota");
    EXPECT_EQ(
        str(ChartToolTip(bars, barLayout, labelsOf(barLayout, ChartLabel::Kind::Name)[1]->box.center()).text),
        "Luis, su nota");
    EXPECT_EQ(str(ChartToolTip(bars, barLayout, QPointF(2, 2)).text), "");

    const ChartModel plane = TwoPoints({1, 2}, {1, 2}, {0, 2});
    const ChartLayout planeLayout = layOut(plane);
    // Two pixels right and one down, about 2.2 away, still finds both points; 40 by 40, about 57
    // away, finds none.
    const QPointF at = planeLayout.map(1, 2);
    // Both points there, each with its name and values.
    EXPECT_EQ(str(ChartToolTip(plane, planeLayout, at + QPointF(2, 1)).text), "P1 (1; 2)\nP2 (1; 2)");
    EXPECT_EQ(str(ChartToolTip(plane, planeLayout, at + QPointF(40, 40)).text), "");
    // The centre of an empty chart, where its message stands, has nothing to name.
    EXPECT_EQ(str(ChartToolTip(Scatter({}), layOut(Scatter({})), QPointF(240, 180)).text), "");
}

TEST(ChartToolTip, TheViewShowsIt) {
    ChartView view;
    view.resize(480, 360);
    ChartModel model = Scatter({{1, 1}, {3, 2}});
    model.points[1].tip = "Punto 2: (3; 2)";
    view.setModel(model);
    view.show();
    // Repeats the view's layout from its own rectangle and font, so the mouse positions below
    // match what the view shows. The application font could place the points elsewhere if the
    // view's font differed.
    const ChartLayout layout = LayOutChart(model, QRectF(view.rect()), view.font());
    EXPECT_EQ(ToolTipAt(&view, layout.map(3, 2).toPoint()), "Punto 2: (3; 2)");
    // A point with neither a tip nor a name is described by its coordinates alone.
    EXPECT_EQ(ToolTipAt(&view, layout.map(1, 1).toPoint()), "(1; 1)");
    EXPECT_EQ(ToolTipAt(&view, QPoint(3, 3)), "");
}

}  // namespace
