/*
 * Checks operands before dividing and results after narrowing, and throws at once; the
 * normal-float version relies on the plain one for NaN and overflow.
 */
#include "text/FloatMath.h"

#include <cmath>

#include "text/Exceptions.h"

float NarrowToFloat(long double value) {
    if (std::isnan(value)) throw EInvalidOp();
    const float narrowed = static_cast<float>(value);
    if (std::isinf(narrowed)) throw EOverflow();
    return narrowed;
}

float NarrowToNormalFloat(long double value) {
    const float narrowed = NarrowToFloat(value);
    // Classified after rounding, so a value just below 2^-126 that rounds up to it passes.
    if (std::fpclassify(narrowed) == FP_SUBNORMAL) throw EUnderflow();
    return narrowed;
}

long double Divide(long double numerator, long double denominator) {
    if (std::isnan(numerator) || std::isnan(denominator)) throw EInvalidOp();
    if (denominator == 0) {
        if (numerator == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return numerator / denominator;
}
