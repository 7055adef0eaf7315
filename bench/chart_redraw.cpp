// A chart redraw at the regression window's capacity: 100 points and the
// line, painted into an image of the chart window's size, at scale factors 1
// and 2. Its budget is one frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtGlobal>
#include <string>

#include "chart/ChartModel.h"
#include "chart/ChartPainter.h"

namespace {

void RedrawWith100Points(benchmark::State& state) {
    const qreal scale = static_cast<qreal>(state.range(0));
    ChartModel model;
    model.title = "Puntos y recta de regresión";
    for (int i = 0; i < 100; ++i)
        model.points.push_back({static_cast<float>(i), static_cast<float>((i * 37) % 101) / 7.0f, {}});
    model.line = ChartLine{0.01f, 7, "Y = 0.00999999977648258 X + 7; R² = 0.0001"};
    // As the regression window draws them: each residual a thin stroke to the
    // line, and the line judged in the summary's row.
    for (const ChartPoint& point : model.points)
        model.segments.push_back({point.x, point.y, point.x, 0.01 * point.x + 7, false, {}, true});
    model.summary =
        "r = 0.0100000007078052; error estándar de la pendiente 0.0143061615526676; error estándar "
        "de la ordenada 0.827016472816467";
    const QSize size(480, 360);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), model, QApplication::palette(),
                   QApplication::font());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RedrawWith100Points)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void RedrawWith100Bars(benchmark::State& state) {
    ChartModel model;
    model.title = "Elementos del arreglo";
    for (int i = 0; i < 100; ++i)
        model.bars.push_back({std::to_string(i), static_cast<float>((i * 37) % 101) / 7.0f});
    // The values' mean across the bars, and the summary's row.
    model.reference = ChartReference{7.14285707473755, "Media: 7.14285707473755"};
    model.summary =
        "100 elementos; media 7.14285707473755; mediana 7.14285707473755; mínimo 0 (elemento[0]); "
        "máximo 14.2857141494751 (elemento[11]); desviación estándar 4.12393283843994";
    QImage image(480, 360, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, QRectF(0, 0, 480, 360), model, QApplication::palette(), QApplication::font());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RedrawWith100Bars)->Unit(benchmark::kMillisecond);

// The students' chart at capacity: 100 named bars across, each value placed
// clear of the others.
void RedrawWith100BarsAcross(benchmark::State& state) {
    ChartModel model;
    model.title = "Notas por alumno";
    model.barsAcross = true;
    for (int i = 0; i < 100; ++i)
        model.bars.push_back({"Alumno " + std::to_string(i), static_cast<float>((i * 37) % 101) / 10.1f});
    // The class's mean across the bars, and its summary's row.
    model.reference = ChartReference{4.95049524307251, "Media: 4.95049524307251"};
    model.summary =
        "100 alumnos; media 4.95049524307251; mediana 4.95049524307251; nota más baja 0 (Alumno 0); "
        "nota más alta 9.90099048614502 (Alumno 11); desviación estándar 2.88650012016296";
    QImage image(480, 360, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, QRectF(0, 0, 480, 360), model, QApplication::palette(), QApplication::font());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RedrawWith100BarsAcross)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so this has to come first. A
    // platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    benchmark::Initialize(&argc, argv);
    // Needed before any benchmark runs, since they take the palette and font from it and draw
    // text.
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
