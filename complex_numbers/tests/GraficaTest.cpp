// The complex plane's model: every number as aTexto writes it, as the result
// edits show it.

#include <gtest/gtest.h>

#include <cmath>

#include "Grafica.h"
#include "text/DecimalSeparatorScope.h"

namespace {

TEST(ComplejosGrafica, ShowsTheNumbersAndResultsWithArrowsFromZero) {
    // Must be in place before grafica runs, since the separator goes into the texts while the
    // model is built.
    DecimalSeparatorScope comma(",");
    // The results are set by hand, and grafica shows them as stored without recomputing: Division
    // here is not Z1 / Z2, which would be 0.44 + 0.08i. 0.5 and -0.25 are exact in float, so their
    // texts stay short.
    const Calculo calculo{{1, 2}, {3, 4}, {4, 6}, {-2, -2}, {-5, 10}, {0.5f, -0.25f}};
    const ChartModel model = grafica(calculo);
    // For Z2, hypot(3, 4) is 5 and atan2(4, 3) is 0.927 rad, or 53.13°. Resta has both parts
    // negative, so its angle is -135°; the plain arctangent of -2 / -2 would give 45°.
    EXPECT_EQ(
        model.points,
        (std::vector<ChartPoint>{
            {1, 2, "Z1",
             "Z1 = 1 + 2i (|Z1| = 2,23606797749979, arg 63,434948822922° = 1,10714871779409 rad)"},
            {3, 4, "Z2", "Z2 = 3 + 4i (|Z2| = 5, arg 53,130102354156° = 0,927295218001612 rad)"},
            {4, 6, "Suma",
             "Suma = 4 + 6i (|Suma| = 7,21110255092798, arg 56,3099324740202° = 0,982793723247329 rad)"},
            {-2, -2, "Resta",
             "Resta = -2-2i (|Resta| = 2,82842712474619, arg -135° = -2,35619449019234 rad)"},
            {-5, 10, "Multiplicación",
             "Multiplicación = -5 + 10i (|Multiplicación| = 11,1803398874989, arg 116,565051177078° = "
             "2,0344439357957 rad)"},
            {0.5f, -0.25f, "Division",
             "Division = 0,5-0,25i (|Division| = 0,559016994374947, arg -26,565051177078° = "
             "-0,463647609000806 "
             "rad)"}}));
    ASSERT_EQ(model.segments.size(), 6u);
    // Arrow i ends at point i only because all six numbers here are finite and nonzero; a zero
    // would leave a point without an arrow and shift the later indexes.
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        EXPECT_EQ(model.segments[i], (ChartSegment{0, 0, model.points[i].x, model.points[i].y, true, ""}));
    }
    // The description gives the angle in degrees alone; the radians appear just in the tips.
    EXPECT_EQ(
        model.description,
        "Z1 = 1 + 2i (|Z1| = 2,23606797749979, arg 63,434948822922°); Z2 = 3 + 4i (|Z2| = 5, arg "
        "53,130102354156°); Suma = 4 + 6i (|Suma| = 7,21110255092798, arg 56,3099324740202°); Resta = -2-2i "
        "(|Resta| = 2,82842712474619, arg -135°); Multiplicación = -5 + 10i (|Multiplicación| = "
        "11,1803398874989, arg 116,565051177078°); Division = 0,5-0,25i (|Division| = 0,559016994374947, arg "
        "-26,565051177078°)");
    EXPECT_TRUE(model.equalScale);
}

TEST(ComplejosGrafica, ZeroHasNoArrowAndANonFiniteResultNoPoint) {
    // Six entries less the non-finite quotient leave 5 points; of those, the two zeros get no
    // arrow, which leaves 3 segments.
    const Calculo calculo{{1, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {INFINITY, NAN}};
    const ChartModel model = grafica(calculo);
    EXPECT_EQ(model.points.size(), 5u);    // Division left out
    EXPECT_EQ(model.segments.size(), 3u);  // none for Z2 and the product, both 0
    // NAN fails the >= 0 test in aTexto, so no " + " comes between the two parts.
    EXPECT_NE(model.description.str().find("Division = INFNANi"), std::string::npos);
    // Zero has a modulus and no argument.
    EXPECT_EQ(model.points[1].tip, "Z2 = 0 + 0i (|Z2| = 0, sin argumento)");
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
        // One value fills all six places, so each case is checked under every name.
        const Calculo calculo{c.z, c.z, c.z, c.z, c.z, c.z};
        const std::string description = grafica(calculo).description.str();
        EXPECT_EQ(aTexto(c.z), c.text);
        for (const char* name : {"Z1", "Z2", "Suma", "Resta", "Multiplicación", "Division"}) {
            // The name is part of the search because all six entries hold the same number: the
            // number alone would be found even if five of them were missing.
            EXPECT_NE(description.find(std::string(name) + " = " + c.text), std::string::npos) << description;
        }
    }
}

}  // namespace
