// The regression chart model: the points in use and the line, its legend the
// equation exactly as the window writes it.

#include <gtest/gtest.h>

#include <cmath>

#include "Grafica.h"
#include "Unit1.h"
#include "text/DecimalSeparatorScope.h"

namespace {

TEST(RegresionGrafica, ShowsThePointsInUseAndTheLine) {
    const Punto tabla[] = {{1, 3}, {2, 5}, {3, 7}};
    const ChartModel model = grafica(tabla, 3, Recta{2, 1});
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 3, "", "Punto 1: (1; 3); residuo 0"},
                                                     {2, 5, "", "Punto 2: (2; 5); residuo 0"},
                                                     {3, 7, "", "Punto 3: (3; 7); residuo 0"}}));
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->m, 2);
    EXPECT_EQ(model.line->b, 1);
    EXPECT_EQ(model.line->label, "Y = 2 X + 1; R² = 1");
    EXPECT_EQ(
        model.description,
        "3 puntos; recta Y = 2 X + 1; R² = 1; r = 1; error estándar de la pendiente 0; error estándar de la "
        "ordenada 0");
    EXPECT_TRUE(model.bars.empty());
    EXPECT_TRUE(model.segments.empty());
    EXPECT_FALSE(model.equalScale);  // each axis fitted to the points
}

// The legend and the description carry the text EdEcuacion shows, without the
// blank that ends it when the intercept is 0, and then the line's R².
TEST(RegresionGrafica, EquationIsTheWindowsOwn) {
    struct Case {
        float m, b;
        const char* equation;
        const char* legend;
    };
    const Case cases[] = {{2, -1, "Y = 2 X -1", "Y = 2 X -1"},
                          {2, 0, "Y = 2 X ", "Y = 2 X"},
                          {-2, 1, "Y = -2 X + 1", "Y = -2 X + 1"},
                          {0.5f, 0.25f, "Y = 0.5 X + 0.25", "Y = 0.5 X + 0.25"},
                          {0.1f, -0.1f, "Y = 0.100000001490116 X -0.100000001490116",
                           "Y = 0.100000001490116 X -0.100000001490116"}};
    const Punto tabla[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(textoEcuacion(c.m, c.b), c.equation);
        const ChartModel model = grafica(tabla, 2, Recta{c.m, c.b});
        ASSERT_TRUE(model.line);
        EXPECT_EQ(model.line->label, AnsiString(c.legend) + "; R² = 1");
        EXPECT_EQ(model.description, AnsiString("2 puntos; recta ") + c.legend +
                                         "; R² = 1; r = 1; errores estándar no definidos con dos puntos");
    }
}

// R² in the chart's own notation, the shortest that reads back as the float,
// with the locale's separator; undefined in words where every y is the same.
TEST(RegresionGrafica, LegendAndDescriptionSayHowWellTheLineFits) {
    const Punto suelta[] = {{1, 1}, {2, 3}, {3, 2}}, plana[] = {{1, 5}, {2, 5}, {4, 5}},
                parcial[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}};
    const ChartModel model = grafica(suelta, 3, Recta{0.5f, 1});
    ASSERT_TRUE(model.line);
    EXPECT_EQ(model.line->label, "Y = 0.5 X + 1; R² = 0.25");
    EXPECT_EQ(model.description,
              "3 puntos; recta Y = 0.5 X + 1; R² = 0.25; r = 0.5; error estándar de la pendiente "
              "0.866025388240814; "
              "error estándar de la ordenada 1.87082874774933");

    EXPECT_EQ(grafica(plana, 3, Recta{0, 5}).line->label,
              "Y = 0 X + 5; R² no definido: todas las y son iguales");
    EXPECT_EQ(grafica(plana, 3, Recta{0, 5}).description,
              "3 puntos; recta Y = 0 X + 5; R² no definido: todas las y son iguales; r no definido: todas "
              "las y son "
              "iguales; error estándar de la pendiente 0; error estándar de la ordenada 0");

    // 81/95: FloatToStr would write 0.852631568908691.
    EXPECT_EQ(textoAjuste(parcial, 4), "R² = 0.85263157");
    DecimalSeparatorScope comma(",");
    EXPECT_EQ(textoAjuste(parcial, 4), "R² = 0,85263157");
    EXPECT_EQ(grafica(suelta, 3, Recta{0.5f, 1}).line->label, "Y = 0,5 X + 1; R² = 0,25");
}

