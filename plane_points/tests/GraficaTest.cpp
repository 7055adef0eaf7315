// The plane's chart model: the points, their segment named by the distance
// and their line named by the equation, exactly as the result labels show them.

#include <gtest/gtest.h>

#include <cmath>

#include "Grafica.h"
#include "text/Conversions.h"

namespace {

// Hands Calculo values built in place to grafica and compares the ChartModel that comes back, so
// no window and no call to distancia or recta takes part. The points and the distance become
// labelled points and a segment, while the line is optional and depends on the flag and on its
// numbers. textoEcuacion is held to the same strings as the line's label, which ties the two
// together.
TEST(PuntosGrafica, ShowTheSegmentItsLengthAndTheLine) {
    // From (1; 2) to (4; 6) the differences are 3 and 4, hence distance 5, slope 4/3 and intercept
    // 2 - 4/3 = 2/3.
    const Calculo calculo{{1, 2}, {4, 6}, 5, true, 4.0f / 3, 2.0f / 3};
    const ChartModel model = grafica(calculo);
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 2, "P1", "P1 (1; 2)"}, {4, 6, "P2", "P2 (4; 6)"}}));
    EXPECT_EQ(model.segments, (std::vector<ChartSegment>{{1, 2, 4, 6, false, "d = 5"}}));
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->m, 4.0f / 3);
    EXPECT_EQ(model.line->b, 2.0f / 3);
    EXPECT_EQ(model.line->label, "Y = " + FloatToStr(4.0f / 3) + "x +" + FloatToStr(2.0f / 3));
    EXPECT_EQ(model.description, "P1 (1; 2), P2 (4; 6); distancia 5; recta " + model.line->label);
    EXPECT_TRUE(model.equalScale);
}

TEST(PuntosGrafica, TheEquationIsTheOneTheResultLabelShows) {
    struct Case {
        float pendiente, ordenada;
        const char* equation;
    };
    const Case cases[] = {{2, 1, "Y = 2x +1"},
                          {2, -1, "Y = 2x +-1"},
                          {4.0f / 3, 0, "Y = 1.33333337306976x +0"},
                          {-2, 0, "Y = -2x +0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(textoEcuacion(c.pendiente, c.ordenada), c.equation);
        // These points would give slope 1, which no row has, so the label must come from the
        // numbers passed in and not from a new calculation.
        const ChartModel model =
            grafica(Calculo{{0, 0}, {1, 1}, std::sqrt(2.0), true, c.pendiente, c.ordenada});
        ASSERT_TRUE(model.line);
        EXPECT_EQ(model.line->label, c.equation);
    }
}

TEST(PuntosGrafica, TheSameXHasNoLine) {
    // Whatever the failed division left, there is no line to draw.
    for (const float slope : {INFINITY, NAN, 0.0f}) {
        // With the flag true and slope 0 the intercept is still NaN, so a set flag is not enough
        // to get a line.
        for (const bool conRecta : {false, true}) {
            const ChartModel model = grafica(Calculo{{1, 2}, {1, 6}, 4, conRecta, slope, NAN});
            EXPECT_FALSE(model.line);
            EXPECT_EQ(model.points.size(), 2u);
            EXPECT_EQ(model.segments.size(), 1u);
            EXPECT_EQ(model.description, "P1 (1; 2), P2 (1; 6); distancia 4; sin recta (misma x)");
        }
    }
    EXPECT_EQ(grafica(std::nullopt).description, "Sin datos");
    EXPECT_TRUE(grafica(std::nullopt).points.empty());
}

}  // namespace
