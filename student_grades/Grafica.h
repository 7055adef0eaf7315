#pragma once
// The students' chart: one bar per student in the grid's order, running
// across with the name on its left, the grade as its length, and the class's
// mean as a line across them. Its description and each bar's tooltip say the
// grade as the grid does; a row of its own, its legend and its description sum
// the class up (text/FloatSummary.h), each figure as the grid writes a grade.

#include "Unitvectoralumnos.h"
#include "chart/ChartModel.h"
#include "text/FloatSummary.h"

// The mean's legend and name: "Media: 6.73250007629395".
AnsiString textoMedia(const FloatSummary& resumen);

// "media 7; mediana 7; nota más baja 4 (Ana); nota más alta 9 (Bea, Eva);
// desviación estándar 1.5", the students named in the table's order.
AnsiString textoResumen(const Alumno* alumnos, const FloatSummary& resumen);

// The chart of students 0 to n-1 of the table.
ChartModel grafica(const Alumno* alumnos, int n);
