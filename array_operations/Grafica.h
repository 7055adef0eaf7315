#pragma once
// The array's chart: one bar per element in use, in the list's order, named by
// its position (from 0, as the program counts them), and the values' mean as
// a line across them. Its description says each element as the list does; a
// row of its own, its legend and its description sum the values up
// (text/FloatSummary.h), each figure as the list writes a value.

#include "chart/ChartModel.h"
#include "text/FloatSummary.h"

// "media 4; mediana 4; mínimo 1 (elemento[0]); máximo 9 (elemento[2],
// elemento[4]); desviación estándar 2.5".
AnsiString textoResumen(const FloatSummary& resumen);

// The chart of elements 0 to n-1.
ChartModel grafica(const float* datos, int n);
