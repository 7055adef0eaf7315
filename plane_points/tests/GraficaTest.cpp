// The plane's chart model: the points, their segment named by the distance
// and their line named by the equation, exactly as the result labels show them.

#include <gtest/gtest.h>

#include <cmath>

#include "Grafica.h"
#include "text/Conversions.h"

namespace {

TEST(PuntosGrafica, ShowTheSegmentItsLengthAndTheLine) {
    const Calculo calculo{{1, 2}, {4, 6}, 5, true, 4.0f / 3, 2.0f / 3};
    const ChartModel model = grafica(calculo);
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 2, "P1", "P1 (1; 2)"}, {4, 6, "P2", "P2 (4; 6)"}}));
    EXPECT_EQ(model.segments, (std::vector<ChartSegment>{{1, 2, 4, 6, false, "d = 5"}}));
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->m, 4.0f / 3);
    EXPECT_EQ(model.line->b, 2.0f / 3);
    EXPECT_EQ(model.line->label, "Y = " + FloatToStr(4.0f / 3) + "x +" + FloatToStr(2.0f / 3));
    const AnsiString measures = "punto medio (2.5; 4); pendiente " + FloatToStr(4.0 / 3) + "; ángulo " +
                                FloatToStr(std::atan(4.0 / 3) * 180 / M_PI) + "°";
    EXPECT_EQ(model.summary, measures);
    EXPECT_EQ(model.description,
              "P1 (1; 2), P2 (4; 6); distancia 5; " + measures + "; recta " + model.line->label);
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
        for (const bool conRecta : {false, true}) {
            const ChartModel model = grafica(Calculo{{1, 2}, {1, 6}, 4, conRecta, slope, NAN});
            EXPECT_FALSE(model.line);
            EXPECT_EQ(model.points.size(), 2u);
            EXPECT_EQ(model.segments.size(), 1u);
            EXPECT_EQ(
                model.description,
                "P1 (1; 2), P2 (1; 6); distancia 4; punto medio (1; 4); sin pendiente (recta vertical); "
                "ángulo 90°; sin recta (misma x)");
        }
    }
    EXPECT_EQ(grafica(std::nullopt).description, "Sin datos");
    EXPECT_TRUE(grafica(std::nullopt).points.empty());
    EXPECT_TRUE(grafica(std::nullopt).summary.IsEmpty());
}

// The midpoint, slope and angle in double from the stored floats, written as
// the result labels write numbers; the line has one angle whichever point
// comes first.
TEST(PuntosGrafica, TheSummaryGivesTheMidpointTheSlopeAndTheAngle) {
    struct Case {
        Punto p1, p2;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, "punto medio (0.5; 0.5); pendiente 1; ángulo 45°"},
        {{1, 1}, {0, 0}, "punto medio (0.5; 0.5); pendiente 1; ángulo 45°"},
        {{0, 0}, {-1, 1}, "punto medio (-0.5; 0.5); pendiente -1; ángulo 135°"},
        {{2, 3}, {5, 3}, "punto medio (3.5; 3); pendiente 0; ángulo 0°"},
        {{5, 3}, {2, 3}, "punto medio (3.5; 3); pendiente 0; ángulo 0°"},
        {{1, 2}, {1, -6}, "punto medio (1; -2); sin pendiente (recta vertical); ángulo 90°"},
        {{3, 3}, {3, 3}, "punto medio (3; 3); sin pendiente ni ángulo: es el mismo punto"},
        // In double, not narrowed: the float sum of these would lose the 1.
        {{16777216, 0}, {1, 0}, "punto medio (8388608.5; 0); pendiente 0; ángulo 0°"},
        {{0, 0}, {3, 1}, "punto medio (1.5; 0.5); pendiente 0.333333333333333; ángulo 18.434948822922°"},
    };
    for (const Case& c : cases) EXPECT_EQ(textoMedidas(c.p1, c.p2), c.text);
}

}  // namespace
