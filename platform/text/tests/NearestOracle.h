#pragma once
// Whether a float is the one nearest to an exact value, judged by comparisons
// of exact rationals only, never by a rounding of its own: the halfway points
// to the float's neighbours bound it, a tie going to the even one. The
// rationals are Boost's (cpp_rational: whole numbers of any size, header
// only), so the oracle shares nothing with the GMP and MPFR the code under
// test computes in.

#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace oracle {

using Whole = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The float's value exactly (finite floats only): its 24-bit significand
// times a power of two.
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

// The last bit of the float's significand is 0 (zero counts as even).
inline bool IsEven(float value) { return (std::bit_cast<std::uint32_t>(value) & 1u) == 0; }

// The halfway points below and above f; beyond the largest float, the
// threshold where rounding gives an infinity.
inline void Bounds(float f, Rational& below, Rational& above) {
    const float down = std::nextafter(f, -std::numeric_limits<float>::infinity());
    const float up = std::nextafter(f, std::numeric_limits<float>::infinity());
    below = std::isfinite(down) ? Halfway(down, f) : Rational(-FloatOverflowThreshold());
    above = std::isfinite(up) ? Halfway(f, up) : FloatOverflowThreshold();
}

inline bool IsNearest(const Rational& exact, float f) {
    if (!std::isfinite(f)) return false;
    Rational below, above;
    Bounds(f, below, above);
    const bool even = IsEven(f);
    return (exact > below || (exact == below && even)) && (exact < above || (exact == above && even));
}

// Whether f is the float nearest to the square root of square (≥ 0).
inline bool IsNearestRoot(const Rational& square, float f) {
    if (!std::isfinite(f) || f < 0) return false;
    if (f == 0) {
        // 0 is nearest while the root is below half the smallest float.
        const Rational half = OfFloat(std::numeric_limits<float>::denorm_min()) / 2;
        return square <= half * half;
    }
    Rational below, above;
    Bounds(f, below, above);
    const bool even = IsEven(f);
    const Rational lo = below * below, hi = above * above;
    return (square > lo || (square == lo && even)) && (square < hi || (square == hi && even));
}

}  // namespace oracle
