/*
 * Renders tones as interleaved 16-bit stereo samples. A ToneStream holds one sounding tone and one
 * waiting: start replaces the waiting one and fades the other out, and render takes up the waiting
 * one when the current is done. The stream does no locking, so threads that share one must hold a
 * lock of their own.
 */
#include "sound/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Level = 0.35;  // of full scale: under speech, never clipped with the harmonic
constexpr double CutSeconds = 0.005;

std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * SampleRate)));
}

// 0 to 1 and back, on raised cosines at both ends.
double envelope(std::size_t frame, std::size_t length) {
    // A tone shorter than two ramps gets ramps of half its length, so rise and fall do not
    // overlap.
    const std::size_t ramp = std::min(framesOf(Tones::RampSeconds), length / 2);
    if (ramp == 0) return 1;
    const auto rise = [ramp](std::size_t i) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(ramp));
    };
    if (frame < ramp) return rise(frame);
    if (frame + ramp >= length) return rise(length > frame ? length - frame - 1 : 0);
    return 1;
}

double along(std::size_t frame, std::size_t length) {
    return length > 1 ? static_cast<double>(frame) / static_cast<double>(length - 1) : 0;
}

}  // namespace

void ToneStream::start(const Tone& tone) {
    next_ = tone;
    fadeOut();
}

void ToneStream::stop() {
    next_.reset();
    fadeOut();
}

void ToneStream::fadeOut() {
    // A fade already running goes on undisturbed; restarting it would stretch it with each new
    // start.
    if (!current_ || current_->fadeLeft) return;
    // A tone cut during its soft start fades from the gain it had reached, not from full, which
    // would click.
    current_->fadeFrom = envelope(current_->frame, current_->length);
    current_->fadeLeft = framesOf(CutSeconds);
}

double ToneStream::sample(Sounding& s) {
    const double t = along(s.frame, s.length);
    // Equal times give equal ratios: a glide from 220 to 880 Hz passes 440 halfway.
    const double hz = s.tone.fromHz * std::pow(s.tone.toHz / s.tone.fromHz, t);
    double gain = envelope(s.frame, s.length);
    if (s.fadeLeft) {
        const double cut = static_cast<double>(framesOf(CutSeconds));
        // The lower gain wins, so a cut near the tone's end never makes it louder.
        gain = std::min(gain, s.fadeFrom * static_cast<double>(--*s.fadeLeft) / cut);
    }
    const double angle = 2 * std::numbers::pi * s.phase;
    double wave = std::sin(angle);
    if (s.tone.offRange) wave = 0.8 * wave + 0.2 * std::sin(3 * angle);
    // Phase is summed in cycles, frame by frame, so a changing pitch leaves no jump in the wave;
    // dropping whole cycles keeps it below 1.
    s.phase += hz / SampleRate;
    s.phase -= std::floor(s.phase);
    ++s.frame;
    return Level * gain * wave;
}

bool ToneStream::render(std::int16_t* out, std::size_t frames) {
    bool sounded = false;
    for (std::size_t i = 0; i < frames; ++i) {
        if (current_ && current_->done()) current_.reset();
        if (!current_ && next_) {
            current_ = Sounding{.tone = *next_, .length = framesOf(next_->seconds), .fadeLeft = std::nullopt};
            next_.reset();
        }
        double left = 0, right = 0;
        if (current_) {
            sounded = true;
            const Tone& tone = current_->tone;
            // Read before sample, which moves the frame on.
            const double pan =
                tone.fromPan + (tone.toPan - tone.fromPan) * along(current_->frame, current_->length);
            const double value = sample(*current_);
            // Equal power: the angle runs from all left to all right; the
            // middle is Level on each side.
            const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
            // In the middle the angle is pi/4, and cos(pi/4) * sqrt2 = 1. Fully to one side the
            // factor is 1.414, so the peak is about 0.35 * 1.414 = 0.495.
            left = value * std::cos(angle) * std::numbers::sqrt2;
            right = value * std::sin(angle) * std::numbers::sqrt2;
        }
        out[2 * i] = static_cast<std::int16_t>(std::lround(std::clamp(left, -1.0, 1.0) * 32767));
        out[2 * i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(right, -1.0, 1.0) * 32767));
    }
    return sounded;
}

std::vector<std::int16_t> RenderTone(const Tone& tone) {
    ToneStream stream;
    // A new stream has nothing to fade, so the tone begins at the first frame.
    stream.start(tone);
    std::vector<std::int16_t> samples(Channels * framesOf(tone.seconds));
    stream.render(samples.data(), samples.size() / Channels);
    return samples;
}
