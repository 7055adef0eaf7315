// student_grades at full capacity: 100 students, both orderings with the grid
// rewrite, from an order the sort has to work on; and 100 students pasted.

#include <algorithm>
#include <random>
#include <string>

#include "HandlerBench.h"
#include "Unit1.h"
#include "testing/FormTesting.h"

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

// Into an empty table, as "Copiar todo" of a full one writes them.
void PegarCienAlumnos(benchmark::State& state) {
    QString copied = QStringLiteral("\tNombre\tNota\n");
    for (int i = 1; i <= capacidadAlumnos; ++i)
        copied += QStringLiteral("%1\tAlumno %2\t%3.30000019073486\n").arg(i).arg(i * 37 % 1000).arg(i % 10);
    const std::string text = copied.toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        Form1->FormCreate(nullptr);
        state.ResumeTiming();
        PasteInto(Form1->GrdAlumnos, text);
    }
    if (n != capacidadAlumnos) state.SkipWithError("the paste was refused");
}
BENCHMARK(PegarCienAlumnos)->Unit(benchmark::kMillisecond);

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
