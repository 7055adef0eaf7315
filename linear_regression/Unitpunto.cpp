#include "Unitpunto.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "text/Exceptions.h"

namespace {

// MPFR's exponent range and flags belong to the whole thread: a rounding here
// puts them back as it found them, whichever way it leaves.
class EstadoMpfr {
public:
    EstadoMpfr() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), banderas_(mpfr_flags_save()) {}
    ~EstadoMpfr() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(banderas_, MPFR_FLAGS_ALL);
    }
    EstadoMpfr(const EstadoMpfr&) = delete;
    EstadoMpfr& operator=(const EstadoMpfr&) = delete;

private:
    mpfr_exp_t emin_, emax_;
    mpfr_flags_t banderas_;
};

// An MPFR number of a given precision, freed whichever way its scope is left.
class Real {
public:
    explicit Real(mpfr_prec_t bits) { mpfr_init2(valor_, bits); }
    ~Real() { mpfr_clear(valor_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    operator mpfr_ptr() { return valor_; }

private:
    mpfr_t valor_;
};

// numerador · 2^exponente / divisor, divisor > 0, rounded once to the nearest
// float, ties to even, subnormals included. Beyond the float range raises
// EOverflow.
float flotanteMasCercano(const mpz_class& numerador, long exponente, const mpz_class& divisor) {
    EstadoMpfr estado;
    // Exact operands first, so the quotient is rounded to 24 bits with no
    // bound on its exponent...
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    const auto bitsDe = [](const mpz_class& entero) {
        return std::max<mpfr_prec_t>(static_cast<mpfr_prec_t>(mpz_sizeinbase(entero.get_mpz_t(), 2)),
                                     MPFR_PREC_MIN);
    };
    Real dividendo(bitsDe(numerador)), cociente(std::numeric_limits<float>::digits);
    mpfr_set_z_2exp(dividendo, numerador.get_mpz_t(), exponente, MPFR_RNDN);
    int ternario = mpfr_div_z(cociente, dividendo, divisor.get_mpz_t(), MPFR_RNDN);
    // ...then brought into the float's exponents, 2^-149 to 2^128, and below
    // 2^-126 to the fewer bits a subnormal keeps. Both steps are told on which
    // side of the exact value the first rounding fell, so the float is the
    // exact value's own nearest, as if rounded once.
    mpfr_set_emin(std::numeric_limits<float>::min_exponent - std::numeric_limits<float>::digits + 1);
    mpfr_set_emax(std::numeric_limits<float>::max_exponent);
    ternario = mpfr_check_range(cociente, ternario, MPFR_RNDN);
    mpfr_subnormalize(cociente, ternario, MPFR_RNDN);
    if (mpfr_inf_p(cociente)) throw EOverflow();
    return mpfr_get_flt(cociente, MPFR_RNDN);
}

// A float as mantisa · 2^exponente, the mantisa a whole number of at most 24
// bits and odd (or zero), so the exponent is never below that of 2^-149.
struct Binario {
    std::int64_t mantisa;
    int exponente;
};

Binario binario(float valor) {
    // A stored coordinate is always finite; an infinity or a NaN has no line.
    if (!std::isfinite(valor)) throw EInvalidOp();
    int exponente = 0;
    const float fraccion = std::frexp(valor, &exponente);
    Binario partes{static_cast<std::int64_t>(std::ldexp(fraccion, 24)), exponente - 24};
    while (partes.mantisa != 0 && partes.mantisa % 2 == 0) partes.mantisa /= 2, partes.exponente++;
    return partes;
}

// The sums of the least-squares line over points 0 to n-1, exact. Every
// coordinate is a whole number times a power of two, so over the smallest
// power of two of the x and that of the y the sums are whole numbers: x is
// counted in units of 2^ex, y in units of 2^ey.
struct Sumas {
    int n = 0;
    int ex = 0, ey = 0;
    mpz_class sx, sy, sxx, sxy, syy;
};

Sumas sumasExactas(const Punto* puntos, int n) {
    Sumas s;
    s.n = n > 0 ? n : 0;
    bool hayX = false, hayY = false;
    for (int i = 0; i < s.n; i++) {
        const Binario x = binario(puntos[i].x), y = binario(puntos[i].y);
        if (x.mantisa != 0 && (!hayX || x.exponente < s.ex)) s.ex = x.exponente, hayX = true;
        if (y.mantisa != 0 && (!hayY || y.exponente < s.ey)) s.ey = y.exponente, hayY = true;
    }
    mpz_class termino;
    const auto sumar = [&termino](mpz_class& suma, std::int64_t valor, int corrimiento) {
        termino = static_cast<long>(valor);
        termino <<= static_cast<mp_bitcnt_t>(corrimiento);
        suma += termino;
    };
    for (int i = 0; i < s.n; i++) {
        const Binario x = binario(puntos[i].x), y = binario(puntos[i].y);
        const int corrimientoX = x.exponente - s.ex, corrimientoY = y.exponente - s.ey;
        if (x.mantisa != 0) {
            sumar(s.sx, x.mantisa, corrimientoX);
            sumar(s.sxx, x.mantisa * x.mantisa, 2 * corrimientoX);
        }
        if (y.mantisa != 0) {
            sumar(s.sy, y.mantisa, corrimientoY);
            sumar(s.syy, y.mantisa * y.mantisa, 2 * corrimientoY);
        }
        if (x.mantisa != 0 && y.mantisa != 0)
            sumar(s.sxy, x.mantisa * y.mantisa, corrimientoX + corrimientoY);
    }
    return s;
}

// n times the centred sums of squares and products: n·Σxx − (Σx)², zero
// exactly when there are fewer than two points or every x is the same.
mpz_class dispersionX(const Sumas& s) { return s.n * s.sxx - s.sx * s.sx; }
mpz_class dispersionY(const Sumas& s) { return s.n * s.syy - s.sy * s.sy; }
mpz_class covarianza(const Sumas& s) { return s.n * s.sxy - s.sx * s.sy; }

}  // namespace

void regresion(const Punto* puntos, int n, float& m, float& b) {
    const Sumas s = sumasExactas(puntos, n);
    // The normal equations, exact: when d is zero both numerators are zero
    // too, so no line is always 0/0.
    const mpz_class d = dispersionX(s);
    if (d == 0) throw EInvalidOp();
    const mpz_class numeradorM = covarianza(s);
    const mpz_class numeradorB = s.sxx * s.sy - s.sxy * s.sx;

    // Only the two divisions round, each once, straight to a float.
    const float pendiente = flotanteMasCercano(numeradorM, s.ey - s.ex, d);
    const float ordenada = flotanteMasCercano(numeradorB, s.ey, d);
    m = pendiente;
    b = ordenada;
}

std::optional<float> coeficienteDeterminacion(const Punto* puntos, int n) {
    const Sumas s = sumasExactas(puntos, n);
    const mpz_class sxx = dispersionX(s);
    if (sxx == 0) throw EInvalidOp();
    const mpz_class syy = dispersionY(s);
    if (syy == 0) return std::nullopt;
    // The units of x and y cancel in the ratio, and so do the factors n.
    const mpz_class sxy = covarianza(s);
    return flotanteMasCercano(sxy * sxy, 0, sxx * syy);
}
