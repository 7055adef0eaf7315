// The choice of axis ranges and ticks, over data from a zero width to the
// ends of the float and double ranges.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>

#include "chart/ChartAxis.h"
#include "text/Conversions.h"

namespace {

struct DataRange {
    const char* name;
    long double lo, hi;
};

const DataRange dataRanges[] = {
    {"unit", 0, 1},
    {"reversed", 7, 3},
    {"negative", -250, -3},
    {"around_zero", -3, 7},
    {"single_zero", 0, 0},
    {"single_value", 1, 1},
    {"single_negative", -5, -5},
    {"width_1e_30_at_zero", 0, 1e-30L},
    {"width_1e_30_off_zero", 1e-30L, 2e-30L},
    {"tiny_symmetric", -1e-30L, 1e-30L},
    {"float_denormal", FLT_TRUE_MIN, FLT_TRUE_MIN},
    {"double_denormal", DBL_TRUE_MIN, 2 * DBL_TRUE_MIN},
    {"float_range", -FLT_MAX, FLT_MAX},
    {"float_max_alone", FLT_MAX, FLT_MAX},
    {"float_lowest_alone", -FLT_MAX, -FLT_MAX},
    {"near_3e38", 3e38L, 3.4e38L},
    {"double_range", -DBL_MAX, DBL_MAX},
    {"double_max_alone", DBL_MAX, DBL_MAX},
    {"float_ulp_apart", 1e6L, 1e6L + 0.0625L},
    {"relative_1e_12", 1, 1 + 1e-12L},
    {"large_offset", 123456789, 123456790},
    {"mixed_magnitudes", -1e-20L, 3e38L},
};

class AxisForDataTest : public ::testing::TestWithParam<DataRange> {};

// A round step: 1, 2 or 5 times a power of ten.
bool isRoundStep(long double step) {
    const long double power = powl(10.0L, floorl(log10l(step) + 1e-12L));
    const long double mantissa = step / power;
    for (const long double round : {1.0L, 2.0L, 5.0L, 10.0L})
        if (fabsl(mantissa - round) < 1e-9L) return true;
    return false;
}

void expectRoundTicks(const ChartAxis& axis) {
    ASSERT_TRUE(std::isfinite(axis.lo) && std::isfinite(axis.hi) && std::isfinite(axis.step));
    EXPECT_LT(axis.lo, axis.hi);
    EXPECT_TRUE(isRoundStep(axis.step)) << static_cast<double>(axis.step);
    ASSERT_GE(axis.ticks.size(), static_cast<std::size_t>(MinAxisTicks));
    ASSERT_LE(axis.ticks.size(), static_cast<std::size_t>(MaxAxisTicks));
    std::set<std::string> labels;
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        const long double tick = axis.ticks[i];
        EXPECT_GE(tick, axis.lo);
        EXPECT_LE(tick, axis.hi);
        EXPECT_NEAR(static_cast<double>(tick / axis.step - roundl(tick / axis.step)), 0, 1e-6)
            << "not a multiple";
        if (i > 0) {
            EXPECT_NEAR(static_cast<double>((tick - axis.ticks[i - 1]) / axis.step), 1, 1e-6);
        }
        labels.insert(FloatToStr(tick).str());
    }
    // The labels, with 15 significant digits, must tell every tick apart.
    EXPECT_EQ(labels.size(), axis.ticks.size());
}

