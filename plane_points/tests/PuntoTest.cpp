/*
 * Checks distancia and recta directly, without the window. One table of point pairs feeds two
 * parameterized tests, the second of which repeats each pair with its points swapped; separate
 * tests cover the ends of the float range and the lines that recta must refuse with an EMathError.
 * Distances are compared as displayed text, slopes and intercepts as exact floats.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>

#include "Unitpunto.h"
#include "text/Conversions.h"
#include "text/Exceptions.h"

namespace {

struct LineCase {
    const char* name;
    Punto p1;
    Punto p2;
    const char* distanciaShown;
    float pendiente;
    float ordenada;
    // GoogleTest finds this overload by argument lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

class PointPairs : public ::testing::TestWithParam<LineCase> {};

TEST_P(PointPairs, GiveTheDistanceSlopeAndIntercept) {
    const LineCase& c = GetParam();
    EXPECT_EQ(FloatToStr(distancia(c.p1, c.p2)), c.distanciaShown);
    // No row expects -99, so a result that recta failed to write would show up.
    float pendiente = -99, ordenada = -99;
    recta(c.p1, c.p2, pendiente, ordenada);
    EXPECT_EQ(pendiente, c.pendiente);
    EXPECT_EQ(ordenada, c.ordenada);
}

TEST_P(PointPairs, GiveTheSameLineAndDistanceWithThePointsSwapped) {
    const LineCase& c = GetParam();
    EXPECT_EQ(distancia(c.p2, c.p1), distancia(c.p1, c.p2));
    float pendiente, ordenada, pendienteSwapped, ordenadaSwapped;
    recta(c.p1, c.p2, pendiente, ordenada);
    recta(c.p2, c.p1, pendienteSwapped, ordenadaSwapped);
    // Swapping the points turns the sign of both differences, and their quotient stays exactly the
    // same.
    EXPECT_EQ(pendienteSwapped, pendiente);
    // Taken through the other point, the intercept may differ by the float
    // rounding of the slope times that point's x.
    const float scale = std::fabs(c.p1.y) + std::fabs(c.p2.y) +
                        std::fabs(pendiente) * (std::fabs(c.p1.x) + std::fabs(c.p2.x));
    // For (1, 1) and (3, 5) the scale is 1 + 5 + 2 * (1 + 3) = 14, which allows a difference of
    // about 3.3e-6.
    EXPECT_NEAR(ordenadaSwapped, ordenada, 2 * FLT_EPSILON * scale);
}

INSTANTIATE_TEST_SUITE_P(
    Plane, PointPairs,
    ::testing::Values(
        LineCase{"ThreeFourFive", {0, 0}, {3, 4}, "5", 4.0f / 3.0f, 0},
        LineCase{"NegativeIntercept", {1, 1}, {3, 5}, "4.47213595499958", 2, -1},
        LineCase{"PositiveIntercept", {0, 1}, {1, 3}, "2.23606797749979", 2, 1},
        LineCase{"FallingLine", {-1, 2}, {3, -6}, "8.94427190999916", -2, 0},
        LineCase{"HorizontalLine", {2, 3}, {5, 3}, "3", 0, 3},
        // A float distance would show 1.41421353816986.
        LineCase{"DiagonalKeepsDoublePrecision", {0, 0}, {1, 1}, "1.4142135623731", 1, 0},
        // Through (3, 4) with the stored slope, not with 4/3 itself.
        LineCase{"InterceptFromTheStoredSlope", {3, 4}, {0, 0}, "5", 4.0f / 3.0f, -FLT_EPSILON},
        LineCase{"FractionsOfStoredFloats", {0.5f, 0.25f}, {1.5f, 2.75f}, "2.69258240356725", 2.5f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Distancia, FromAPointToItselfIsZero) {
    for (Punto p : {Punto{0, 0}, Punto{-7.25f, 3}, Punto{FLT_MAX, -FLT_MAX}, Punto{FLT_TRUE_MIN, 0}})
        EXPECT_EQ(distancia(p, p), 0.0) << p.x << ", " << p.y;
}

TEST(Distancia, BeyondTheFloatRangeIsStillHeldInDouble) {
    // Each difference is 2 * FLT_MAX, about 6.8e38: too large for a float, while its square, about
    // 4.6e77, fits easily in a double.
    const double d = distancia({-FLT_MAX, -FLT_MAX}, {FLT_MAX, FLT_MAX});
    EXPECT_DOUBLE_EQ(d, 2.0 * FLT_MAX * std::sqrt(2.0));
}

TEST(Recta, ALineItCannotStoreRaisesTheFloatingPointErrorInsteadOfInfinityOrNaN) {
    const struct {
        const char* name;
        Punto p1;
        Punto p2;
        const char* error;
    } failing[] = {
        {"vertical", {2, 1}, {2, 5}, "División de punto flotante por cero"},
        {"vertical downwards", {2, 5}, {2, -1}, "División de punto flotante por cero"},
        {"the same point twice", {3, 3}, {3, 3}, "Operación de punto flotante no válida"},
        {"slope beyond the float range", {0, 0}, {1e-30f, 1e30f}, "Desbordamiento de punto flotante"},
        {"intercept beyond the float range", {3e38f, 3e38f}, {2e38f, 0}, "Desbordamiento de punto flotante"},
    };
    // The last two rows overflow at different steps: 1e30 / 1e-30 is a slope of 1e60, while the
    // other slope is a plain 3 and only the intercept, 3e38 - 9e38, leaves the float range.
    for (const auto& c : failing) {
        SCOPED_TRACE(c.name);
        float pendiente, ordenada;
        try {
            recta(c.p1, c.p2, pendiente, ordenada);
            // Records the failure without throwing, so the remaining rows still run.
            ADD_FAILURE() << "no error; slope " << pendiente << ", intercept " << ordenada;
        } catch (const EMathError& error) {
            EXPECT_EQ(error.Message, c.error);
        }
    }
}

}  // namespace
