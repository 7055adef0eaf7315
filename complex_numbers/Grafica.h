#pragma once
// The complex plane of a calculation: the two numbers and their four results,
// each a named point with an arrow from 0, on axes of the same scale. Its
// description writes each number with aTexto, as the result edits do.

#include <optional>

#include "Unit1.h"
#include "chart/ChartModel.h"

// The chart of a calculation, or of none (before the first, after Nuevo).
ChartModel graficaDe(const std::optional<Calculo>& calculo);

// The chart of the window's last calculation: the layout's chart.
ChartModel grafica();
