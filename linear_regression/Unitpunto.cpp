#include "Unitpunto.h"

#include "FloatMath.h"

namespace {

// The exact denominator, n·Σ(x − x̄)², is zero exactly when every x is the same;
// the float sums cannot be trusted to show that, the floats themselves can.
bool sinRecta(const Punto* puntos, int n) {
    for (int i = 1; i < n; i++)
        if (puntos[i].x != puntos[0].x) return false;
    return true;
}

}  // namespace

void regresion(const Punto* puntos, int n, float& m, float& b) {
    float sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (int i = 0; i < n; i++) {
        const double x = puntos[i].x;
        const double y = puntos[i].y;
        sx = NarrowToFloat(sx + x);
        sy = NarrowToFloat(sy + y);
        sxy = NarrowToFloat(x * y + sxy);
        sxx = NarrowToFloat(x * x + sxx);
    }
    const double cuenta = n;
    const float d = sinRecta(puntos, n) ? 0.0f : NarrowToFloat(cuenta * sxx - double(sx) * sx);
    const float pendiente = NarrowToFloat(Divide(cuenta * sxy - double(sx) * sy, d));
    const float ordenada = NarrowToFloat(Divide(double(sxx) * sy - double(sxy) * sx, d));
    m = pendiente;
    b = ordenada;
}
