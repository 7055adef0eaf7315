#pragma once
// A point of the plane, and the least-squares straight line through a table of
// them.

struct Punto {
    float x = 0;
    float y = 0;
};

// The line y = m·x + b through points 0 to n-1, from four float running sums
// and the normal equations. m and b are written only when both are found.
//
// With no point, one point or every x the same there is no line: the
// denominator is then taken as exactly zero, even where the rounding of the
// sums would leave a tiny remainder, and the division raises EZeroDivide
// (EInvalidOp for 0/0). A sum, slope or intercept beyond the float range
// raises EOverflow. So no made-up slope, infinity or NaN is ever stored.
void regresion(const Punto* puntos, int n, float& m, float& b);
