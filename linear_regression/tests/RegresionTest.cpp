#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ExactLine.h"
#include "Unitpunto.h"
#include "text/Exceptions.h"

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

// n points with x = first, first + step, ..., each y = slope·x + intercept,
// all exact in floats.
LineCase onALine(const char* name, int count, float first, float step, float slope, float intercept) {
    LineCase c{name, {}, count, slope, intercept};
    for (int i = 0; i < count; ++i) {
        const float x = first + step * i;
        c.table.push_back({x, slope * x + intercept});
    }
    return c;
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
        // 0.1 and 1.1 enter as their floats: the line through (0, 0.1f) and
        // (1, 1.1f) has intercept 0.1f exactly and a slope just above 1, whose
        // nearest float is 1.
        LineCase{"CoordinatesTakePartAsTheStoredFloats", {{0, 0.1f}, {1, 1.1f}}, 2, 1, 0.1f},
        // The floats of these decimals lie just off y = x - 2: the exact slope
        // is 1.0000001987 (nearest float 1 + 2^-22) and the exact intercept is
        // -2 - 2^-23, halfway between two floats, which rounds to the even -2.
        LineCase{"DecimalPointsJustOffAWholeLine", {{0.3f, -1.7f}, {0.6f, -1.4f}}, 2, 1 + 0x1p-22f, -2},
        // Data far from the origin, where float sums lose the line.
        onALine("TenYearsOnAWholeLine", 10, 2015, 1, 2, -4000),
        LineCase{"ThreePointsNearTenThousand", {{10000, 1}, {10001, 2}, {10002, 3}}, 3, 1, -9999},
        LineCase{"TwoPointsNearTenThousand", {{10000, 0}, {10001, 1}}, 2, 1, -10000},
        onALine("PointsNearTenMillion", 6, 10000000, 1, -1, 20000000),
        onALine("MillionScale", 5, 1e6f, 1e6f, 3, 1e6f),
        onALine("MillionthScale", 5, 0x1p-20f, 0x1p-20f, -3, 5 * 0x1p-20f),
        onALine("HundredPointsOnALine", 100, -49.75f, 1, 0.5f, -7.75f),
        LineCase{"NegativeX", {{-3, 5}, {-1, 1}, {-2, 3}}, 3, -2, -1},
        onALine("NegativeXFarFromTheOrigin", 4, -20000, -3, 0.25f, 5000)),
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

const AnsiString tooFew = "Se necesitan al menos dos puntos distintos";
const AnsiString vertical = "Todas las x son iguales: la recta sería vertical";
const AnsiString overflow = EOverflow().Message;

