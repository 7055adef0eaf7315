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

// The benchmark argument is the scale factor. The model and the image are built before the loop,
// so only painting is timed.
void RedrawWith100Points(benchmark::State& state) {
    const qreal scale = static_cast<qreal>(state.range(0));
    ChartModel model;
    model.title = "Puntos y recta de regresión";
    // Scatters the points without a random source, so runs are comparable: i = 3 gives 111 % 101 =
    // 10, and 10 / 7 is about 1.43. As 101 is prime, no two of the 100 heights are equal.
    for (int i = 0; i < 100; ++i)
        model.points.push_back({static_cast<float>(i), static_cast<float>((i * 37) % 101) / 7.0f, {}});
    model.line = ChartLine{0.01f, 7, "Y = 0.00999999977648258 X + 7"};
    const QSize size(480, 360);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // At scale 2 the image has 960 by 720 pixels, yet the painter still works in 480 by 360 units,
    // so the chart keeps its layout and is drawn finer.
    image.setDevicePixelRatio(scale);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), model, QApplication::palette(),
                   QApplication::font());
        painter.end();
        // Marks the pixels as used so the compiler keeps the painting. constBits reads them
        // without making a copy of the image.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RedrawWith100Points)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void RedrawWith100Bars(benchmark::State& state) {
    ChartModel model;
    model.title = "Elementos del arreglo";
    // The same scattered heights as the points above, with the index as each bar's name.
    for (int i = 0; i < 100; ++i)
        model.bars.push_back({std::to_string(i), static_cast<float>((i * 37) % 101) / 7.0f});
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
    // Dividing by 10.1 keeps the values between 0 and about 9.9: i = 30 gives 1110 % 101 = 100,
    // the highest.
    for (int i = 0; i < 100; ++i)
        model.bars.push_back({"Alumno " + std::to_string(i), static_cast<float>((i * 37) % 101) / 10.1f});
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
