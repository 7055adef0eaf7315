#include "text/ExactFloat.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/Exceptions.h"

namespace {

// MPFR's exponent range and flags belong to the whole thread: a rounding here
// puts them back as it found them, whichever way it leaves.
class MpfrState {
public:
    MpfrState() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {}
    ~MpfrState() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    }
    MpfrState(const MpfrState&) = delete;
    MpfrState& operator=(const MpfrState&) = delete;

private:
    mpfr_exp_t emin_, emax_;
    mpfr_flags_t flags_;
};

// An MPFR number of a given precision, freed whichever way its scope is left.
class Real {
public:
    explicit Real(mpfr_prec_t bits) { mpfr_init2(value_, bits); }
    ~Real() { mpfr_clear(value_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    operator mpfr_ptr() { return value_; }

private:
    mpfr_t value_;
};

mpfr_prec_t bitsOf(const mpz_class& whole) {
    return std::max<mpfr_prec_t>(static_cast<mpfr_prec_t>(mpz_sizeinbase(whole.get_mpz_t(), 2)),
                                 MPFR_PREC_MIN);
}

}  // namespace

mpq_class ExactValue(float value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    mpq_class exact;
    mpq_set_d(exact.get_mpq_t(), static_cast<double>(value));  // a float widens to a double exactly
    return exact;
}

float NearestFloat(const mpz_class& numerator, long exponent, const mpz_class& divisor) {
    MpfrState state;
    // Exact operands first, so the quotient is rounded to 24 bits with no
    // bound on its exponent...
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    Real dividend(bitsOf(numerator)), quotient(std::numeric_limits<float>::digits);
    mpfr_set_z_2exp(dividend, numerator.get_mpz_t(), exponent, MPFR_RNDN);
    int ternary = mpfr_div_z(quotient, dividend, divisor.get_mpz_t(), MPFR_RNDN);
    // ...then brought into the float's exponents, 2^-149 to 2^128, and below
    // 2^-126 to the fewer bits a subnormal keeps. Both steps are told on which
    // side of the exact value the first rounding fell, so the float is the
    // exact value's own nearest, as if rounded once.
    mpfr_set_emin(std::numeric_limits<float>::min_exponent - std::numeric_limits<float>::digits + 1);
    mpfr_set_emax(std::numeric_limits<float>::max_exponent);
    ternary = mpfr_check_range(quotient, ternary, MPFR_RNDN);
    mpfr_subnormalize(quotient, ternary, MPFR_RNDN);
    if (mpfr_inf_p(quotient)) throw EOverflow();
    return mpfr_get_flt(quotient, MPFR_RNDN);
}

float NearestFloat(const mpq_class& value) { return NearestFloat(value.get_num(), 0, value.get_den()); }

float NearestFloatSqrt(const mpq_class& value) {
    if (sgn(value) < 0) throw EInvalidOp();
    if (sgn(value) == 0) return 0;
    const mpz_class& p = value.get_num();
    const mpz_class& q = value.get_den();
    // sqrt(p/q) = sqrt(p·q)/q. With the root scaled by 2^k to at least 2^27,
    // t = floor(isqrt(p·q·4^k) / q) is its whole part, and t with a last bit
    // set when anything was cut lies on the same side of every halfway point
    // of 24 bits as the exact root: one rounding of it is the root's own.
    const long pBits = static_cast<long>(mpz_sizeinbase(p.get_mpz_t(), 2));
    const long qBits = static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2));
    const long k = std::max(0L, 28 + (qBits - pBits) / 2 + 2);
    mpz_class scaled = p * q;
    scaled <<= static_cast<mp_bitcnt_t>(2 * k);
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), scaled.get_mpz_t());
    const bool rootExact = root * root == scaled;
    mpz_class whole, remainder;
    mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), root.get_mpz_t(), q.get_mpz_t());
    const bool exact = rootExact && remainder == 0;
    mpz_class marked = whole * 2 + (exact ? 0 : 1);
    return NearestFloat(marked, -(k + 1), mpz_class(1));
}
