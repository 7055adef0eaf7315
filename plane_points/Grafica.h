#pragma once
// The plane of a calculation: the two points, the segment between them named
// by its length and the line through them, on axes of the same scale. Its
// texts are the window's: the distance as lblDistancia shows it, the line as
// lblEcuacion does.

#include <optional>

#include "Unit1.h"
#include "chart/ChartModel.h"

// The chart of a calculation, or of none (before the first, after Limpiar).
ChartModel graficaDe(const std::optional<Calculo>& calculo);

// The chart of the window's last calculation: the layout's chart.
ChartModel grafica();
