#include "Unitpunto.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "text/ExactFloat.h"
#include "text/Exceptions.h"

namespace {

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

const char* const FaltanPuntos = "Se necesitan al menos dos puntos distintos";
const char* const RectaVertical = "Todas las x son iguales: la recta sería vertical";

// d is zero: with every point the same (or fewer than two) there is nothing
// to draw a line through; with points that differ only in y it would stand
// upright.
const char* motivo(const Punto* puntos, const Sumas& s) {
    for (int i = 1; i < s.n; i++)
        if (puntos[i].y != puntos[0].y) return RectaVertical;
    return FaltanPuntos;
}

// The dispersion of x, where there is a line through the points; where
// there is none (it is zero), the reason, thrown.
mpz_class dispersionXDeUnaRecta(const Punto* puntos, const Sumas& s) {
    mpz_class d = dispersionX(s);
    if (d == 0) throw EInvalidOp(motivo(puntos, s));
    return d;
}

// The exact figures of R² and r: none where every y is the same, and the
// reason thrown where there is no line.
struct Dispersiones {
    mpz_class sxx, syy, sxy;
};
std::optional<Dispersiones> dispersiones(const Punto* puntos, int n) {
    const Sumas s = sumasExactas(puntos, n);
    mpz_class sxx = dispersionXDeUnaRecta(puntos, s);
    mpz_class syy = dispersionY(s);
    if (syy == 0) return std::nullopt;
    return Dispersiones{std::move(sxx), std::move(syy), covarianza(s)};
}

// value · 2^exponente, exact.
mpq_class escalado(const mpz_class& valor, long exponente) {
    mpq_class q(valor);
    if (exponente >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(exponente));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponente));
    return q;
}

// The exact line of the sums, as rationals: y = pendiente·x + ordenada.
struct RectaExacta {
    mpq_class pendiente, ordenada;
};

RectaExacta rectaExacta(const Punto* puntos, const Sumas& s) {
    const mpz_class d = dispersionXDeUnaRecta(puntos, s);
    return {escalado(covarianza(s), s.ey - s.ex) / d, escalado(s.sxx * s.sy - s.sxy * s.sx, s.ey) / d};
}

}  // namespace

void regresion(const Punto* puntos, int n, float& m, float& b) {
    const Sumas s = sumasExactas(puntos, n);
    // The normal equations, exact: when d is zero both numerators are zero
    // too, so no line is always 0/0.
    const mpz_class d = dispersionXDeUnaRecta(puntos, s);
    const mpz_class numeradorM = covarianza(s);
    const mpz_class numeradorB = s.sxx * s.sy - s.sxy * s.sx;

    // Only the two divisions round, each once, straight to a float.
    const float pendiente = NearestFloat(numeradorM, s.ey - s.ex, d);
    const float ordenada = NearestFloat(numeradorB, s.ey, d);
    m = pendiente;
    b = ordenada;
}

std::optional<float> coeficienteDeterminacion(const Punto* puntos, int n) {
    const std::optional<Dispersiones> d = dispersiones(puntos, n);
    if (!d) return std::nullopt;
    // The units of x and y cancel in the ratio, and so do the factors n.
    return NearestFloat(d->sxy * d->sxy, 0, d->sxx * d->syy);
}

const char* motivoSinRecta(const Punto* puntos, int n) {
    const Sumas s = sumasExactas(puntos, n);
    return dispersionX(s) == 0 ? motivo(puntos, s) : nullptr;
}

std::optional<float> correlacion(const Punto* puntos, int n) {
    const std::optional<Dispersiones> d = dispersiones(puntos, n);
    if (!d) return std::nullopt;
    // |r| is the root of R², rounded once; the sign is the slope's.
    const float r = NearestFloatSqrt(mpq_class(d->sxy * d->sxy, d->sxx * d->syy));
    return sgn(d->sxy) < 0 ? -r : r;
}

std::vector<float> residuos(const Punto* puntos, int n) {
    const RectaExacta recta = rectaExacta(puntos, sumasExactas(puntos, n));
    std::vector<float> todos;
    for (int i = 0; i < n; i++) {
        const mpq_class x = ExactValue(puntos[i].x), y = ExactValue(puntos[i].y);
        todos.push_back(NearestFloat(mpq_class(y - recta.pendiente * x - recta.ordenada)));
    }
    return todos;
}

std::optional<ErroresEstandar> erroresEstandar(const Punto* puntos, int n) {
    const Sumas s = sumasExactas(puntos, n);
    const mpz_class d = dispersionXDeUnaRecta(puntos, s);
    if (s.n < 3) return std::nullopt;
    // Var(m) = (Syy·Sxx − Sxy²) / ((n − 2)·Sxx²) over the n-fold centred sums,
    // in units of 2^(2·ey − 2·ex); Var(b) = Var(m)·Σx²/n.
    const mpz_class residual = dispersionY(s) * d - covarianza(s) * covarianza(s);
    const mpq_class varianzaM = escalado(residual, 2L * (s.ey - s.ex)) / (mpz_class(s.n - 2) * d * d);
    const mpq_class varianzaB = varianzaM * escalado(s.sxx, 2L * s.ex) / s.n;
    return ErroresEstandar{NearestFloatSqrt(varianzaM), NearestFloatSqrt(varianzaB)};
}

float pronostico(const Punto* puntos, int n, float x) {
    const RectaExacta recta = rectaExacta(puntos, sumasExactas(puntos, n));
    return NearestFloat(mpq_class(recta.pendiente * ExactValue(x) + recta.ordenada));
}
