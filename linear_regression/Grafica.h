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

// How the points' own line is judged, as the chart's summary row says it:
// "r = 0.98; error estándar de la pendiente 0.1; error estándar de la
// ordenada 0.2", every figure as the window writes numbers; or why there is
// no line: "Sin recta: Todas las x son iguales: la recta sería vertical".
AnsiString textoJuicio(const Punto* puntos, int n);

// The chart of points 0 to n-1 and, when given, their line, each point's
// residual drawn as a thin segment to it and said in the point's name; the
// judgement of the line (textoJuicio) in a row of its own, also where the
// points have no line.
ChartModel grafica(const Punto* puntos, int n, std::optional<Recta> recta);

// What the chart window's field "x:" answers for the text typed: "y = 7", the
// exact line's y at x (converted as Agregar converts it) rounded once, as the
// window writes numbers; "" for no text; without a line computed for the
// points, why not. A text that is no number raises the conversion error.
AnsiString textoPronostico(const Punto* puntos, int n, std::optional<Recta> recta, const AnsiString& x);

// The equation of the line y = m x + b as the window and its chart write it:
// "Y = 2 X + 1", "Y = 2 X -1", and "Y = 2 X " for a zero intercept.
AnsiString textoEcuacion(float m, float b);
