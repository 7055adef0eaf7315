// The rendered tones, measured: their pitch from their zero crossings, their
// pan from each channel's loudness, their edges from the samples themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Measure.h"
#include "sound/ToneSynth.h"

namespace {

using measure::Frames;
using measure::Pitch;
using measure::Rms;

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

std::size_t framesOf(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }

// The steady part of a tone, clear of its soft start and end.
std::size_t steadyFrom() { return framesOf(Tones::RampSeconds) + 1; }
std::size_t steadyTo(const std::vector<std::int16_t>& s) {
    return Frames(s) - framesOf(Tones::RampSeconds) - 1;
}

// The largest change from one sample to the next on a channel.
double largestStep(const std::vector<std::int16_t>& s, int channel) {
    double step = 0;
    for (std::size_t i = 1; i < Frames(s); ++i)
        step = std::max(step, std::abs(measure::at(s, i, channel) - measure::at(s, i - 1, channel)));
    return step;
}

// A sine of amplitude a at hz changes by at most 2 pi hz a / rate a sample.
double sineStep(double hz, double amplitude) { return 2 * std::numbers::pi * hz * amplitude / SampleRate; }

double peak(const std::vector<std::int16_t>& s, int channel) {
    double most = 0;
    for (std::size_t i = 0; i < Frames(s); ++i) most = std::max(most, std::abs(measure::at(s, i, channel)));
    return most;
}

class RenderedPitchTest : public testing::TestWithParam<double> {};

TEST_P(RenderedPitchTest, SoundsThePitchPlanned) {
    const Tone tone = ToneAt(GetParam(), {0, 10}, 2, {0, 4});
    const std::vector<std::int16_t> samples = RenderTone(tone);
    ASSERT_EQ(Frames(samples), framesOf(tone.seconds));
    for (int channel : {0, 1})
        EXPECT_NEAR(Pitch(samples, steadyFrom(), steadyTo(samples), channel) / tone.fromHz, 1, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Values, RenderedPitchTest, testing::Values(0.0, 1.0, 2.5, 5.0, 7.5, 9.9, 10.0));

TEST(ToneSynth, RisingValuesSoundRisingPitches) {
    double last = 0;
    for (double value : {2.0, 4.0, 6.0, 8.0, 10.0}) {
        const std::vector<std::int16_t> samples = RenderTone(ToneAt(value, {0, 10}, 0, {0, 1}));
        const double hz = Pitch(samples, steadyFrom(), steadyTo(samples));
        EXPECT_GT(hz, last * 1.1) << value;
        last = hz;
    }
}

TEST(ToneSynth, StartsAndEndsSoftlyWithoutAClick) {
    // Away from either side, so that both channels sound.
    for (const Tone& tone : {ToneAt(10, {0, 10}, 0.5, {0, 1}), ToneAt(NaN(), {0, 10}, 0.5, {0, 1}),
                             GlideBetween(0, 0.25, 10, 0.75, {0, 10}, {0, 1})}) {
        const std::vector<std::int16_t> s = RenderTone(tone);
        const std::size_t n = Frames(s);
        for (int channel : {0, 1}) {
            const double full = peak(s, channel);
            ASSERT_GT(full, 1000);
            // From silence and back to it.
            EXPECT_LT(std::abs(measure::at(s, 0, channel)), full * 0.01);
            EXPECT_LT(std::abs(measure::at(s, n - 1, channel)), full * 0.01);
            // The first and last milliseconds are far quieter than the middle.
            const std::size_t ms = framesOf(0.001);
            EXPECT_LT(Rms(s, 0, ms, channel), Rms(s, n / 2 - ms, n / 2 + ms, channel) * 0.1);
            EXPECT_LT(Rms(s, n - ms, n, channel), Rms(s, n / 2 - ms, n / 2 + ms, channel) * 0.1);
            // No sample jumps further than the wave itself moves at its highest pitch.
            const double highest = std::max(tone.fromHz, tone.toHz) * (tone.offRange ? 3 : 1);
            EXPECT_LE(largestStep(s, channel), sineStep(highest, full) * 1.1 + 2);
        }
    }
}

TEST(ToneSynth, ThePanMovesTheToneFromLeftToRightAtOneLoudness) {
    double lastBalance = -2, power = -1;
    for (double place : {0.0, 1.0, 2.0, 3.0, 4.0}) {
        const std::vector<std::int16_t> s = RenderTone(ToneAt(5, {0, 10}, place, {0, 4}));
        const double left = Rms(s, steadyFrom(), steadyTo(s), 0),
                     right = Rms(s, steadyFrom(), steadyTo(s), 1);
        const double balance = (right - left) / (right + left);
        EXPECT_GT(balance, lastBalance) << place;
        lastBalance = balance;
        if (power < 0) power = left * left + right * right;
        EXPECT_NEAR((left * left + right * right) / power, 1, 0.01) << place;
        if (place == 0) {
            EXPECT_LT(right, left * 0.01);
        } else if (place == 2) {
            EXPECT_NEAR(left / right, 1, 0.01);
        } else if (place == 4) {
            EXPECT_LT(left, right * 0.01);
        }
    }
}

TEST(ToneSynth, AGlideMovesFromItsFirstPitchToItsLast) {
    const Tone glide = GlideBetween(1, 0, 9, 10, {0, 10}, {0, 10});
    const std::vector<std::int16_t> s = RenderTone(glide);
    const std::size_t n = Frames(s), window = framesOf(0.03);
    // Each window's pitch is the glide's pitch at its middle, evenly in octaves.
    double last = 0;
    for (std::size_t from = steadyFrom(); from + window < n - steadyFrom(); from += window) {
        const double middle = (static_cast<double>(from) + window / 2.0) / static_cast<double>(n - 1);
        const double expected = glide.fromHz * std::pow(glide.toHz / glide.fromHz, middle);
        const double hz = Pitch(s, from, from + window, 0) + Pitch(s, from, from + window, 1);
        EXPECT_NEAR(hz / 2 / expected, 1, 0.03) << from;
        EXPECT_GT(hz / 2, last);
        last = hz / 2;
    }
    EXPECT_GT(Rms(s, steadyFrom(), window, 0), Rms(s, steadyFrom(), window, 1) * 3);
    EXPECT_GT(Rms(s, n - window, n - steadyFrom(), 1), Rms(s, n - window, n - steadyFrom(), 0) * 3);
}

TEST(ToneSynth, TheOffRangeToneHasItsOwnPitchAndTimbre) {
    const std::vector<std::int16_t> off = RenderTone(ToneAt(NaN(), {0, 10}, 0, {0, 1}));
    const std::vector<std::int16_t> lowest = RenderTone(ToneAt(0, {0, 10}, 0, {0, 1}));
    const double hz = Pitch(off, steadyFrom(), steadyTo(off));
    EXPECT_NEAR(hz / Tones::OffRangeHz, 1, 0.005);
    EXPECT_LT(hz, Pitch(lowest, steadyFrom(), steadyTo(lowest)) / 1.9);
    // Its third harmonic is heard; a value's tone has none.
    const auto third = [](const std::vector<std::int16_t>& s, double f) {
        return measure::Goertzel(s, steadyFrom(), steadyTo(s), 3 * f) /
               measure::Goertzel(s, steadyFrom(), steadyTo(s), f);
    };
    EXPECT_GT(third(off, Tones::OffRangeHz), 0.1);
    EXPECT_LT(third(lowest, Tones::LowHz), 0.01);
}

// A stream rendered in pieces, as a player feeds a server.
std::vector<std::int16_t> renderFor(ToneStream& stream, double seconds) {
    std::vector<std::int16_t> out(Channels * framesOf(seconds));
    for (std::size_t at = 0; at < Frames(out); at += 220)
        stream.render(out.data() + Channels * at, std::min<std::size_t>(220, Frames(out) - at));
    return out;
}

TEST(ToneStream, ANewToneCutsTheOldOneShortWithoutAClick) {
    ToneStream stream;
    stream.start(ToneAt(10, {0, 10}, 2, {0, 4}));
    // Mid-tone and mid-period, where a cut would jump the most.
    std::vector<std::int16_t> s = renderFor(stream, 0.05 + 0.25 / Tones::HighHz);
    stream.start(ToneAt(0, {0, 10}, 2, {0, 4}));
    const std::vector<std::int16_t> after = renderFor(stream, 0.3);
    s.insert(s.end(), after.begin(), after.end());
    EXPECT_LE(largestStep(s, 0), sineStep(Tones::HighHz, peak(s, 0)) * 1.1 + 2);
    // After a few milliseconds the new tone sounds, whole.
    const std::size_t newFrom = framesOf(0.05 + 0.01);
    const std::size_t newLength = framesOf(Tones::ToneSeconds);
    EXPECT_NEAR(Pitch(s, newFrom + steadyFrom(), newFrom + newLength - steadyFrom()) / Tones::LowHz, 1, 0.01);
    EXPECT_TRUE(stream.idle());
}

TEST(ToneStream, StopFadesOutAtOnceAndThenIsSilent) {
    ToneStream stream;
    stream.start(GlideBetween(0, 0, 10, 1, {0, 10}, {0, 1}));
    std::vector<std::int16_t> s = renderFor(stream, 0.1);
    stream.stop();
    const std::vector<std::int16_t> after = renderFor(stream, 0.02);
    EXPECT_TRUE(stream.idle());
    s.insert(s.end(), after.begin(), after.end());
    EXPECT_LE(largestStep(s, 0), sineStep(Tones::HighHz, peak(s, 0)) * 1.1 + 2);
    // Silent within 10 ms of the stop.
    EXPECT_EQ(Rms(s, framesOf(0.11), Frames(s), 0), 0);
    EXPECT_EQ(Rms(s, framesOf(0.11), Frames(s), 1), 0);
    std::vector<std::int16_t> quiet(2 * 100, 1);
    EXPECT_FALSE(stream.render(quiet.data(), 100));
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), 0), 200);
}

}  // namespace
