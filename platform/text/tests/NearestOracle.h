#pragma once
// Whether a float is the one nearest to an exact value, judged by comparisons
// of exact rationals only (GMP), never by a rounding of its own: the halfway
// points to the float's neighbours bound it, a tie going to the even one.

#include <gmpxx.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace oracle {

inline mpq_class Of(float value) {
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), static_cast<double>(value));
    return q;
}

inline bool IsEven(float value) { return (std::bit_cast<std::uint32_t>(value) & 1u) == 0; }

// The halfway points below and above f; beyond the largest float, the
// threshold where rounding gives an infinity.
inline void Bounds(float f, mpq_class& below, mpq_class& above) {
    const float down = std::nextafter(f, -std::numeric_limits<float>::infinity());
    const float up = std::nextafter(f, std::numeric_limits<float>::infinity());
    const mpq_class here = Of(f);
    below = std::isfinite(down) ? mpq_class((Of(down) + here) / 2) : mpq_class(here - (Of(up) - here) / 2);
    above = std::isfinite(up) ? mpq_class((here + Of(up)) / 2) : mpq_class(here + (here - Of(down)) / 2);
}

inline bool IsNearest(const mpq_class& exact, float f) {
    if (!std::isfinite(f)) return false;
    mpq_class below, above;
    Bounds(f, below, above);
    const bool even = IsEven(f);
    return (exact > below || (exact == below && even)) && (exact < above || (exact == above && even));
}

// Whether f is the float nearest to the square root of square (≥ 0).
inline bool IsNearestRoot(const mpq_class& square, float f) {
    if (!std::isfinite(f) || f < 0) return false;
    if (f == 0) {
        // 0 is nearest while the root is below half the smallest float.
        const mpq_class half = Of(std::numeric_limits<float>::denorm_min()) / 2;
        return square <= half * half;
    }
    mpq_class below, above;
    Bounds(f, below, above);
    const bool even = IsEven(f);
    const mpq_class lo = below * below, hi = above * above;
    return (square > lo || (square == lo && even)) && (square < hi || (square == hi && even));
}

}  // namespace oracle
