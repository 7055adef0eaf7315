/*
 * Turns chart values and places into Tone records by arithmetic alone, with no state kept between
 * calls. ToneAt and GlideBetween first take the pan from PanOf, then test the values with within.
 * A value off its axis gives the off-range tone, which keeps its pan so that the place is still
 * heard; otherwise PitchOf supplies the frequencies.
 */
#include "sound/TonePlan.h"

#include <algorithm>
#include <cmath>

namespace {

// Both ends count as inside. An empty or reversed axis holds no value at all.
bool within(double value, ToneSpan axis) {
    return std::isfinite(value) && std::isfinite(axis.lo) && std::isfinite(axis.hi) && axis.lo < axis.hi &&
           value >= axis.lo && value <= axis.hi;
}

// Where a value lies along its axis, 0 to 1 within it; halved first, so that
// an axis across the whole double range has a finite width.
double fraction(double value, ToneSpan axis) {
    return (value / 2 - axis.lo / 2) / (axis.hi / 2 - axis.lo / 2);
}

Tone offRange(double seconds, double fromPan, double toPan) {
    return {.fromHz = Tones::OffRangeHz,
            .toHz = Tones::OffRangeHz,
            .fromPan = fromPan,
            .toPan = toPan,
            .seconds = seconds,
            .offRange = true};
}

}  // namespace

double PitchOf(double value, ToneSpan axis) {
    if (!within(value, axis)) return Tones::OffRangeHz;
    const double t = fraction(value, axis);
    // On an axis from 0 to 10, the value 5 gives t = 0.5 and 220 * 4^0.5 = 440 Hz.
    return Tones::LowHz * std::pow(Tones::HighHz / Tones::LowHz, std::clamp(t, 0.0, 1.0));
}

double PanOf(double place, ToneSpan axis) {
    if (!std::isfinite(place) || !std::isfinite(axis.lo) || !std::isfinite(axis.hi) || !(axis.lo < axis.hi))
        return 0;
    const double t = fraction(place, axis);
    // A place beyond the axis is clamped, not marked as off range: on 0 to 10, 15 gives 2 * 1.5 -
    // 1 = 2, then 1.
    return std::isfinite(t) ? std::clamp(2 * t - 1, -1.0, 1.0) : 0;
}

Tone ToneAt(double value, ToneSpan values, double place, ToneSpan places) {
    const double pan = PanOf(place, places);
    if (!within(value, values)) return offRange(Tones::ToneSeconds, pan, pan);
    const double pitch = PitchOf(value, values);
    return {.fromHz = pitch, .toHz = pitch, .fromPan = pan, .toPan = pan, .seconds = Tones::ToneSeconds};
}

Tone GlideBetween(double value1, double place1, double value2, double place2, ToneSpan values,
                  ToneSpan places) {
    const double pan1 = PanOf(place1, places);
    const double pan2 = PanOf(place2, places);
    if (!within(value1, values) || !within(value2, values)) return offRange(Tones::GlideSeconds, pan1, pan2);
    return {.fromHz = PitchOf(value1, values),
            .toHz = PitchOf(value2, values),
            .fromPan = pan1,
            .toPan = pan2,
            .seconds = Tones::GlideSeconds};
}

// A single tone gives 0.15 + 0.1 = 0.25 s, a glide 0.5 + 0.1 = 0.6 s.
double PlayStep(const Tone& tone) { return std::max(Tones::PlayInterval, tone.seconds + Tones::PlayGap); }
