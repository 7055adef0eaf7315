#pragma once
// The complex plane of a calculation: the two numbers and their four results,
// each a named point with an arrow from 0, on axes of the same scale. Its
// description writes each number with aTexto, as the result edits do.

#include <optional>

#include "Unitcomplejo.h"
#include "chart/ChartModel.h"

// The two numbers and four results of a Calcular, which the chart shows.
struct Calculo {
    Complejo z1, z2, suma, resta, producto, cociente;
};

// The chart of a calculation, or of none (before the first, after Nuevo).
ChartModel grafica(const std::optional<Calculo>& calculo);
