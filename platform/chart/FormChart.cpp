/*
 * Adds a menu entry that opens a form's chart, and keeps open charts current through one shared
 * list of windows and their builders. Attaching a form extends the list; form events walk it and
 * refresh the charts.
 */
#include "chart/FormChart.h"

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "chart/ChartWindow.h"
#include "forms/ContextMenus.h"
#include "forms/FormEvents.h"

namespace {

struct ChartedWindow {
    QPointer<QWidget> window;
    std::function<ChartModel()> build;
};

std::vector<ChartedWindow>& chartedWindows() {
    static std::vector<ChartedWindow> all;
    return all;
}

// Nothing is built while no chart is open. A chart that cannot be built keeps
// what it showed.
void keepOpenChartsInStep() {
    // A destroyed window leaves its QPointer null, so its entry is dropped before the loop uses
    // it.
    std::erase_if(chartedWindows(), [](const ChartedWindow& c) { return c.window.isNull(); });
    for (const ChartedWindow& charted : chartedWindows()) {
        ChartWindow* chart = FindChart(charted.window);
        if (!chart) continue;
        try {
            chart->setModel(charted.build());
        } catch (...) {
        }
    }
}

void attach(TForm& form, const std::function<ChartModel()>& build,
            const std::optional<ChartQuestion>& question) {
    // Static, so only the first attachment subscribes: with three charted forms, one event still
    // makes one pass.
    static const Listening following(
        {.ended = [](bool) { keepOpenChartsInStep(); }, .boxOpening = keepOpenChartsInStep});
    QWidget* window = form.Window();
    chartedWindows().push_back({window, build});
    SetWindowEntry(window, QStringLiteral("Gráfica…"), QKeySequence(Qt::Key_F11),
                   [&form, window, build, question] {
                       // build() runs before OpenChart is entered, so a builder that throws opens
                       // no window. The form is captured by reference and must outlive this entry.
                       RunGuarded([&] { OpenChart(window, form.Caption(), build(), question); });
                   });
}

}  // namespace

FormAttachment WithChart(std::function<ChartModel()> build, std::optional<ChartQuestion> question) {
    return [build = std::move(build), question = std::move(question)](TForm& form) {
        attach(form, build, question);
    };
}
