// student_grades at full capacity: 100 students, both orderings with the grid
// rewrite, from an order the sort has to work on.

#include <algorithm>
#include <random>
#include <string>

#include "HandlerBench.h"
#include "Unit1.h"

namespace {

Alumno shuffled[capacidadAlumnos];

void restoreShuffledTable() { std::copy(std::begin(shuffled), std::end(shuffled), std::begin(alumnos)); }

void OrdenAlfabeticoWith100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        restoreShuffledTable();
        state.ResumeTiming();
        Form1->btnOrdenAlfabeticoClick(nullptr);
    }
}
BENCHMARK(OrdenAlfabeticoWith100)->Unit(benchmark::kMicrosecond);

void OrdenDeMeritoWith100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        restoreShuffledTable();
        state.ResumeTiming();
        Form1->btnOrdenDeMeritoClick(nullptr);
    }
}
BENCHMARK(OrdenDeMeritoWith100)->Unit(benchmark::kMicrosecond);

void MostrarAlumnosWith100(benchmark::State& state) {
    for (auto _ : state) mostrarAlumnos(Form1->GrdAlumnos);
}
BENCHMARK(MostrarAlumnosWith100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunHandlerBenchmarks(argc, argv, [] {
        Application->CreateForm(&Form1);
        std::mt19937 random(7);
        for (int i = 0; i < capacidadAlumnos; ++i) {
            Form1->EdNombre->SetText("Alumno " + std::to_string(random() % 1000));
            Form1->EdNota->SetText(std::to_string(random() % 100) + ".5");
            Form1->btnAgregarClick(nullptr);
        }
        std::copy(std::begin(alumnos), std::end(alumnos), std::begin(shuffled));
    });
}
