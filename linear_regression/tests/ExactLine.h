#pragma once
// The exact least-squares line of a table of floats, in rational arithmetic on
// whole numbers of any size, to check regresion against. Every float times
// 2^150 is a whole number, so the sums and the normal equations are exact.
// Deliberately plain and unlike regresion's own arithmetic: no fixed width, no
// rounding anywhere, comparisons instead of divisions.

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Unitpunto.h"

namespace exact {

// A signed whole number of any size: magnitude in 32-bit words, lowest first.
class Whole {
public:
    Whole() = default;
    Whole(std::int64_t value) : negative_(value < 0) {
        std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
        for (; magnitude != 0; magnitude >>= 32) words_.push_back(static_cast<std::uint32_t>(magnitude));
    }

    // The float times 2^150, a whole number for every finite float.
    static Whole Scaled(float value) {
        int exponent = 0;
        const auto mantissa = static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), 24));
        const int shift = exponent - 24 + 150;
        // Below 2^-126 the mantissa has trailing zeros enough to shift out.
        return shift >= 0 ? Whole(mantissa).Shifted(shift) : Whole(mantissa / (std::int64_t{1} << -shift));
    }

    static Whole PowerOfTwo(int exponent) { return Whole(1).Shifted(exponent); }

    Whole Shifted(int bits) const {
        Whole out;
        out.negative_ = negative_;
        out.words_.assign(static_cast<std::size_t>(bits / 32), 0);
        std::uint32_t carry = 0;
        for (std::uint32_t word : words_) {
            out.words_.push_back(bits % 32 ? (word << (bits % 32)) | carry : word);
            carry = bits % 32 ? word >> (32 - bits % 32) : 0;
        }
        if (carry) out.words_.push_back(carry);
        out.trim();
        return out;
    }

    bool IsZero() const { return words_.empty(); }
    bool IsNegative() const { return negative_; }

    Whole operator-() const {
        Whole out = *this;
        out.negative_ = !negative_ && !IsZero();
        return out;
    }

    friend Whole operator+(const Whole& a, const Whole& b) {
        if (a.negative_ == b.negative_) return withSign(addMagnitudes(a.words_, b.words_), a.negative_);
        if (compareMagnitudes(a.words_, b.words_) >= 0)
            return withSign(subtractMagnitudes(a.words_, b.words_), a.negative_);
        return withSign(subtractMagnitudes(b.words_, a.words_), b.negative_);
    }
    friend Whole operator-(const Whole& a, const Whole& b) { return a + -b; }

    friend Whole operator*(const Whole& a, const Whole& b) {
        std::vector<std::uint32_t> product(a.words_.size() + b.words_.size(), 0);
        for (std::size_t i = 0; i < a.words_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.words_.size(); ++j) {
                carry += std::uint64_t{a.words_[i]} * b.words_[j] + product[i + j];
                product[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            product[i + b.words_.size()] = static_cast<std::uint32_t>(carry);
        }
        return withSign(std::move(product), a.negative_ != b.negative_);
    }

    friend std::strong_ordering operator<=>(const Whole& a, const Whole& b) {
        if (a.negative_ != b.negative_)
            return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
        const int magnitude = compareMagnitudes(a.words_, b.words_);
        const int signedOrder = a.negative_ ? -magnitude : magnitude;
        return signedOrder <=> 0;
    }
    friend bool operator==(const Whole& a, const Whole& b) { return (a <=> b) == 0; }

private:
    using Words = std::vector<std::uint32_t>;

    static Whole withSign(Words words, bool negative) {
        Whole out;
        out.words_ = std::move(words);
        out.trim();
        out.negative_ = negative && !out.IsZero();
        return out;
    }
    void trim() {
        while (!words_.empty() && words_.back() == 0) words_.pop_back();
    }
    static int compareMagnitudes(const Words& a, const Words& b) {
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        for (std::size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }
    static Words addMagnitudes(const Words& a, const Words& b) {
        Words out;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            carry += std::uint64_t{i < a.size() ? a[i] : 0} + (i < b.size() ? b[i] : 0);
            out.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        out.push_back(static_cast<std::uint32_t>(carry));
        return out;
    }
    // |a| >= |b|.
    static Words subtractMagnitudes(const Words& a, const Words& b) {
        Words out;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::int64_t difference = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
            borrow = difference < 0;
            if (difference < 0) difference += std::int64_t{1} << 32;
            out.push_back(static_cast<std::uint32_t>(difference));
        }
        return out;
    }

    bool negative_ = false;
    Words words_;
};

