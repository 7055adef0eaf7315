#pragma once
// Measures of rendered samples, for the tests: a tone's pitch from its zero
// crossings, its loudness per channel, its energy at one frequency (Goertzel).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "sound/ToneSynth.h"

namespace measure {

inline double at(const std::vector<std::int16_t>& samples, std::size_t frame, int channel) {
    return samples[Channels * frame + channel];
}

// The pitch in [from, to) frames: whole periods between the first and the
// last upward zero crossing, each placed between its samples. 0 where fewer
// than two crossings.
inline double Pitch(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to,
                    int channel = 0) {
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        const double a = at(samples, i - 1, channel), b = at(samples, i, channel);
        if (a < 0 && b >= 0) {
            const double where = static_cast<double>(i - 1) + a / (a - b);
            if (first < 0) first = where;
            last = where;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    return (crossings - 1) * SampleRate / (last - first);
}

inline double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to, int channel) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += at(samples, i, channel) * at(samples, i, channel);
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// The amplitude of the frequency hz in [from, to) frames.
inline double Goertzel(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to, double hz,
                       int channel = 0) {
    const double w = 2 * std::numbers::pi * hz / SampleRate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double s0 = at(samples, i, channel) + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(to - from);
}

inline std::size_t Frames(const std::vector<std::int16_t>& samples) { return samples.size() / Channels; }

}  // namespace measure
