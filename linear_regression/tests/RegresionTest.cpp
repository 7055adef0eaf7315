#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exceptions.h"
#include "Unitpunto.h"

namespace {

struct LineCase {
    const char* name;
    std::vector<Punto> table;
    int count;  // records of the table in use, from the start
    float m;
    float b;
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

class LinesThroughPoints : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinesThroughPoints, GiveTheExpectedSlopeAndIntercept) {
    const LineCase& c = GetParam();
    float m = 7, b = 8;
    regresion(c.table.data(), c.count, m, b);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(b, c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Regresion, LinesThroughPoints,
    ::testing::Values(
        LineCase{"ThreePointsOnARisingLine", {{1, 3}, {2, 5}, {3, 7}}, 3, 2, 1},
        LineCase{"NegativeIntercept", {{0, -1}, {1, 1}}, 2, 2, -1},
        LineCase{"ThroughTheOrigin", {{1, 2}, {2, 4}}, 2, 2, 0},
        LineCase{"FallingLine", {{0, 1}, {1, -1}}, 2, -2, 1},
        LineCase{"HorizontalLine", {{1, 5}, {2, 5}, {4, 5}}, 3, 0, 5},
        LineCase{"ScatteredPointsGiveTheLeastSquaresLine", {{0, 0}, {1, 1}, {2, 1}, {3, 3}}, 4, 0.9f, -0.1f},
        // A table that held five points, reset and given two new ones: the
        // leftovers beyond the count take no part.
        LineCase{"OnlyTheRecordsInUseCount", {{0, -1}, {1, 1}, {3, 7}, {4, 9}, {5, 100}}, 2, 2, -1},
        // 0.1 and 1.1 enter as their floats; the sum of y is stored as the float
        // 1.2f, so the intercept is 1.2f - 1.1f (exact), not 0.1 nor 0.1f.
        LineCase{"CoordinatesTakePartAsTheStoredFloats", {{0, 0.1f}, {1, 1.1f}}, 2, 1, 1.2f - 1.1f},
        // On y = x - 2. The floats of these decimals give the line exactly only
        // with the products added unrounded and the denominator held as a float.
        LineCase{"DecimalPointsOnAWholeLine", {{0.3f, -1.7f}, {0.6f, -1.4f}}, 2, 1, -2}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoLineCase {
    const char* name;
    std::vector<Punto> table;
    AnsiString error;
    friend void PrintTo(const NoLineCase& c, std::ostream* out) { *out << c.name; }
};

class PointsWithoutALine : public ::testing::TestWithParam<NoLineCase> {};

TEST_P(PointsWithoutALine, RaiseTheFloatingPointErrorAndKeepTheLastLine) {
    const NoLineCase& c = GetParam();
    float m = 7, b = 8;
    try {
        regresion(c.table.data(), static_cast<int>(c.table.size()), m, b);
        ADD_FAILURE() << "a line was given: m " << m << ", b " << b;
    } catch (const EMathError& error) {
        EXPECT_EQ(error.Message, c.error);
    }
    EXPECT_EQ(m, 7);
    EXPECT_EQ(b, 8);
}

const AnsiString zeroByZero = EInvalidOp().Message;
const AnsiString byZero = EZeroDivide().Message;
const AnsiString overflow = EOverflow().Message;

INSTANTIATE_TEST_SUITE_P(
    Regresion, PointsWithoutALine,
    ::testing::Values(NoLineCase{"NoPoint", {}, zeroByZero}, NoLineCase{"OnePoint", {{2, 3}}, zeroByZero},
                      NoLineCase{"AllXEqual", {{1, 3}, {1, 5}, {1, -2}}, zeroByZero},
                      // The rounded sums leave a tiny denominator here (4e-10 and -4e-9) and a
                      // numerator that is not zero: without the test of the x these would show
                      // the made-up slopes 1 and -16.7.
                      NoLineCase{"OnePointAtOneTenth", {{0.1f, 0.1f}}, byZero},
                      NoLineCase{"AllXEqualToOneTenth", {{0.1f, 1}, {0.1f, 2}, {0.1f, 4}}, byZero},
                      NoLineCase{"SumsBeyondTheFloatRange", {{2e38f, 0}, {3e38f, 1}}, overflow},
                      NoLineCase{"SlopeBeyondTheFloatRange", {{0, -3e38f}, {0.5f, 3e38f}}, overflow},
                      // The slope, -3e38, would fit: neither output is written.
                      NoLineCase{"InterceptBeyondTheFloatRange", {{1, 3e38f}, {2, 0}}, overflow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