TEST_P(AxisForDataTest, HoldsTheDataWithAMarginOnRoundTicks) {
    const DataRange range = GetParam();
    const ChartAxis axis = AxisForData(range.lo, range.hi);
    expectRoundTicks(axis);
    const long double lo = std::min(range.lo, range.hi), hi = std::max(range.lo, range.hi);
    EXPECT_LT(axis.lo, lo);
    EXPECT_GT(axis.hi, hi);
    // A wide range is not lost in its margins: it fills at least a third of the
    // view, and with 0 where the data come near it, at least four fifths.
    if (hi - lo > fabsl(hi) * 1e-6L) {
        EXPECT_GT((hi - lo) / (axis.hi - axis.lo), 1.0L / 3);
        const long double withZero = std::max(hi, 0.0L) - std::min(lo, 0.0L);
        const bool nearZero = lo > 0 ? lo <= (hi - lo) / 10 : hi < 0 ? -hi <= (hi - lo) / 10 : true;
        EXPECT_GT((hi - lo) / (axis.hi - axis.lo), nearZero ? (hi - lo) / withZero / 1.1L - 1e-9L : 0.9L);
    }
    // 0 is in view only where the data reach near it.
    if (lo > 0 && lo > (hi - lo) / 10) {
        EXPECT_GT(axis.lo, 0);
    }
    if (hi < 0 && -hi > (hi - lo) / 10) {
        EXPECT_LT(axis.hi, 0);
    }
    // Double-range data may need long double for its view; float data never leaves double.
    if (fabsl(lo) <= FLT_MAX && fabsl(hi) <= FLT_MAX) {
        EXPECT_TRUE(std::isfinite(static_cast<double>(axis.lo)));
        EXPECT_TRUE(std::isfinite(static_cast<double>(axis.hi)));
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, AxisForDataTest, ::testing::ValuesIn(dataRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AxisForData, FitsTheViewToTheData) {
    struct Case {
        long double lo, hi, viewLo, viewHi, step;
    };
    const Case cases[] = {
        {0, 10, -0.5L, 10.5L, 2},             // a twentieth of the width on each side
        {1, 3, 0.9L, 3.1L, 0.5L},             // 1 is not near 0 for data 2 wide
        {0, 0, -1.1L, 1.1L, 0.5L},            // a lone 0 shows [-1, 1] and its margin
        {1, 1, 0.89L, 1.11L, 0.05L},          // a lone value shows a fifth of itself
        {-100, -20, -104, -16, 10},           // 20 from 0 is not near for data 80 wide
        {2015, 2024, 2014.55L, 2024.45L, 1},  // years: no 0, no extra year on either side
        {1, 100, -5, 105, 20},                // 1 is near 0 for data 99 wide: from 0
        {-100, -5, -105, 5, 20},              // and so is -5 for data 95 wide
        {1e-6L, 8e-6L, 0.65e-6L, 8.35e-6L, 1e-6L},
    };
    for (const Case& c : cases) {
        const ChartAxis axis = AxisForData(c.lo, c.hi);
        const double tolerance = 1e-12 * static_cast<double>(c.viewHi - c.viewLo);
        EXPECT_NEAR(static_cast<double>(axis.lo), static_cast<double>(c.viewLo), tolerance) << double(c.lo);
        EXPECT_NEAR(static_cast<double>(axis.hi), static_cast<double>(c.viewHi), tolerance) << double(c.lo);
        EXPECT_NEAR(static_cast<double>(axis.step), static_cast<double>(c.step), tolerance) << double(c.lo);
    }
}

TEST(AxisForData, TakesNonFiniteEndsAsZero) {
    for (const long double bad : {static_cast<long double>(NAN), static_cast<long double>(INFINITY),
                                  -static_cast<long double>(INFINITY)}) {
        const ChartAxis axis = AxisForData(bad, bad);
        expectRoundTicks(axis);
        EXPECT_LT(axis.lo, 0);
        EXPECT_GT(axis.hi, 0);
    }
}

struct ViewRange {
    const char* name;
    long double lo, hi;
};

const ViewRange viewRanges[] = {
    {"plain", -3.7L, 12.1L},
    {"exact_ten_steps", 0, 10},
    {"exact_four_steps", 0, 4},
    {"tiny", 1e-30L, 3.3e-30L},
    {"wider_than_double", -2.5e308L, 2.5e308L},
    {"float_range", -FLT_MAX, FLT_MAX},
    {"offset", 1000.13L, 1000.92L},
};

class AxisForViewTest : public ::testing::TestWithParam<ViewRange> {};

TEST_P(AxisForViewTest, KeepsTheViewAndPutsRoundTicksInside) {
    const ViewRange range = GetParam();
    const ChartAxis axis = AxisForView(range.lo, range.hi);
    EXPECT_EQ(axis.lo, range.lo);
    EXPECT_EQ(axis.hi, range.hi);
    expectRoundTicks(axis);
}

INSTANTIATE_TEST_SUITE_P(Views, AxisForViewTest, ::testing::ValuesIn(viewRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AxisForView, FallsBackToTheDataChoiceForAnEmptyView) {
    const ChartAxis axis = AxisForView(5, 5);
    expectRoundTicks(axis);
    EXPECT_LT(axis.lo, 5);
    EXPECT_GT(axis.hi, 5);
}

}  // namespace
