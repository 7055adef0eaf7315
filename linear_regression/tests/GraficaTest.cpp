// The regression chart model: the points in use and the line, its legend the
// equation exactly as the window writes it.

#include <gtest/gtest.h>

#include <cmath>

#include "Grafica.h"
#include "Unit1.h"

namespace {

TEST(RegresionGrafica, ShowsThePointsInUseAndTheLine) {
    const Punto tabla[] = {{1, 3}, {2, 5}, {3, 7}};
    const ChartModel model = grafica(tabla, 3, Recta{2, 1});
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 3, "", "Punto 1: (1; 3)"},
                                                     {2, 5, "", "Punto 2: (2; 5)"},
                                                     {3, 7, "", "Punto 3: (3; 7)"}}));
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->m, 2);
    EXPECT_EQ(model.line->b, 1);
    EXPECT_EQ(model.line->label, "Y = 2 X + 1");
    EXPECT_EQ(model.description, "3 puntos; recta Y = 2 X + 1");
    EXPECT_TRUE(model.bars.empty());
    EXPECT_TRUE(model.segments.empty());
    EXPECT_FALSE(model.equalScale);  // each axis fitted to the points
}

// The legend and the description carry the text EdEcuacion shows, to the blank
// that ends it when the intercept is 0.
TEST(RegresionGrafica, EquationIsTheWindowsOwn) {
    struct Case {
        float m, b;
        const char* equation;
    };
    const Case cases[] = {{2, -1, "Y = 2 X -1"},
                          {2, 0, "Y = 2 X "},
                          {-2, 1, "Y = -2 X + 1"},
                          {0.5f, 0.25f, "Y = 0.5 X + 0.25"},
                          {0.1f, -0.1f, "Y = 0.100000001490116 X -0.100000001490116"}};
    const Punto tabla[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(textoEcuacion(c.m, c.b), c.equation);
        const ChartModel model = grafica(tabla, 2, Recta{c.m, c.b});
        ASSERT_TRUE(model.line);
        EXPECT_EQ(model.line->label, c.equation);
        EXPECT_EQ(model.description, AnsiString("2 puntos; recta ") + c.equation);
    }
}

TEST(RegresionGrafica, WithoutACurrentLine) {
    EXPECT_EQ(grafica(nullptr, 0, std::nullopt).description, "Sin datos");
    const Punto uno[] = {{4, 4}};
    const ChartModel one = grafica(uno, 1, std::nullopt);
    EXPECT_EQ(one.description, "1 punto");
    EXPECT_FALSE(one.line);
    // A line that is not finite is not drawn.
    const Punto dos[] = {{1, 1}, {1, 2}};
    const ChartModel bad = grafica(dos, 2, Recta{INFINITY, NAN});
    EXPECT_FALSE(bad.line);
    EXPECT_EQ(bad.description, "2 puntos");
}

// A unit of x and one of y have lengths of their own, whatever the ranges: the
// points fill the plot along each axis (years against thousands, too).
TEST(RegresionGrafica, KeepsItsOwnScalesForEveryRange) {
    const Punto lejanos[] = {{0, 0}, {1, 1000}}, iguales[] = {{0, 5}, {1, 5}}, diez[] = {{0, 0}, {10, 1}},
                solo[] = {{3, 3}}, comparables[] = {{0, 0}, {2, 3}}, anios[] = {{2015, 1550}, {2024, 12350}};
    EXPECT_FALSE(grafica(lejanos, 2, std::nullopt).equalScale);
    EXPECT_FALSE(grafica(iguales, 2, std::nullopt).equalScale);  // one span zero
    EXPECT_FALSE(grafica(diez, 2, std::nullopt).equalScale);
    EXPECT_FALSE(grafica(solo, 1, std::nullopt).equalScale);
    EXPECT_FALSE(grafica(comparables, 2, std::nullopt).equalScale);
    EXPECT_FALSE(grafica(anios, 2, Recta{1200, -2416450}).equalScale);
}

}  // namespace
