// The chart of a form's window, as its layout gives it (Forms.h, WindowChart).

#include "chart/ChartWindow.h"
#include "forms/Forms.h"

namespace {

void openChart(QWidget* window, const AnsiString& caption, ChartModel (*build)()) {
    OpenChart(window, caption, build());
}

// Nothing is built while no chart is open.
void refreshChart(QWidget* window, ChartModel (*build)()) {
    if (ChartWindow* chart = FindChart(window)) chart->setModel(build());
}

}  // namespace

WindowChart::WindowChart(ChartModel (*build)()) : build(build), open(&openChart), refresh(&refreshChart) {}
