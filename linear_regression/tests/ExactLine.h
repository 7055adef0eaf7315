#pragma once
// The exact least-squares line of a table of floats, in Boost's rational
// arithmetic (the oracle's cpp_rational, NearestOracle.h: none of the GMP that
// regresion itself uses), to check regresion against. Every float is a
// rational, so the sums and the normal equations are exact; nothing is rounded.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "NearestOracle.h"
#include "Unitpunto.h"

namespace exact {

using oracle::OfFloat;
using oracle::Rational;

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

inline bool BeyondTheFloatRange(const Rational& value) {
    return abs(value) >= oracle::FloatOverflowThreshold();
}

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
