#pragma once
// The plane of a calculation: the two points, the segment between them named
// by its length and the line through them, on axes of the same scale. Its
// texts are the window's: the distance as lblDistancia shows it, the line as
// lblEcuacion does.

#include <optional>

#include "Unitpunto.h"
#include "chart/ChartModel.h"
#include "text/AnsiString.h"

// The last calculation, as the chart shows it: its two points and their
// distance once shown, and their line once found (never for the same x).
struct Calculo {
    Punto p1, p2;
    double distancia = 0;
    bool conRecta = false;
    float pendiente = 0, ordenada = 0;
};

// The equation of the line as lblEcuacion and the chart write it: "Y = 2x +1",
// "Y = 2x +-1".
AnsiString textoEcuacion(float pendiente, float ordenada);

// The midpoint, slope and angle of the line through p1 and p2 (medidas), as
// the chart's summary row says them: "punto medio (1.5; 2); pendiente 2;
// ángulo 63.434948822922°".
AnsiString textoMedidas(Punto p1, Punto p2);

// The chart of a calculation, or of none (before the first, after Limpiar).
ChartModel grafica(const std::optional<Calculo>& calculo);
