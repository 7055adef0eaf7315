/*
 * Computes in double from float coordinates; recta narrows its results before storing them.
 */
#include "Unitpunto.h"

#include <cmath>

#include "text/FloatMath.h"

double distancia(Punto p1, Punto p2) {
    // Widening first keeps the difference of two large floats from overflowing.
    const double dx = static_cast<double>(p1.x) - p2.x;
    const double dy = static_cast<double>(p1.y) - p2.y;
    return std::sqrt(std::pow(dx, 2.0) + std::pow(dy, 2.0));
}

void recta(Punto p1, Punto p2, float& pendiente, float& ordenada) {
    pendiente = NarrowToFloat(Divide(static_cast<double>(p2.y) - p1.y, static_cast<double>(p2.x) - p1.x));
    ordenada = NarrowToFloat(static_cast<double>(p1.y) - static_cast<double>(pendiente) * p1.x);
}
