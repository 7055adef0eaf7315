#pragma once
// The array's chart: one bar per element in use, in the list's order, named by
// its position (from 0, as the program counts them). Its description says each
// element as the list does.

#include "chart/ChartModel.h"

// The chart of elements 0 to n-1.
ChartModel grafica(const float* datos, int n);
