// The complex plane's model: every number as aTexto writes it, as the result
// edits show it.

#include <gtest/gtest.h>

#include <cmath>

#include "Grafica.h"
#include "text/DecimalSeparatorScope.h"

namespace {

TEST(ComplejosGrafica, ShowsTheNumbersAndResultsWithArrowsFromZero) {
    DecimalSeparatorScope comma(",");
    const Calculo calculo{{1, 2}, {3, 4}, {4, 6}, {-2, -2}, {-5, 10}, {0.5f, -0.25f}};
    const ChartModel model = grafica(calculo);
    EXPECT_EQ(model.points, (std::vector<ChartPoint>{{1, 2, "Z1", "Z1 = 1 + 2i"},
                                                     {3, 4, "Z2", "Z2 = 3 + 4i"},
                                                     {4, 6, "Suma", "Suma = 4 + 6i"},
                                                     {-2, -2, "Resta", "Resta = -2-2i"},
                                                     {-5, 10, "Multiplicación", "Multiplicación = -5 + 10i"},
                                                     {0.5f, -0.25f, "Division", "Division = 0,5-0,25i"}}));
    ASSERT_EQ(model.segments.size(), 6u);
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        EXPECT_EQ(model.segments[i], (ChartSegment{0, 0, model.points[i].x, model.points[i].y, true, ""}));
    }
    EXPECT_EQ(model.description,
              "Z1 = 1 + 2i; Z2 = 3 + 4i; Suma = 4 + 6i; Resta = -2-2i; Multiplicación = -5 + 10i; Division = "
              "0,5-0,25i");
    EXPECT_TRUE(model.equalScale);
}

TEST(ComplejosGrafica, ZeroHasNoArrowAndANonFiniteResultNoPoint) {
    const Calculo calculo{{1, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {INFINITY, NAN}};
    const ChartModel model = grafica(calculo);
    EXPECT_EQ(model.points.size(), 5u);    // Division left out
    EXPECT_EQ(model.segments.size(), 3u);  // none for Z2 and the product, both 0
    EXPECT_NE(model.description.str().find("Division = INFNANi"), std::string::npos);
    EXPECT_EQ(grafica(std::nullopt).description, "Sin datos");
    EXPECT_TRUE(grafica(std::nullopt).points.empty());
}

// Each number in the description is the text its result edit shows; a zero
// imaginary part is written "3 + 0i", never run into the real part ("30i").
TEST(ComplejosGrafica, DescriptionWritesEachNumberAsTheResultEditsDo) {
    struct Case {
        Complejo z;
        const char* text;
    };
    const Case cases[] = {{{3, 0}, "3 + 0i"},
                          {{3, -0.0f}, "3 + 0i"},
                          {{0, 2}, "0 + 2i"},
                          {{-2, -2}, "-2-2i"},
                          {{0.44f, 0.08f}, "0.439999997615814 + 0.0799999982118607i"}};
    for (const Case& c : cases) {
        const Calculo calculo{c.z, c.z, c.z, c.z, c.z, c.z};
        const std::string description = grafica(calculo).description.str();
        EXPECT_EQ(aTexto(c.z), c.text);
        for (const char* name : {"Z1", "Z2", "Suma", "Resta", "Multiplicación", "Division"}) {
            EXPECT_NE(description.find(std::string(name) + " = " + c.text), std::string::npos) << description;
        }
    }
}

}  // namespace
