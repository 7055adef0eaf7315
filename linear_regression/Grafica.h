#pragma once
// The regression chart: the points in use as a scatter, and the line of the
// last Calcular while it belongs to them, its legend the window's equation and
// the line's R².
// Each axis has its own scale, fitted to the points.

#include <optional>

#include "Unitpunto.h"
#include "chart/ChartModel.h"

// The line y = m x + b that a Calcular found.
struct Recta {
    float m;
    float b;
};

// How well the line fits points 0 to n-1, as the legend and the description
// say it: "R² = 0.25", in the chart's shortest notation, or why it is undefined.
AnsiString textoAjuste(const Punto* puntos, int n);

// The chart of points 0 to n-1 and, when given, their line.
ChartModel grafica(const Punto* puntos, int n, std::optional<Recta> recta);

// The equation of the line y = m x + b as the window and its chart write it:
// "Y = 2 X + 1", "Y = 2 X -1", and "Y = 2 X " for a zero intercept.
AnsiString textoEcuacion(float m, float b);
