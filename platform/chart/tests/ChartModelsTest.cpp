// What each program's chart draws, from that program's own numbers.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "chart/ChartModels.h"
#include "text/Conversions.h"

// Calls the chart builders for regression, plane points, complex numbers, grades and arrays with
// literal numbers, and compares the returned ChartModel, with no layout or drawing involved. The
// decimal separator is shared global state that the built texts depend on, so the fixture sets it
// around each test, and a test that wants a comma sets it before calling its builder. The stream
// operators are at global scope, where GoogleTest finds them through the argument's type and
// prints readable elements when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ChartPoint& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.label << ")";
}
std::ostream& operator<<(std::ostream& out, const ChartBar& b) {
    return out << "(" << b.label << ", " << b.height << ")";
}
std::ostream& operator<<(std::ostream& out, const ChartSegment& s) {
    return out << "(" << s.x1 << ", " << s.y1 << " -> " << s.x2 << ", " << s.y2 << (s.arrow ? " arrow " : " ")
               << s.label << ")";
}

namespace {

// Every test states its separator; most use the point.
class ChartModelsTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
    // Puts the point back even after a test that switched to the comma, so the setting does not
    // leak into other tests of the same process.
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_F(ChartModelsTest, RegressionShowsThePointsInUseAndTheLine) {
    const ChartModel model = RegressionChart({{1, 3}, {2, 5}, {3, 7}}, ChartXY{2, 1});
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 3, ""}, {2, 5, ""}, {3, 7, ""}}));
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->m, 2);
    EXPECT_EQ(model.line->b, 1);
    EXPECT_EQ(model.line->label, "Y = 2 X + 1");
    EXPECT_EQ(model.description, "3 puntos; recta Y = 2 X + 1");
    EXPECT_TRUE(model.bars.empty());
    EXPECT_TRUE(model.segments.empty());
    EXPECT_TRUE(model.equalScale);  // spans 2 and 4: comparable
}

TEST_F(ChartModelsTest, RegressionEquationFollowsTheWindowsSigns) {
    struct Case {
        float m, b;
        const char* equation;
    };
    // The sign decides the form. A negative intercept brings its own minus and follows a single
    // space, "2 X -1"; a positive one gets " + "; an intercept of 0 is left out altogether.
    const Case cases[] = {
        {2, -1, "Y = 2 X -1"}, {2, 0, "Y = 2 X"}, {-2, 1, "Y = -2 X + 1"}, {0.5f, 0.25f, "Y = 0.5 X + 0.25"}};
    for (const Case& c : cases) {
        const ChartModel model = RegressionChart({{0, 0}, {1, 1}}, ChartXY{c.m, c.b});
        ASSERT_TRUE(model.line);
        EXPECT_EQ(model.line->label, c.equation);
        // The left side has to be an AnsiString, since two plain C strings cannot be added.
        EXPECT_EQ(model.description, AnsiString("2 puntos; recta ") + c.equation);
    }
}

TEST_F(ChartModelsTest, RegressionWithoutACurrentLine) {
    EXPECT_EQ(RegressionChart({}, std::nullopt).description, "Sin puntos");
    const ChartModel one = RegressionChart({{4, 4}}, std::nullopt);
    EXPECT_EQ(one.description, "1 punto");
    EXPECT_FALSE(one.line);
    // A line left non-finite by a zero denominator is not drawn.
    const ChartModel bad = RegressionChart({{1, 1}, {1, 2}}, ChartXY{INFINITY, NAN});
    EXPECT_FALSE(bad.line);
    EXPECT_EQ(bad.description, "2 puntos");
}

TEST_F(ChartModelsTest, RegressionKeepsItsOwnScalesForFarApartRanges) {
    // The choice follows the ratio of the two spans. 1 against 1000 keeps separate scales and 10
    // against 1 still shares one. A single zero span cannot be compared and keeps separate scales,
    // but one point alone, with both spans zero, counts as equal.
    EXPECT_FALSE(RegressionChart({{0, 0}, {1, 1000}}, std::nullopt).equalScale);
    EXPECT_FALSE(RegressionChart({{0, 5}, {1, 5}}, std::nullopt).equalScale);  // one span zero
    EXPECT_TRUE(RegressionChart({{0, 0}, {10, 1}}, std::nullopt).equalScale);  // a factor of ten still is
    EXPECT_TRUE(RegressionChart({{3, 3}}, std::nullopt).equalScale);
}

TEST_F(ChartModelsTest, PlanePointsShowTheSegmentItsLengthAndTheLine) {
    // The arguments are the two points, their distance, the slope and the intercept. They agree
    // with each other: steps of 3 and 4 give the distance 5, the slope is 4 / 3, and 2 - 4 / 3
    // leaves 2 / 3.
    const ChartModel model = PlanePointsChart({1, 2}, {4, 6}, 5, 4.0f / 3, 2.0f / 3);
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 2, "P1"}, {4, 6, "P2"}}));
    EXPECT_EQ(model.segments, (std::vector<ChartSegment>{{1, 2, 4, 6, false, "d = 5"}}));
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->m, 4.0f / 3);
    EXPECT_EQ(model.line->b, 2.0f / 3);
    // This equation has its own form, "x +" with no space after the plus, unlike the regression's
    // "X + ". FloatToStr builds the expected text because neither fraction ends.
    EXPECT_EQ(model.line->label, "Y = " + FloatToStr(4.0f / 3) + "x +" + FloatToStr(2.0f / 3));
    EXPECT_EQ(model.description, "P1 (1; 2), P2 (4; 6); distancia 5; recta " + model.line->label);
    EXPECT_TRUE(model.equalScale);
}

