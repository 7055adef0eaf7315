#pragma once
// What a chart sounds like, as plain numbers: each element a short tone whose
// pitch follows its value and whose place in the stereo field follows its
// place, left to right. Nothing here makes a sound: ToneSynth.h renders a
// tone, TonePlayer.h plays it.
//
// A value is heard on its axis's view: its bottom at LowHz, its top at HighHz,
// two octaves apart, evenly in octaves (the ear hears equal ratios as equal
// steps). A value off the view, or not finite, sounds OffRangeHz, an octave
// below anything a value plays, in a hollow timbre of its own.

namespace Tones {
inline constexpr double LowHz = 220;   // A3
inline constexpr double HighHz = 880;  // A5, two octaves up
inline constexpr double OffRangeHz = 110;
inline constexpr double ToneSeconds = 0.15;
inline constexpr double GlideSeconds = 0.5;   // a line, heard from its first end to its last
inline constexpr double RampSeconds = 0.015;  // the soft start and end, against a click
inline constexpr double PlayInterval = 0.25;  // four elements a second when the chart is played
inline constexpr double PlayGap = 0.1;        // the least silence between two played elements
}  // namespace Tones

// An axis's view, lo < hi.
struct ToneSpan {
    double lo = 0;
    double hi = 1;
};

struct Tone {
    double fromHz = Tones::LowHz;
    double toHz = Tones::LowHz;  // a glide ends where it started otherwise
    double fromPan = 0;          // -1 left, 0 the middle, 1 right
    double toPan = 0;
    double seconds = Tones::ToneSeconds;
    bool offRange = false;  // the tone that no value has
    friend bool operator==(const Tone&, const Tone&) = default;
};

// The pitch of a value on its axis, OffRangeHz for a value off it or not finite.
double PitchOf(double value, ToneSpan axis);
// The pan of a place on its axis, -1 at its left end, 1 at its right; the
// middle where the place is not finite; clamped to the ends.
double PanOf(double place, ToneSpan axis);

// One element: its value on the value axis, its place on the other.
Tone ToneAt(double value, ToneSpan values, double place, ToneSpan places);
// A line or a segment, gliding from its first end to its last; the off-range
// tone where either end is off the view or not finite.
Tone GlideBetween(double value1, double place1, double value2, double place2, ToneSpan values,
                  ToneSpan places);

// When the chart is played: the time from one element's start to the next's.
double PlayStep(const Tone& tone);
