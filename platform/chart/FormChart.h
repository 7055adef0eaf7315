#pragma once
// A form's window with a chart, given in its layout:
//     .attach = WithChart([] { return grafica(alumnos, n); })
// a closure that builds the chart from the program's data. The menus of the
// window's grids, lists and results open it ("Gráfica…"), as F11 does; while it
// is open it shows the window's data anew after every handler and before every
// box, since a box holds its handler and the user reads the chart beside it.
// Nothing of the chart exists before it is first opened.

#include <functional>

#include "chart/ChartModel.h"
#include "chart/ChartWindow.h"
#include "forms/Forms.h"

// With a question, the chart's window asks it under the chart (ChartWindow.h):
//     WithChart([] { ... }, ChartQuestion{"x:", [](const AnsiString& x) { ... }})
FormAttachment WithChart(std::function<ChartModel()> build,
                         std::optional<ChartQuestion> question = std::nullopt);
