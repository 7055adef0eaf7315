#pragma once
// Complex numbers with single-precision parts, their four arithmetic operations
// and the text in which the window shows them.

#include "text/AnsiString.h"

struct Complejo {
    float real;
    float imag;
};

// Each part is computed in double from the float operands and rounded to float
// once, when stored; a part beyond the float range raises EOverflow.
void sumar(Complejo z1, Complejo z2, Complejo& resultado);
void restar(Complejo z1, Complejo z2, Complejo& resultado);
void multiplicar(Complejo z1, Complejo z2, Complejo& resultado);
// The denominator c² + d² is itself held as a float: beyond the float range it
// raises EOverflow; zero (z2 = 0 + 0i, or a z2 so small that it squares to 0)
// raises the division error; a subnormal float, which keeps too few digits for
// a quotient to be right, raises EUnderflow.
void dividir(Complejo z1, Complejo z2, Complejo& resultado);

// "a + bi", or "a-bi" where the imaginary part is negative; "a + 0i" for a
// zero imaginary part.
AnsiString aTexto(Complejo z);

// The polar form, in double from the stored parts, never narrowed: the modulus
// |z| and the argument in radians, in (-π, π], 0 for z = 0 (which has none).
double modulo(Complejo z);
double argumento(Complejo z);