// numerator / denominator, denominator > 0.
struct Rational {
    Whole numerator;
    Whole denominator;

    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
        return a.numerator * b.denominator <=> b.numerator * a.denominator;
    }
    friend bool operator==(const Rational& a, const Rational& b) { return (a <=> b) == 0; }
    Rational Magnitude() const { return {numerator.IsNegative() ? -numerator : numerator, denominator}; }
};

inline Rational OfFloat(float value) { return {Whole::Scaled(value), Whole::PowerOfTwo(150)}; }

// Halfway between two floats, exactly.
inline Rational Halfway(float a, float b) {
    return {Whole::Scaled(a) + Whole::Scaled(b), Whole::PowerOfTwo(151)};
}

// Where rounding to a float gives an infinity: the largest float plus half its
// last place, 2^128 - 2^103.
inline Rational FloatOverflowThreshold() {
    return {Whole::PowerOfTwo(128) - Whole::PowerOfTwo(103), Whole(1)};
}

struct Line {
    bool defined;  // false: fewer than two points or every x the same
    Rational slope;
    Rational intercept;
};

// The sums over the points of X = x·2^150 and Y = y·2^150, whole numbers.
struct Sums {
    Whole count, sx, sy, sxx, syy, sxy;
};

inline Sums SumsOf(const std::vector<Punto>& points) {
    Sums s{Whole(static_cast<std::int64_t>(points.size())), {}, {}, {}, {}, {}};
    for (const Punto& p : points) {
        const Whole x = Whole::Scaled(p.x), y = Whole::Scaled(p.y);
        s.sx = s.sx + x;
        s.sy = s.sy + y;
        s.sxx = s.sxx + x * x;
        s.syy = s.syy + y * y;
        s.sxy = s.sxy + x * y;
    }
    return s;
}

inline Line LeastSquares(const std::vector<Punto>& points) {
    // slope = (nΣXY − ΣXΣY) / (nΣXX − (ΣX)²),
    // intercept = (ΣXX·ΣY − ΣXY·ΣX) / ((nΣXX − (ΣX)²)·2^150).
    const Sums s = SumsOf(points);
    const Whole d = s.count * s.sxx - s.sx * s.sx;
    if (d.IsZero()) return {false, {}, {}};
    return {
        true, {s.count * s.sxy - s.sx * s.sy, d}, {s.sxx * s.sy - s.sxy * s.sx, d * Whole::PowerOfTwo(150)}};
}

struct Determination {
    bool line;     // false: no line, as for LeastSquares
    bool defined;  // false: every y the same
    Rational value;
};

// R² = Sxy² / (Sxx · Syy), with Sxy = nΣXY − ΣXΣY and the like: the n and the
// 2^150 cancel.
inline Determination CoefficientOfDetermination(const std::vector<Punto>& points) {
    const Sums s = SumsOf(points);
    const Whole spreadX = s.count * s.sxx - s.sx * s.sx, spreadY = s.count * s.syy - s.sy * s.sy,
                together = s.count * s.sxy - s.sx * s.sy;
    if (spreadX.IsZero()) return {false, false, {}};
    if (spreadY.IsZero()) return {true, false, {}};
    return {true, true, {together * together, spreadX * spreadY}};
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

inline bool BeyondTheFloatRange(const Rational& value) {
    return value.Magnitude() >= FloatOverflowThreshold();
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
