// The chart of a form's window, as its layout gives it (Forms.h, WindowChart).

#include "chart/ChartWindow.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"

namespace {

void openChart(QWidget* window, const AnsiString& caption, ChartModel (*build)()) {
    // From the first chart on, every open chart shows the window's data before
    // any box opens, not only once its handler is over: a box holds the
    // handler, and the user reads the chart beside it.
    static const bool hooked = [] {
        SetBeforeBoxOpens([] {
            if (Application) Application->RefreshCharts();
        });
        return true;
    }();
    (void)hooked;
    OpenChart(window, caption, build());
}

// Nothing is built while no chart is open.
void refreshChart(QWidget* window, ChartModel (*build)()) {
    if (ChartWindow* chart = FindChart(window)) chart->setModel(build());
}

}  // namespace

WindowChart::WindowChart(ChartModel (*build)()) : build(build), open(&openChart), refresh(&refreshChart) {}
