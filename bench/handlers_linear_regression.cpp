// linear_regression at full capacity: Calcular over 100 points.

#include <string>

#include "HandlerBench.h"
#include "Unit1.h"

namespace {

void CalcularWith100(benchmark::State& state) {
    for (auto _ : state) Form1->btnCalcularClick(nullptr);
}
BENCHMARK(CalcularWith100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunHandlerBenchmarks(argc, argv, [] {
        Application->CreateForm(&Form1);
        for (int i = 0; i < capacidadPuntos; ++i) {
            Form1->Edx->SetText(std::to_string(i) + ".25");
            Form1->Edy->SetText(std::to_string(3 * i % 17) + ".5");
            Form1->btnAgregarClick(nullptr);
        }
    });
}
