#include "Unitpunto.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "text/Exceptions.h"
#include "text/FloatMath.h"

namespace {

// A signed whole number of 1024 bits, two's complement, for the exact sums.
// Over the smallest power of two among them, a float coordinate is a whole
// number of at most 24 + 253 = 277 bits; a sum of 100 of their products has at
// most 561, and the intercept's numerator, a product of two sums, at most 846.
class Entero {
public:
    Entero() = default;

    // valor · 2^corrimiento, corrimiento >= 0.
    Entero(std::int64_t valor, int corrimiento) {
        const std::uint64_t magnitud = valor < 0 ? 0 - static_cast<std::uint64_t>(valor) : valor;
        unsigned __int128 bits = static_cast<unsigned __int128>(magnitud) << (corrimiento % 32);
        for (int i = corrimiento / 32; i < Palabras && bits != 0; ++i, bits >>= 32)
            palabra_[i] = static_cast<std::uint32_t>(bits);
        if (valor < 0) *this = -*this;
    }

    Entero& operator+=(const Entero& otro) {
        std::uint64_t acarreo = 0;
        for (int i = 0; i < Palabras; ++i) {
            acarreo += std::uint64_t{palabra_[i]} + otro.palabra_[i];
            palabra_[i] = static_cast<std::uint32_t>(acarreo);
            acarreo >>= 32;
        }
        return *this;
    }
    Entero operator-() const {
        Entero opuesto;
        for (int i = 0; i < Palabras; ++i) opuesto.palabra_[i] = ~palabra_[i];
        return opuesto += Entero(1, 0);
    }
    friend Entero operator-(Entero a, const Entero& c) { return a += -c; }

    friend Entero operator*(const Entero& a, const Entero& c) {
        const Entero x = a.abs(), y = c.abs();
        Entero producto;
        for (int i = 0; i < Palabras; ++i) {
            if (x.palabra_[i] == 0) continue;
            std::uint64_t acarreo = 0;
            for (int j = 0; i + j < Palabras; ++j) {
                acarreo += std::uint64_t{x.palabra_[i]} * y.palabra_[j] + producto.palabra_[i + j];
                producto.palabra_[i + j] = static_cast<std::uint32_t>(acarreo);
                acarreo >>= 32;
            }
        }
        return a.negativo() != c.negativo() ? -producto : producto;
    }

    // Within a relative 2^-63: the top 96 bits, each word exact in a long double.
    long double aLongDouble() const {
        const Entero x = abs();
        int alto = Palabras - 1;
        while (alto > 0 && x.palabra_[alto] == 0) --alto;
        long double valor = 0;
        for (int i = alto; i >= 0 && i > alto - 3; --i)
            valor += std::ldexp(static_cast<long double>(x.palabra_[i]), 32 * i);
        return negativo() ? -valor : valor;
    }

private:
    static constexpr int Palabras = 32;
    bool negativo() const { return palabra_[Palabras - 1] >> 31; }
    Entero abs() const { return negativo() ? -*this : *this; }

    std::array<std::uint32_t, Palabras> palabra_{};
};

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

}  // namespace

void regresion(const Punto* puntos, int n, float& m, float& b) {
    // Every coordinate is a whole number times a power of two, so over the
    // smallest power of two of the x and that of the y the four sums are whole
    // numbers, held exactly.
    const int cuantos = n > 0 ? n : 0;
    int ex = 0, ey = 0;
    bool hayX = false, hayY = false;
    for (int i = 0; i < cuantos; i++) {
        const Binario x = binario(puntos[i].x), y = binario(puntos[i].y);
        if (x.mantisa != 0 && (!hayX || x.exponente < ex)) ex = x.exponente, hayX = true;
        if (y.mantisa != 0 && (!hayY || y.exponente < ey)) ey = y.exponente, hayY = true;
    }
    Entero sx, sy, sxx, sxy;
    for (int i = 0; i < cuantos; i++) {
        const Binario x = binario(puntos[i].x), y = binario(puntos[i].y);
        const int corrimientoX = x.exponente - ex, corrimientoY = y.exponente - ey;
        if (x.mantisa != 0) {
            sx += Entero(x.mantisa, corrimientoX);
            sxx += Entero(x.mantisa * x.mantisa, 2 * corrimientoX);
        }
        if (y.mantisa != 0) sy += Entero(y.mantisa, corrimientoY);
        if (x.mantisa != 0 && y.mantisa != 0)
            sxy += Entero(x.mantisa * y.mantisa, corrimientoX + corrimientoY);
    }

    // The normal equations, exact: d = n·Σxx − (Σx)² is zero exactly when there
    // are fewer than two points or every x is the same, and then both
    // numerators are zero too, so no line is always 0/0.
    const Entero cuenta(cuantos, 0);
    const Entero d = cuenta * sxx - sx * sx;
    const Entero numeradorM = cuenta * sxy - sx * sy;
    const Entero numeradorB = sxx * sy - sxy * sx;

    // Only the two divisions round: each numerator and d to 64 bits, then the
    // quotient, all within a relative 2^-61. Narrowed, that is the float nearest
    // to the exact value unless that lies within 2^-61 of halfway between two
    // floats, and then one of those two.
    const long double divisor = d.aLongDouble();
    const float pendiente = NarrowToFloat(std::ldexp(Divide(numeradorM.aLongDouble(), divisor), ey - ex));
    const float ordenada = NarrowToFloat(std::ldexp(Divide(numeradorB.aLongDouble(), divisor), ey));
    m = pendiente;
    b = ordenada;
}
