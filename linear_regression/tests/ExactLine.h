#pragma once
// The exact least-squares line of a table of floats, in Boost's rational
// arithmetic (cpp_rational: whole numbers of any size, none of the GMP that
// regresion itself uses), to check regresion against. Every float is a
// rational, so the sums and the normal equations are exact; nothing is rounded.

#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Unitpunto.h"

namespace exact {

using Whole = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The float's value exactly: its 24-bit significand times a power of two.
inline Rational OfFloat(float value) {
    int exponent = 0;
    const Whole significand(static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), 24)));
    const int shift = exponent - 24;
    return shift >= 0 ? Rational(significand << shift) : Rational(significand, Whole(1) << -shift);
}

// Halfway between two floats, exactly.
inline Rational Halfway(float a, float b) { return (OfFloat(a) + OfFloat(b)) / 2; }

// Where rounding to a float gives an infinity: the largest float plus half its
// last place, 2^128 - 2^103.
inline Rational FloatOverflowThreshold() { return Rational((Whole(1) << 128) - (Whole(1) << 103)); }

struct Line {
    bool defined;  // false: fewer than two points or every x the same
    Rational slope;
    Rational intercept;
};

struct Sums {
    Rational count, sx, sy, sxx, syy, sxy;
};

inline Sums SumsOf(const std::vector<Punto>& points) {
    Sums s{Rational(static_cast<std::int64_t>(points.size())), 0, 0, 0, 0, 0};
    for (const Punto& p : points) {
        const Rational x = OfFloat(p.x), y = OfFloat(p.y);
        s.sx += x;
        s.sy += y;
        s.sxx += x * x;
        s.syy += y * y;
        s.sxy += x * y;
    }
    return s;
}

// slope = (nΣxy − ΣxΣy) / (nΣxx − (Σx)²), intercept = (Σy − slope·Σx) / n.
inline Line LeastSquares(const std::vector<Punto>& points) {
    const Sums s = SumsOf(points);
    const Rational spreadX = s.count * s.sxx - s.sx * s.sx;
    if (spreadX == 0) return {false, 0, 0};
    const Rational slope = (s.count * s.sxy - s.sx * s.sy) / spreadX;
    return {true, slope, (s.sy - slope * s.sx) / s.count};
}

struct Determination {
    bool line;     // false: no line, as for LeastSquares
    bool defined;  // false: every y the same
    Rational value;
};

// R² = Sxy² / (Sxx · Syy), with Sxy = nΣxy − ΣxΣy and the like.
inline Determination CoefficientOfDetermination(const std::vector<Punto>& points) {
    const Sums s = SumsOf(points);
    const Rational spreadX = s.count * s.sxx - s.sx * s.sx, spreadY = s.count * s.syy - s.sy * s.sy,
                   together = s.count * s.sxy - s.sx * s.sy;
    if (spreadX == 0) return {false, false, 0};
    if (spreadY == 0) return {true, false, 0};
    return {true, true, together * together / (spreadX * spreadY)};
}

// The exact value lies between the floats next to got, ends included.
inline bool WithinOneUnitInTheLastPlace(float got, const Rational& value) {
    const float below = std::nextafter(got, -std::numeric_limits<float>::infinity());
    const float above = std::nextafter(got, std::numeric_limits<float>::infinity());
    return (std::isinf(below) || OfFloat(below) <= value) && (std::isinf(above) || value <= OfFloat(above));
}

// The last bit of the float's significand is 0 (zero counts as even).
inline bool Even(float value) { return (std::bit_cast<std::uint32_t>(value) & 1) == 0; }

// got is the float nearest to the exact value, the even one at a tie.
inline bool Nearest(float got, const Rational& value) {
    const float below = std::nextafter(got, -std::numeric_limits<float>::infinity());
    const float above = std::nextafter(got, std::numeric_limits<float>::infinity());
    const bool tieBelow = !std::isinf(below) && Halfway(below, got) == value;
    const bool tieAbove = !std::isinf(above) && value == Halfway(got, above);
    return (std::isinf(below) || Halfway(below, got) <= value) &&
           (std::isinf(above) || value <= Halfway(got, above)) && (!(tieBelow || tieAbove) || Even(got));
}

inline bool BeyondTheFloatRange(const Rational& value) { return abs(value) >= FloatOverflowThreshold(); }

// The points in hexadecimal, every bit shown, for a failure's trace.
inline std::string Describe(const std::vector<Punto>& points) {
    std::string out;
    char buffer[64];
    for (const Punto& p : points) {
        std::snprintf(buffer, sizeof buffer, "(%a, %a) ", p.x, p.y);
        out += buffer;
    }
    return out;
}

}  // namespace exact
