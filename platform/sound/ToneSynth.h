#pragma once
// Tones as samples: 16-bit stereo at SampleRate, interleaved left and right.
// A tone rises and falls on a raised cosine of RampSeconds, so it starts and
// ends without a click; a glide moves evenly in octaves and in pan; the pan
// keeps the loudness (equal power). The off-range tone adds its odd harmonic,
// hollow as a clarinet, so it is told from any value's tone by its timbre
// too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sound/TonePlan.h"

inline constexpr int SampleRate = 44100;
inline constexpr int Channels = 2;

// The whole tone alone, from silence to silence.
std::vector<std::int16_t> RenderTone(const Tone& tone);

// What a player plays: one tone at a time, rendered a piece at a time. A tone
// started over one still sounding fades that one out first (a few
// milliseconds), so even a key held down never clicks.
class ToneStream {
public:
    void start(const Tone& tone);
    // Fades out whatever sounds.
    void stop();
    // Fills frames stereo frames (2 * frames samples); silence once nothing
    // sounds. Gives whether anything sounded in them.
    bool render(std::int16_t* out, std::size_t frames);
    bool idle() const { return !current_ && !next_; }

private:
    struct Sounding {
        Tone tone;
        std::size_t frame = 0;                // from the tone's start
        std::size_t length = 0;               // in frames
        double phase = 0;                     // in cycles
        std::optional<std::size_t> fadeLeft;  // frames of the fade-out still to go, once begun
        double fadeFrom = 1;                  // the envelope where the fade-out began
        bool done() const { return frame >= length || fadeLeft == 0u; }
    };
    void fadeOut();
    static double sample(Sounding& s);

    std::optional<Sounding> current_;
    std::optional<Tone> next_;
};
