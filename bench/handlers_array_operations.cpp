// array_operations at full capacity: Ordenar over 100 elements, which sorts
// and lists them, from an order the sort has to work on; and the listing alone.

#include <algorithm>
#include <random>

#include "HandlerBench.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

float shuffled[capacidadDatos];

void OrdenarWith100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(std::begin(shuffled), std::end(shuffled), std::begin(datos));
        state.ResumeTiming();
        Form1->brnOrdenarClick(nullptr);
    }
}
BENCHMARK(OrdenarWith100)->Unit(benchmark::kMicrosecond);

void MostrarWith100(benchmark::State& state) {
    for (auto _ : state) mostrar(datos, n, Form1->LstNum);
}
BENCHMARK(MostrarWith100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunHandlerBenchmarks(argc, argv, [] {
        Application->CreateForm(&Form1);
        std::mt19937 random(7);
        for (float& value : shuffled) value = static_cast<float>(random() % 10000) / 7.0f;
        n = capacidadDatos;
    });
}
