// The tone plan as a table: where a value sounds on its axis, where a place
// sits left to right, how long each kind of element sounds, and the tone no
// value has.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sound/TonePlan.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Octaves above the lowest pitch.
double octaves(double hz) { return std::log2(hz / Tones::LowHz); }

struct PitchCase {
    const char* name;
    double value;
    ToneSpan axis;
    double octaves;  // above LowHz; negative: the off-range tone
};

class PitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, AValueSoundsEvenlyInOctavesAcrossTwoOctaves) {
    const PitchCase& c = GetParam();
    const double hz = PitchOf(c.value, c.axis);
    if (c.octaves < 0)
        EXPECT_EQ(hz, Tones::OffRangeHz);
    else
        EXPECT_NEAR(octaves(hz), c.octaves, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PitchTest,
    testing::Values(PitchCase{"bottom", 0, {0, 10}, 0}, PitchCase{"top", 10, {0, 10}, 2},
                    PitchCase{"middle", 5, {0, 10}, 1}, PitchCase{"quarter", 2.5, {0, 10}, 0.5},
                    PitchCase{"negative_axis", -3, {-4, 0}, 0.5},
                    PitchCase{"float_range", 0, {-3.4e38, 3.4e38}, 1},
                    PitchCase{"whole_double_range", 0, {-1.7e308, 1.7e308}, 1},
                    PitchCase{"tiny_axis", 1.5e-30, {1e-30, 2e-30}, 1}, PitchCase{"above", 10.5, {0, 10}, -1},
                    PitchCase{"below", -0.001, {0, 10}, -1}, PitchCase{"nan", NaN, {0, 10}, -1},
                    PitchCase{"infinite", Inf, {0, 10}, -1}, PitchCase{"minus_infinite", -Inf, {0, 10}, -1},
                    PitchCase{"empty_axis", 1, {1, 1}, -1}, PitchCase{"reversed_axis", 1, {2, 0}, -1},
                    PitchCase{"axis_not_finite", 1, {NaN, 2}, -1}),
    [](const testing::TestParamInfo<PitchCase>& info) { return info.param.name; });

TEST(TonePlan, EqualStepsOfValueAreEqualStepsOfPitch) {
    double last = PitchOf(0, {0, 10});
    const double ratio = PitchOf(1, {0, 10}) / last;
    EXPECT_GT(ratio, 1);
    for (int v = 1; v <= 10; ++v) {
        const double hz = PitchOf(v, {0, 10});
        EXPECT_NEAR(hz / last, ratio, 1e-9) << v;
        last = hz;
    }
}

TEST(TonePlan, TheOffRangeToneIsNoValuesTone) {
    // Below the lowest a value can sound, and not an octave of any value's
    // pitch that could be taken for it: a whole octave under the range.
    EXPECT_LE(octaves(Tones::OffRangeHz), -1);
    EXPECT_EQ(octaves(Tones::HighHz), 2);
}

struct PanCase {
    const char* name;
    double place;
    ToneSpan axis;
    double pan;
};

class PanTest : public testing::TestWithParam<PanCase> {};

TEST_P(PanTest, APlaceIsPannedLeftToRight) {
    const PanCase& c = GetParam();
    EXPECT_DOUBLE_EQ(PanOf(c.place, c.axis), c.pan);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PanTest,
    testing::Values(PanCase{"left_end", 0, {0, 4}, -1}, PanCase{"right_end", 4, {0, 4}, 1},
                    PanCase{"middle", 2, {0, 4}, 0}, PanCase{"three_quarters", 3, {0, 4}, 0.5},
                    PanCase{"beyond_left", -9, {0, 4}, -1}, PanCase{"beyond_right", 9, {0, 4}, 1},
                    PanCase{"one_bar_alone", 0, {0, 0}, 0}, PanCase{"nan", NaN, {0, 4}, 0},
                    PanCase{"infinite", Inf, {0, 4}, 0}, PanCase{"huge_axis", 3.4e38, {-3.4e38, 3.4e38}, 1}),
    [](const testing::TestParamInfo<PanCase>& info) { return info.param.name; });

TEST(TonePlan, AnElementIsAShortSteadyTone) {
    const Tone tone = ToneAt(7.5, {0, 10}, 1, {0, 4});
    EXPECT_EQ(tone.fromHz, tone.toHz);
    EXPECT_EQ(tone.fromHz, PitchOf(7.5, {0, 10}));
    EXPECT_EQ(tone.fromPan, tone.toPan);
    EXPECT_EQ(tone.fromPan, -0.5);
    EXPECT_FALSE(tone.offRange);
    // About 150 ms: long enough to hear its pitch, short enough for four a second.
    EXPECT_GE(tone.seconds, 0.1);
    EXPECT_LE(tone.seconds, 0.2);
    EXPECT_LE(PlayStep(tone), 0.25);
}

TEST(TonePlan, AValueOffItsAxisSoundsTheOffRangeToneInItsPlace) {
    for (double value : {NaN, Inf, -Inf, 11.0, -1.0}) {
        const Tone tone = ToneAt(value, {0, 10}, 4, {0, 4});
        EXPECT_TRUE(tone.offRange) << value;
        EXPECT_EQ(tone.fromHz, Tones::OffRangeHz) << value;
        EXPECT_EQ(tone.toHz, Tones::OffRangeHz) << value;
        EXPECT_EQ(tone.fromPan, 1) << value;
        EXPECT_EQ(tone.seconds, ToneAt(5, {0, 10}, 4, {0, 4}).seconds) << value;
    }
}

TEST(TonePlan, ALineGlidesFromItsFirstEndToItsLast) {
    const Tone rising = GlideBetween(1, 0, 9, 10, {0, 10}, {0, 10});
    EXPECT_EQ(rising.fromHz, PitchOf(1, {0, 10}));
    EXPECT_EQ(rising.toHz, PitchOf(9, {0, 10}));
    EXPECT_EQ(rising.fromPan, -1);
    EXPECT_EQ(rising.toPan, 1);
    EXPECT_FALSE(rising.offRange);
    // Long enough to hear which way it goes.
    EXPECT_GT(rising.seconds, ToneAt(1, {0, 10}, 0, {0, 10}).seconds * 2);
    // Played, the next element waits for the glide to end.
    EXPECT_GT(PlayStep(rising), rising.seconds);

    const Tone falling = GlideBetween(9, 10, 1, 0, {0, 10}, {0, 10});
    EXPECT_EQ(falling.fromHz, rising.toHz);
    EXPECT_EQ(falling.toHz, rising.fromHz);
    EXPECT_EQ(falling.fromPan, 1);
    EXPECT_EQ(falling.toPan, -1);
}

TEST(TonePlan, AGlideWithAnEndOffItsAxisIsTheOffRangeTone) {
    for (double end : {NaN, Inf, 12.0}) {
        for (const Tone& tone :
             {GlideBetween(end, 0, 5, 10, {0, 10}, {0, 10}), GlideBetween(5, 0, end, 10, {0, 10}, {0, 10})}) {
            EXPECT_TRUE(tone.offRange) << end;
            EXPECT_EQ(tone.fromHz, Tones::OffRangeHz) << end;
            EXPECT_EQ(tone.toHz, Tones::OffRangeHz) << end;
            EXPECT_EQ(tone.seconds, Tones::GlideSeconds) << end;
        }
    }
}

}  // namespace
