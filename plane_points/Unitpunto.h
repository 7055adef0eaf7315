#pragma once
// A point of the plane, and the distance and the straight line through two of
// them.

struct Punto {
    float x = 0;
    float y = 0;
};

// Worked and returned in double, never narrowed: the window shows all 15 digits.
double distancia(Punto p1, Punto p2);

// The line y = pendiente·x + ordenada through p1 and p2; the intercept is taken
// through p1 from the slope as stored. Two points with the same x have no slope:
// the division raises EZeroDivide (EInvalidOp for the same point twice), and a
// slope or intercept beyond the float range raises EOverflow, so no infinity or
// NaN is ever stored.
void recta(Punto p1, Punto p2, float& pendiente, float& ordenada);

// The midpoint of p1 and p2, and the slope and the inclination of the line
// through them, in double from the stored floats as the distance is, never
// narrowed. The inclination is in degrees, from 0 up to 180 (90 for the same
// x, which has no slope); the same point twice has neither.
struct Medidas {
    double medioX = 0, medioY = 0;
    bool conPendiente = false;
    double pendiente = 0;
    bool conAngulo = false;
    double angulo = 0;
};
Medidas medidas(Punto p1, Punto p2);