TEST(RegresionGrafica, WithoutACurrentLine) {
    EXPECT_EQ(grafica(nullptr, 0, std::nullopt).description, "Sin datos");
    const Punto uno[] = {{4, 4}};
    const ChartModel one = grafica(uno, 1, std::nullopt);
    EXPECT_EQ(one.description, "1 punto; Sin recta: Se necesitan al menos dos puntos distintos");
    EXPECT_EQ(one.summary, "Sin recta: Se necesitan al menos dos puntos distintos");
    EXPECT_FALSE(one.line);
    // A line that is not finite is not drawn.
    const Punto dos[] = {{1, 1}, {1, 2}};
    const ChartModel bad = grafica(dos, 2, Recta{INFINITY, NAN});
    EXPECT_FALSE(bad.line);
    EXPECT_EQ(bad.description, "2 puntos; Sin recta: Todas las x son iguales: la recta sería vertical");
    EXPECT_EQ(bad.summary, "Sin recta: Todas las x son iguales: la recta sería vertical");
    // Points with a line not yet computed are judged once it is.
    const Punto tres[] = {{1, 1}, {2, 3}, {3, 2}};
    EXPECT_EQ(grafica(tres, 3, std::nullopt).description, "3 puntos");
    EXPECT_TRUE(grafica(tres, 3, std::nullopt).summary.IsEmpty());
    EXPECT_TRUE(grafica(tres, 3, std::nullopt).segments.empty());
}

// Each point's residual from the exact line, as a thin segment from the point
// to the line and in the point's name; a point on the line has none to draw.
TEST(RegresionGrafica, EachPointShowsItsResidual) {
    DecimalSeparatorScope comma(",");
    const Punto tabla[] = {{1, 1}, {2, 3}, {3, 2}, {4, 3.5f}};
    const ChartModel model = grafica(tabla, 4, Recta{0.65f, 0.75f});
    EXPECT_EQ(model.points,
              (std::vector<ChartPoint>{{1, 1, "", "Punto 1: (1; 1); residuo -0,400000005960464"},
                                       {2, 3, "", "Punto 2: (2; 3); residuo 0,949999988079071"},
                                       {3, 2, "", "Punto 3: (3; 2); residuo -0,699999988079071"},
                                       {4, 3.5f, "", "Punto 4: (4; 3,5); residuo 0,150000005960464"}}));
    ASSERT_EQ(model.segments.size(), 4u);
    for (std::size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const ChartSegment& s = model.segments[i];
        EXPECT_TRUE(s.thin);
        EXPECT_FALSE(s.arrow);
        EXPECT_TRUE(s.label.IsEmpty()) << "a residual is named by its point";
        EXPECT_EQ(s.x1, tabla[i].x);
        EXPECT_EQ(s.y1, tabla[i].y);
        EXPECT_EQ(s.x2, tabla[i].x);
        EXPECT_NEAR(s.y2, 0.65 * tabla[i].x + 0.75, 1e-6) << "it ends on the line";
    }
    const Punto recta[] = {{1, 3}, {2, 5}, {3, 7}};
    EXPECT_TRUE(grafica(recta, 3, Recta{2, 1}).segments.empty());
}

// A residual or a standard error beyond the float range (the middle point
// lies 4e38 from the line y = 1e38) leaves the points and r shown.
TEST(RegresionGrafica, FiguresBeyondTheFloatRangeLeaveTheRest) {
    const Punto tabla[] = {{0, 3e38f}, {1, -3e38f}, {2, 3e38f}};
    const ChartModel model = grafica(tabla, 3, Recta{0, 1e38f});
    ASSERT_EQ(model.points.size(), 3u);
    EXPECT_EQ(model.points[1].tip, "Punto 2: (1; -3.00000000549776E38)");
    EXPECT_TRUE(model.segments.empty());
    EXPECT_EQ(model.summary, "r = 0; errores estándar fuera del rango de un float");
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
