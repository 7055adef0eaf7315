#include "Unitcomplejo.h"

#include <cmath>

#include "text/Conversions.h"
#include "text/FloatMath.h"

// Both parts are rounded before either is stored, so a part that fails leaves
// resultado as it was.

void sumar(Complejo z1, Complejo z2, Complejo& resultado) {
    const double a = z1.real, b = z1.imag, c = z2.real, d = z2.imag;
    resultado = {NarrowToFloat(a + c), NarrowToFloat(b + d)};
}

void restar(Complejo z1, Complejo z2, Complejo& resultado) {
    const double a = z1.real, b = z1.imag, c = z2.real, d = z2.imag;
    resultado = {NarrowToFloat(a - c), NarrowToFloat(b - d)};
}

void multiplicar(Complejo z1, Complejo z2, Complejo& resultado) {
    const double a = z1.real, b = z1.imag, c = z2.real, d = z2.imag;
    resultado = {NarrowToFloat(a * c - b * d), NarrowToFloat(a * d + b * c)};
}

void dividir(Complejo z1, Complejo z2, Complejo& resultado) {
    const double a = z1.real, b = z1.imag, c = z2.real, d = z2.imag;
    const float q = NarrowToNormalFloat(std::pow(c, 2.0) + std::pow(d, 2.0));
    resultado = {NarrowToFloat(Divide(a * c + b * d, q)), NarrowToFloat(Divide(b * c - a * d, q))};
}

AnsiString aTexto(Complejo z) {
    AnsiString texto = FloatToStr(z.real);
    // A zero imaginary part, +0 or -0, takes " + " as well, so it is not run
    // into the real part ("30i"); FloatToStr writes -0 as "0".
    if (z.imag >= 0.0f) texto += " + ";
    texto += FloatToStr(z.imag);
    texto += "i";
    return texto;
}

double modulo(Complejo z) { return std::hypot(static_cast<double>(z.real), static_cast<double>(z.imag)); }

double argumento(Complejo z) { return std::atan2(static_cast<double>(z.imag), static_cast<double>(z.real)); }