TEST_F(ChartModelsTest, PlanePointsWithTheSameXHaveNoLine) {
    // Whatever slope the division by zero left, there is no line to draw.
    for (const float slope : {INFINITY, NAN, 0.0f}) {
        const ChartModel model = PlanePointsChart({1, 2}, {1, 6}, 4, slope, NAN);
        EXPECT_FALSE(model.line);
        // Only the line is dropped: both points and the segment between them stay in the chart,
        // and the description gives the reason.
        EXPECT_EQ(model.points.size(), 2u);
        EXPECT_EQ(model.segments.size(), 1u);
        EXPECT_EQ(model.description, "P1 (1; 2), P2 (1; 6); distancia 4; sin recta (misma x)");
    }
    EXPECT_EQ(PlanePointsChart().description, "Sin cálculo");
    EXPECT_TRUE(PlanePointsChart().points.empty());
}

TEST_F(ChartModelsTest, ComplexPlaneShowsTheNumbersAndResultsWithArrowsFromZero) {
    SetDecimalSeparator(",");
    // In order: Z1, Z2, sum, difference, product and quotient. The builder shows what it is given
    // and does not calculate again: 0.5 - 0.25i is kept as the last value although 1 + 2i divided
    // by 3 + 4i is 0.44 + 0.08i.
    const ComplexResults numbers{{1, 2}, {3, 4}, {4, 6}, {-2, -2}, {-5, 10}, {0.5f, -0.25f}};
    const ChartModel model = ComplexChart(numbers);
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 2, "Z1"},
                                                     {3, 4, "Z2"},
                                                     {4, 6, "Suma"},
                                                     {-2, -2, "Resta"},
                                                     {-5, 10, "Multiplicación"},
                                                     {0.5f, -0.25f, "Division"}}));
    ASSERT_EQ(model.segments.size(), 6u);
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        // The arrows carry no label because the name already belongs to the point at their tip.
        EXPECT_EQ(model.segments[i], (ChartSegment{0, 0, model.points[i].x, model.points[i].y, true, ""}));
    }
    EXPECT_EQ(model.description,
              "Z1 = 1 + 2i; Z2 = 3 + 4i; Suma = 4 + 6i; Resta = -2-2i; Multiplicación = -5 + 10i; Division = "
              "0,5-0,25i");
    EXPECT_TRUE(model.equalScale);
}

TEST_F(ChartModelsTest, ComplexZeroHasNoArrowAndANonFiniteResultNoPoint) {
    const ComplexResults numbers{{1, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {INFINITY, NAN}};
    const ChartModel model = ComplexChart(numbers);
    EXPECT_EQ(model.points.size(), 5u);    // Division left out
    EXPECT_EQ(model.segments.size(), 3u);  // none for Z2 and the product, both 0
    // The result without a point still appears in the description. NAN is written straight after
    // INF, as the plus sign is not put before it.
    EXPECT_NE(model.description.str().find("Division = INFNANi"), std::string::npos);
    EXPECT_EQ(ComplexChart().description, "Sin cálculo");
}

TEST_F(ChartModelsTest, GradesAreOneBarPerStudentInTheGivenOrder) {
    SetDecimalSeparator(",");
    // The names are deliberately not in alphabetical order, so any sorting would show. A grade of
    // 0 keeps its bar and its place in the text.
    const ChartModel model = GradesChart({{"Luis", 9.5f}, {"Ana", 7}, {"Éva", 0}});
    EXPECT_EQ(model.bars, (std::vector<ChartBar>{{"Luis", 9.5f}, {"Ana", 7}, {"Éva", 0}}));
    EXPECT_EQ(model.description, "3 alumnos: Luis 9,5; Ana 7; Éva 0");
    EXPECT_TRUE(model.points.empty());
    EXPECT_EQ(GradesChart({{"Ana", 7}}).description, "1 alumno: Ana 7");
    EXPECT_EQ(GradesChart({}).description, "Sin alumnos");
}

TEST_F(ChartModelsTest, ArrayIsOneBarPerElementInOrderNamedByPosition) {
    // The value 3 occurs twice and keeps two bars, told apart by their positions "0" and "2".
    const ChartModel model = ArrayChart({3, -1.5f, 3});
    EXPECT_EQ(model.bars, (std::vector<ChartBar>{{"0", 3}, {"1", -1.5f}, {"2", 3}}));
    EXPECT_EQ(model.description, "3 elementos: 3; -1.5; 3");
    // The largest float is still finite, so it has to be kept and written like any other element.
    EXPECT_EQ(ArrayChart({FLT_MAX}).description, "1 elemento: " + FloatToStr(FLT_MAX));
    EXPECT_EQ(ArrayChart({}).description, "Sin elementos");
}

}  // namespace
