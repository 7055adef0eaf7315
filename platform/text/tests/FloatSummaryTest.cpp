// The summary of a list of floats against exact references: each figure the
// float nearest to the exact one (NearestOracle.h, Boost's rationals), on
// random data of every magnitude and on data whose figure lies on or next to a
// halfway point. GMP appears only where NearestFloatSqrt takes its argument.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "NearestOracle.h"
#include "text/ExactFloat.h"
#include "text/Exceptions.h"
#include "text/FloatSummary.h"

namespace {

using oracle::OfFloat;
using oracle::Rational;

struct Reference {
    Rational mean, median, variance;
};

// Straight from the definitions, centred on the exact mean.
Reference referenceOf(const std::vector<float>& values) {
    Reference r;
    for (float v : values) r.mean += OfFloat(v);
    r.mean /= static_cast<long>(values.size());
    for (float v : values) r.variance += (OfFloat(v) - r.mean) * (OfFloat(v) - r.mean);
    r.variance /= static_cast<long>(values.size());
    std::vector<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = sorted.size() / 2;
    r.median = sorted.size() % 2 ? OfFloat(sorted[half]) : oracle::Halfway(sorted[half - 1], sorted[half]);
    return r;
}

void checkAgainstReference(const std::vector<float>& values) {
    const FloatSummary s = SummaryOf(values.data(), static_cast<int>(values.size()));
    const Reference r = referenceOf(values);
    EXPECT_EQ(s.count, static_cast<int>(values.size()));
    EXPECT_TRUE(oracle::IsNearest(r.mean, s.mean)) << std::hexfloat << s.mean;
    EXPECT_TRUE(oracle::IsNearest(r.median, s.median)) << std::hexfloat << s.median;
    EXPECT_TRUE(oracle::IsNearestRoot(r.variance, s.deviation)) << std::hexfloat << s.deviation;
    EXPECT_EQ(s.lowest, *std::min_element(values.begin(), values.end()));
    EXPECT_EQ(s.highest, *std::max_element(values.begin(), values.end()));
    ASSERT_FALSE(s.lowestAt.empty());
    ASSERT_FALSE(s.highestAt.empty());
    for (int i = 0; i < static_cast<int>(values.size()); i++) {
        EXPECT_EQ(std::count(s.lowestAt.begin(), s.lowestAt.end(), i), values[i] == s.lowest ? 1 : 0);
        EXPECT_EQ(std::count(s.highestAt.begin(), s.highestAt.end(), i), values[i] == s.highest ? 1 : 0);
    }
}

TEST(FloatSummary, RandomDataOfEveryMagnitudeMatchTheExactFigures) {
    std::mt19937 random(38);
    std::uniform_int_distribution<int> count(1, 100), exponent(-149, 127), grade(0, 100);
    std::uniform_real_distribution<float> fraction(1, 2);
    for (int round = 0; round < 400; round++) {
        std::vector<float> values(static_cast<std::size_t>(count(random)));
        for (float& v : values) {
            switch (round % 3) {
                case 0: v = static_cast<float>(grade(random)) / 10; break;  // grades such as 6.7
                case 1:
                    v = std::ldexp(fraction(random), exponent(random) / 4) * (random() % 2 ? 1 : -1);
                    break;
                default: v = std::ldexp(fraction(random), exponent(random)) * (random() % 2 ? 1 : -1); break;
            }
        }
        SCOPED_TRACE(round);
        checkAgainstReference(values);
    }
}

TEST(FloatSummary, FiguresOnAndNearHalfwayPointsRoundOnceToTheNearest) {
    struct Case {
        const char* name;
        std::vector<float> values;
        float mean, median;
        float deviation;  // -1: checked against the reference only
    };
    const float big = 16777216;  // 2^24: floats are 2 apart above it
    const Case cases[] = {
        // Exact halfway: the even one.
        {"mean on a tie, down to even", {big, big + 2}, big, big, 1},
        {"mean on a tie, up to even", {big + 2, big + 4}, big + 4, big + 4, 1},
        // A double sum would lose the 1 beside 1e30.
        {"a small value beside two that cancel", {1e30f, 1, -1e30f}, 1.0f / 3, 1, -1},
        {"every value the same", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 0.1f, 0.1f, 0},
        {"one value", {8.3f}, 8.3f, 8.3f, 0},
        {"the smallest float", {1e-45f, 0}, 0, 0, 0},
        {"a class", {8.5f, 7, 9, 4, 5.5f}, 6.8f, 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkAgainstReference(c.values);
        const FloatSummary s = SummaryOf(c.values.data(), static_cast<int>(c.values.size()));
        EXPECT_EQ(s.mean, c.mean) << std::hexfloat << s.mean;
        EXPECT_EQ(s.median, c.median) << std::hexfloat << s.median;
        if (c.deviation >= 0) {
            EXPECT_EQ(s.deviation, c.deviation) << std::hexfloat << s.deviation;
        }
    }
}

TEST(FloatSummary, NoValueOrOneThatIsNoNumberRaisesEInvalidOp) {
    const float values[] = {1, NAN};
    EXPECT_THROW(SummaryOf(values, 0), EInvalidOp);
    EXPECT_THROW(SummaryOf(values, 2), EInvalidOp);
}

// The same value as GMP's rational, to hand to NearestFloatSqrt.
mpq_class ToGmp(const Rational& value) {
    mpq_class q(numerator(value).str() + "/" + denominator(value).str(), 10);
    q.canonicalize();
    return q;
}

// The roots of squares are exact; the roots of the numbers between two
// squares' halfway points round to the nearer root, ties to even.
TEST(NearestFloatSqrt, RootsNearHalfwayPointsRoundOnce) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> exponent(-149, 127);
    std::uniform_real_distribution<float> fraction(1, 2);
    for (int i = 0; i < 2000; i++) {
        const float f = std::ldexp(fraction(random), exponent(random) / 2);
        const float next = std::nextafter(f, 2 * f);
        EXPECT_EQ(NearestFloatSqrt(ToGmp(OfFloat(f) * OfFloat(f))), f) << std::hexfloat << f;
        const Rational half = oracle::Halfway(f, next);
        const Rational tiny(1, oracle::Whole(1) << 400);
        for (const Rational& value :
             {Rational(half * half - tiny), Rational(half * half + tiny), Rational(half * half)}) {
            const float root = NearestFloatSqrt(ToGmp(value));
            EXPECT_TRUE(oracle::IsNearestRoot(value, root)) << std::hexfloat << f << " " << root;
        }
    }
    EXPECT_EQ(NearestFloatSqrt(mpq_class(0)), 0);
    EXPECT_THROW(NearestFloatSqrt(mpq_class(-1)), EInvalidOp);
}

}  // namespace
