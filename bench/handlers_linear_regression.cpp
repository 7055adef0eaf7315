// linear_regression at full capacity: Calcular over 100 points; and 100
// points pasted.

#include <string>

#include "HandlerBench.h"
#include "Unit1.h"
#include "testing/FormTesting.h"

namespace {

// Works on the points that main entered. It is registered before the paste benchmark, which clears
// them.
void CalcularWith100(benchmark::State& state) {
    for (auto _ : state) Form1->btnCalcularClick(nullptr);
}
BENCHMARK(CalcularWith100)->Unit(benchmark::kMicrosecond);

// Into an empty table, as a spreadsheet's two columns.
void PegarCienPuntos(benchmark::State& state) {
    QString copied;
    // Row 4, for example, reads 4.25, a tab and 12.5, since 3 * 4 % 17 is 12.
    for (int i = 0; i < capacidadPuntos; ++i)
        copied += QStringLiteral("%1.25\t%2.5\r\n").arg(i).arg(3 * i % 17);
    const std::string text = copied.toStdString();
    for (auto _ : state) {
        // Emptying the table is left out of the measured time, but each round needs it: the
        // previous one left the table full.
        state.PauseTiming();
        Form1->btnLimpiarClick(nullptr);
        state.ResumeTiming();
        PasteInto(Form1->GrdPuntos, text);
    }
    if (n != capacidadPuntos) state.SkipWithError("the paste was refused");
}
BENCHMARK(PegarCienPuntos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunHandlerBenchmarks(argc, argv, [] {
        Application->CreateForm(&Form1);
        // The points go in through the edits and the button's handler, so the form must already
        // exist.
        for (int i = 0; i < capacidadPuntos; ++i) {
            Form1->Edx->SetText(std::to_string(i) + ".25");
            Form1->Edy->SetText(std::to_string(3 * i % 17) + ".5");
            Form1->btnAgregarClick(nullptr);
        }
    });
}
