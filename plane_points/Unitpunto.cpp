/*
 * Works in double, widening the float coordinates before each subtraction or sum so that no digits
 * are lost to float rounding. Only recta narrows its results.
 */
#include "Unitpunto.h"

#include <cmath>
#include <numbers>

#include "text/FloatMath.h"

double distancia(Punto p1, Punto p2) {
    const double dx = static_cast<double>(p1.x) - p2.x;
    const double dy = static_cast<double>(p1.y) - p2.y;
    return std::sqrt(std::pow(dx, 2.0) + std::pow(dy, 2.0));
}

void recta(Punto p1, Punto p2, float& pendiente, float& ordenada) {
    // If this raises, neither output is written; if the next line raises, the slope already is.
    pendiente = NarrowToFloat(Divide(static_cast<double>(p2.y) - p1.y, static_cast<double>(p2.x) - p1.x));
    ordenada = NarrowToFloat(static_cast<double>(p1.y) - static_cast<double>(pendiente) * p1.x);
}

Medidas medidas(Punto p1, Punto p2) {
    Medidas m;
    m.medioX = (static_cast<double>(p1.x) + p2.x) / 2;
    m.medioY = (static_cast<double>(p1.y) + p2.y) / 2;
    const double dx = static_cast<double>(p2.x) - p1.x, dy = static_cast<double>(p2.y) - p1.y;
    if (dx == 0 && dy == 0) return m;
    m.conAngulo = true;
    m.angulo = std::atan2(dy, dx) * 180 / std::numbers::pi;
    // A line has no direction: P2 to P1 is the same line, the same angle.
    if (m.angulo < 0) m.angulo += 180;
    // From (5; 3) to (2; 3) atan2 gives 180, which becomes 0 as in the opposite order.
    if (m.angulo >= 180) m.angulo -= 180;
    if (dx != 0) {
        m.conPendiente = true;
        m.pendiente = dy / dx;
    }
    return m;
}
