#pragma once
// A point of the plane, and the least-squares straight line through a table of
// them.

#include <optional>
#include <vector>

struct Punto {
    float x = 0;
    float y = 0;
};

// Why points 0 to n-1 have no line: "Se necesitan al menos dos puntos
// distintos" (none, one, or the same point every time) or "Todas las x son
// iguales: la recta sería vertical"; nullptr where they have one.
const char* motivoSinRecta(const Punto* puntos, int n);

// The least-squares line y = m·x + b through points 0 to n-1, computed from
// exact sums of the stored floats: m and b are the floats nearest to the exact
// slope and intercept, each rounded once (halfway goes to the even one), at
// every magnitude a float holds, subnormals included. m and b are written only
// when both are found.
//
// With no point, one point or every x the same there is no line: the exact
// normal equations are then 0/0, which raises EInvalidOp saying why
// (motivoSinRecta). A slope or intercept beyond the float range raises
// EOverflow. So no made-up slope, infinity or NaN is ever stored.
void regresion(const Punto* puntos, int n, float& m, float& b);

// R² of that line, Sxy² / (Sxx · Syy) over the same exact sums, rounded once
// to the nearest float: 1 for points on a line, 0 where x tells nothing of y.
// With no line (as for regresion) raises EInvalidOp; with every y the same
// (Syy = 0) it is undefined and the result is empty.
std::optional<float> coeficienteDeterminacion(const Punto* puntos, int n);

// What follows judges the same exact line (the one m and b are the rounding
// of), each figure exact and rounded once; with no line each raises
// EInvalidOp as regresion does, and a figure beyond the float range EOverflow.

// The correlation r = Sxy / sqrt(Sxx · Syy), with the slope's sign; empty with
// every y the same.
std::optional<float> correlacion(const Punto* puntos, int n);

// The residuals of points 0 to n-1, in order: each y minus the line's y at its x.
std::vector<float> residuos(const Punto* puntos, int n);

// The standard errors of the slope and the intercept, from the residuals'
// variance over n - 2; empty for two points, which leave nothing to measure
// it.
struct ErroresEstandar {
    float pendiente;
    float ordenada;
};
std::optional<ErroresEstandar> erroresEstandar(const Punto* puntos, int n);

// The line's y at x.
float pronostico(const Punto* puntos, int n, float x);