// No line is the same 0/0 wherever the points lie, told in words: float sums
// would leave a tiny denominator for some x (0.1) and show another message, or
// a made-up slope.
INSTANTIATE_TEST_SUITE_P(
    Regresion, PointsWithoutALine,
    ::testing::Values(NoLineCase{"NoPoint", {}, tooFew}, NoLineCase{"OnePoint", {{2, 3}}, tooFew},
                      NoLineCase{"TheSamePointTwice", {{2, 3}, {2, 3}}, tooFew},
                      NoLineCase{"AllXEqual", {{1, 3}, {1, 5}, {1, -2}}, vertical},
                      NoLineCase{"AllXEqualTheFirstTwiceOver", {{1, 3}, {1, 3}, {1, -2}}, vertical},
                      NoLineCase{"OnePointAtOneTenth", {{0.1f, 0.1f}}, tooFew},
                      NoLineCase{"AllXEqualToOneTenth", {{0.1f, 1}, {0.1f, 2}, {0.1f, 4}}, vertical},
                      NoLineCase{"AllXEqualAtTheTopOfTheRange", {{3e38f, -3e38f}, {3e38f, 3e38f}}, vertical},
                      NoLineCase{"AllXEqualToTheSmallestFloat", {{1e-45f, 1}, {1e-45f, 2}}, vertical},
                      NoLineCase{"SlopeBeyondTheFloatRange", {{0, -3e38f}, {0.5f, 3e38f}}, overflow},
                      NoLineCase{
                          "SlopeBeyondTheFloatRangeOverATinySpread", {{0, 0}, {1e-45f, 1e-6f}}, overflow},
                      // The slope, -3e38, would fit: neither output is written.
                      NoLineCase{"InterceptBeyondTheFloatRange", {{1, 3e38f}, {2, 0}}, overflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Regresion, ANegativeCountIsNoPoint) {
    const Punto table[] = {{1, 3}, {2, 5}};
    float m = 7, b = 8;
    EXPECT_THROW(regresion(table, -1, m, b), EInvalidOp);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(b, 8);
}

// MPFR's exponent range and flags belong to the thread: a line, found or not,
// leaves them as they were, and comes out the same whatever range was set.
TEST(Regresion, LeavesMpfrsExponentRangeAndFlagsAsTheyWere) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-10);
    mpfr_set_emax(10);
    const std::vector<std::vector<Punto>> sets = {
        {{0x1.a11a8p-125f, -0x1.c2aa5cp-127f}, {6, 0x1.a4275ep-124f}},  // a slope near a tie
        {{0, 0}, {1e-45f, 1e-6f}},                                      // EOverflow
        {{1, 3}, {1, 5}},                                               // EInvalidOp
        {{0, 0}, {3e38f, 1e-45f}},                                      // a slope below every float
    };
    for (const auto& points : sets) {
        SCOPED_TRACE(exact::Describe(points));
        mpfr_clear_flags();
        float m = 7, b = 8;
        try {
            regresion(points.data(), static_cast<int>(points.size()), m, b);
        } catch (const EMathError&) {
        }
        EXPECT_EQ(mpfr_get_emin(), -10);
        EXPECT_EQ(mpfr_get_emax(), 10);
        EXPECT_EQ(mpfr_flags_save(), 0u);
    }
    float m = 7, b = 8;
    regresion(sets.front().data(), 2, m, b);
    EXPECT_EQ(m, 0x1.3da872p-126f) << std::hexfloat << m;
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

// What regresion gives for the points, checked against the exact line: no line
// raises EInvalidOp, a line beyond the float range EOverflow (outputs kept),
// and otherwise each output is the float nearest to the exact value (the even
// one at a tie), and so, first of all, within a unit in its last place.
void checkAgainstTheExactLine(const std::vector<Punto>& points) {
    SCOPED_TRACE(exact::Describe(points));
    const exact::Line line = exact::LeastSquares(points);
    float m = 7, b = 8;
    try {
        regresion(points.data(), static_cast<int>(points.size()), m, b);
    } catch (const EInvalidOp&) {
        EXPECT_FALSE(line.defined) << "no line given for a defined line";
        return;
    } catch (const EOverflow&) {
        EXPECT_TRUE(line.defined);
        EXPECT_TRUE(exact::BeyondTheFloatRange(line.slope) || exact::BeyondTheFloatRange(line.intercept))
            << "overflow for a line within the float range";
        EXPECT_EQ(m, 7);
        EXPECT_EQ(b, 8);
        return;
    }
    ASSERT_TRUE(line.defined) << "a line given where none exists: " << m << ", " << b;
    EXPECT_FALSE(exact::BeyondTheFloatRange(line.slope)) << "slope beyond the range given as " << m;
    EXPECT_FALSE(exact::BeyondTheFloatRange(line.intercept)) << "intercept beyond the range given as " << b;
    EXPECT_TRUE(exact::WithinOneUnitInTheLastPlace(m, line.slope)) << "slope " << std::hexfloat << m;
    EXPECT_TRUE(exact::WithinOneUnitInTheLastPlace(b, line.intercept)) << "intercept " << std::hexfloat << b;
    EXPECT_TRUE(oracle::IsNearest(line.slope, m)) << "slope not the nearest float: " << std::hexfloat << m;
    EXPECT_TRUE(oracle::IsNearest(line.intercept, b))
        << "intercept not the nearest float: " << std::hexfloat << b;
}

// Sets whose sums cancel almost completely or span the whole float range,
// where any rounding in the sums shows.
TEST(Regresion, HardPointSetsGiveTheExactLine) {
    const float k = 16777213;  // 2^24 - 3: (k+1)² - k(k+2) = 1, all three whole floats
    const std::vector<std::vector<Punto>> sets = {
        // Σx = 0 and Σxy = 1 out of products near 2^48: the slope is 2^-49 or so.
        {{k + 1, k + 1}, {-k, k + 2}, {-1, 0}},
        {{(k + 1) * 0x1p-100f, (k + 1) * 0x1p90f}, {-k * 0x1p-100f, (k + 2) * 0x1p90f}, {-0x1p-100f, 0}},
        {{k + 1, k + 1}, {-k, k + 2}, {-1, 0}, {0, 0x1p-126f}},
        // The widest spread of magnitudes a float holds, in x and in y.
        {{1e-45f, 0}, {3e38f, 1}, {-3e38f, -1}},
        {{-3.4028235e38f, 1e-45f}, {3.4028235e38f, 3.4028235e38f}, {1e-45f, -3.4028235e38f}},
        {{1e-45f, 1e-45f}, {2e-45f, 3e-45f}, {4e-45f, 5e-45f}},
        {{2e38f, 0}, {3e38f, 1}},
        {{1, 3}, {2, 5}, {3e38f, 0}, {3e38f, 1}},
        // Tiny y on huge x and huge y on tiny x.
        {{1e30f, 1e-30f}, {1.0000001e30f, 2e-30f}, {-1e30f, 0}},
        {{1e-30f, 1e30f}, {2e-30f, -1e30f}, {3e-30f, 1e30f}},
    };
    for (const auto& points : sets) checkAgainstTheExactLine(points);

    // A hundred points at both ends of the range in x and in y: the exact sums
    // are at their widest.
    std::vector<Punto> widest;
    for (int i = 0; i < 100; ++i)
        widest.push_back(i % 2 ? Punto{-3.4028235e38f, 1e-45f} : Punto{1e-45f * (i % 3 + 1), 3.4028235e38f});
    checkAgainstTheExactLine(widest);
}

// A float of either sign with any 24-bit mantissa, 2^lowest to 2^(highest+1)
// (rounded where that is below the normal range).
float randomFloat(std::mt19937_64& random, int lowestExponent, int highestExponent) {
    std::uniform_int_distribution<int> exponent(lowestExponent, highestExponent);
    const auto mantissa = static_cast<float>((1 << 23) + random() % (1 << 23));
    const float value = std::ldexp(mantissa, exponent(random) - 23);
    return random() % 2 ? value : -value;
}

const float infinity = std::numeric_limits<float>::infinity();

// value is a finite float, held exactly.
bool isFloat(double value) {
    const float narrowed = static_cast<float>(value);
    return std::isfinite(narrowed) && narrowed == value;
}

// A 2^-20 to 2^-120 part of whole, of either sign; 0 one time in eight, and
// where that part is below every float.
float tinyPartOf(std::mt19937_64& random, float whole) {
    if (random() % 8 == 0) return 0;
    const int below = std::uniform_int_distribution<int>(20, 120)(random);
    const double part = std::ldexp(whole * std::uniform_real_distribution<double>(1, 2)(random), -below);
    return static_cast<float>(random() % 2 ? part : -part);
}

// Two points whose exact slope lies a hair off halfway between a float low and
// the next one up: (t, -h·X) and (X, low·X), with X a power of two and h half
// the gap, rise exactly (low + h)·X over a run of X - t. The tiny t moves the
// slope off the tie by a relative t/X, to either side (t = 0 leaves it on it).
std::vector<Punto> slopeNearATie(std::mt19937_64& random) {
    for (;;) {
        const float low = randomFloat(random, -149, 127);
        const double gap = static_cast<double>(std::nextafter(low, infinity)) - low;
        const double x = std::ldexp(1.0, std::uniform_int_distribution<int>(-60, 60)(random));
        const double y0 = -gap / 2 * x, y1 = low * x;
        if (!isFloat(gap) || !isFloat(y0) || !isFloat(y1)) continue;
        return {{tinyPartOf(random, static_cast<float>(x)), static_cast<float>(y0)},
                {static_cast<float>(x), static_cast<float>(y1)}};
    }
}

// Four points whose exact intercept lies a hair off halfway between a float low
// and the next one up, high: (-X, low), (X, high), (t, low), (0, high). The mean
// of y is the tie, the mean of x is t/4 and the slope about gap/2X, so the
// intercept is the tie less gap·t/8X.
std::vector<Punto> interceptNearATie(std::mt19937_64& random) {
    for (;;) {
        const float low = randomFloat(random, -149, 127), high = std::nextafter(low, infinity);
        // The slope, gap/2X, within the float range.
        const double gap = static_cast<double>(high) - low;
        const double x = std::ldexp(gap, std::uniform_int_distribution<int>(-20, 60)(random)) *
                         std::uniform_real_distribution<double>(1, 2)(random);
        if (!std::isfinite(high) || !std::isfinite(static_cast<float>(x)) || static_cast<float>(x) == 0)
            continue;
        const float run = static_cast<float>(x);
        return {{-run, low}, {run, high}, {tinyPartOf(random, run), low}, {0, high}};
    }
}

TEST(Regresion, RandomPointSetsGiveTheNearestFloatsToTheExactLine) {
    // The exact slope of these two lies 2^-66 or so off halfway between two
    // floats; a second rounding gave the one below.
    const std::vector<Punto> nearATie = {{0x1.a11a8p-125f, -0x1.c2aa5cp-127f}, {6, 0x1.a4275ep-124f}};
    checkAgainstTheExactLine(nearATie);
    float m = 7, b = 8;
    regresion(nearATie.data(), 2, m, b);
    EXPECT_EQ(m, 0x1.3da872p-126f) << std::hexfloat << m;

    std::mt19937_64 random(20240612);
    std::uniform_int_distribution<int> count(2, 100);
    for (int set = 0; set < 1000; ++set) {
        const int n = count(random);
        std::vector<Punto> points;

        // Anything a float holds, zeros and repeated x included.
        for (int i = 0; i < n; ++i) {
            float x = randomFloat(random, -149, 127);
            if (random() % 10 == 0) x = 0;
            if (random() % 10 == 0 && i > 0) x = points.back().x;
            const float y = random() % 10 == 0 ? 0 : randomFloat(random, -149, 127);
            points.push_back({x, y});
        }
        checkAgainstTheExactLine(points);

        // Noisy lines far from the origin, at every scale.
        points.clear();
        const int scale = std::uniform_int_distribution<int>(-100, 60)(random);
        const long double offset = randomFloat(random, scale, scale + 30);
        const long double slope = randomFloat(random, -30, 30);
        const long double intercept = randomFloat(random, scale - 30, scale + 30);
        const long double noise = std::ldexp(1.0L, -std::uniform_int_distribution<int>(5, 40)(random));
        std::uniform_real_distribution<double> unit(-1, 1);
        for (int i = 0; i < n; ++i) {
            const long double x = offset + std::ldexp(unit(random), scale);
            const long double y = slope * x + intercept + unit(random) * noise * std::fabs(slope * x);
            points.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
        checkAgainstTheExactLine(points);

        // Two distinct x only.
        points.clear();
        const float left = randomFloat(random, -60, 60), right = randomFloat(random, -60, 60);
        for (int i = 0; i < n; ++i) points.push_back({i % 2 ? left : right, randomFloat(random, -60, 60)});
        checkAgainstTheExactLine(points);

        // A slope and an intercept within a hair of a tie between two floats,
        // at every magnitude, subnormal ones included.
        checkAgainstTheExactLine(slopeNearATie(random));
        checkAgainstTheExactLine(interceptNearATie(random));
    }
}

// Small whole coordinates were exact in the float sums before: their lines
// are the nearest floats, and stay so.
TEST(Regresion, SmallWholeCoordinatesGiveTheNearestFloats) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> count(2, 12), coordinate(-20, 20);
    for (int set = 0; set < 2000; ++set) {
        std::vector<Punto> points(static_cast<std::size_t>(count(random)));
        for (Punto& p : points)
            p = {static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random))};
        checkAgainstTheExactLine(points);
    }
}

}  // namespace
