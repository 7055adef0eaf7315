#pragma once
// A point of the plane, and the least-squares straight line through a table of
// them.

#include <optional>

struct Punto {
    float x = 0;
    float y = 0;
};

// The least-squares line y = m·x + b through points 0 to n-1, computed from
// exact sums of the stored floats: m and b are the floats nearest to the exact
// slope and intercept, each rounded once (halfway goes to the even one), at
// every magnitude a float holds, subnormals included. m and b are written only
// when both are found.
//
// With no point, one point or every x the same there is no line: the exact
// normal equations are then 0/0, which always raises EInvalidOp. A slope or
// intercept beyond the float range raises EOverflow. So no made-up slope,
// infinity or NaN is ever stored.
void regresion(const Punto* puntos, int n, float& m, float& b);

// R² of that line, Sxy² / (Sxx · Syy) over the same exact sums, rounded once
// to the nearest float: 1 for points on a line, 0 where x tells nothing of y.
// With no line (as for regresion) raises EInvalidOp; with every y the same
// (Syy = 0) it is undefined and the result is empty.
std::optional<float> coeficienteDeterminacion(const Punto* puntos, int n);
