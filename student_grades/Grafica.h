#pragma once
// The students' chart: one bar per student in the grid's order, running
// across with the name on its left, the grade as its length. Its description
// and each bar's tooltip say the grade as the grid does.

#include "Unitvectoralumnos.h"
#include "chart/ChartModel.h"

// The chart of students 0 to n-1 of the table.
ChartModel grafica(const Alumno* alumnos, int n);
