// student_grades at full capacity: 100 students, both orderings with the grid
// rewrite, from an order the sort has to work on; and 100 students pasted.
// And a name as long as the edit holds, added and ordered in the shown window.

#include <algorithm>
#include <random>
#include <string>

#include "HandlerBench.h"
#include "Unit1.h"
#include "testing/FormTesting.h"

namespace {

// Filled once, at the end of the setup in main, and only read after that, so each timed sort
// starts from the same rows in the same order.
Alumno shuffled[capacidadAlumnos];

// Puts back the rows only; the grid keeps what the pass before wrote in it.
void restoreShuffledTable() { std::copy(std::begin(shuffled), std::end(shuffled), std::begin(alumnos)); }

void OrdenAlfabeticoWith100(benchmark::State& state) {
    for (auto _ : state) {
        // The restore stays out of the timing, but cannot be dropped: from the second pass on, the
        // sort would get a table already in order.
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

// A name as long as the Nombre edit holds (32,767 characters) of each kind a
// user may type or paste: added, ordered with the others, shown again. Each
// well under 50 ms; the time of a handler grows with its input, no faster.
QString longName(int kind) {
    QString name;
    for (int i = 0; name.size() < 32767; ++i) {
        if (kind == 0) name += QChar(u'0' + i % 10);
        if (kind == 1) name += (i % 2) ? QChar(u' ') : QChar(u'7');
        if (kind == 2) name += QString::fromUtf8("😀");
    }
    return name.left(32767);
}

// Shown, so that the grid paints the new row, shortening its cell.
void AgregarNombreLargo(benchmark::State& state) {
    Form1->Show();
    const QString name = longName(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        restoreShuffledTable();
        n = capacidadAlumnos - 1;
        mostrarAlumnos(Form1->GrdAlumnos);
        Form1->EdNombre->SetText(name.toStdString());
        Form1->EdNota->SetText("5");
        QApplication::processEvents();
        state.ResumeTiming();
        Form1->btnAgregarClick(nullptr);
        QApplication::processEvents();
    }
    if (n != capacidadAlumnos) state.SkipWithError("the name was not added");
}
BENCHMARK(AgregarNombreLargo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void OrdenAlfabeticoNombreLargo(benchmark::State& state) {
    Form1->Show();
    const QString name = longName(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        restoreShuffledTable();
        alumnos[capacidadAlumnos / 2].nombre = name.toStdString();
        n = capacidadAlumnos;
        QApplication::processEvents();
        state.ResumeTiming();
        Form1->btnOrdenAlfabeticoClick(nullptr);
        QApplication::processEvents();
    }
}
BENCHMARK(OrdenAlfabeticoNombreLargo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunHandlerBenchmarks(argc, argv, [] {
        Application->CreateForm(&Form1);
        // The fixed seed gives the same names and marks on every run, so timings can be compared.
        std::mt19937 random(7);
        for (int i = 0; i < capacidadAlumnos; ++i) {
            Form1->EdNombre->SetText("Alumno " + std::to_string(random() % 1000));
            Form1->EdNota->SetText(std::to_string(random() % 100) + ".5");
            Form1->btnAgregarClick(nullptr);
        }
        std::copy(std::begin(alumnos), std::end(alumnos), std::begin(shuffled));
    });
}
