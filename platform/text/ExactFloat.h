#pragma once
// Exact arithmetic on stored floats, and the one rounding back to a float.
// A float is a rational number, so sums, products and quotients of floats are
// held exactly as GMP rationals; only the final figure is rounded, once, to
// the nearest float (halfway to the even one), subnormals included.

#include <gmpxx.h>

// The float's exact value. A stored value is always finite; an infinity or a
// NaN raises EInvalidOp.
mpq_class ExactValue(float value);

// numerator · 2^exponent / divisor (divisor > 0) rounded once to the nearest
// float. Beyond the float range raises EOverflow.
float NearestFloat(const mpz_class& numerator, long exponent, const mpz_class& divisor);
float NearestFloat(const mpq_class& value);

// The square root of value (≥ 0) rounded once to the nearest float: the root
// of an exact variance is not rounded twice.
float NearestFloatSqrt(const mpq_class& value);
