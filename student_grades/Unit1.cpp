#include "Unit1.h"

#include <bit>
#include <cstdint>

#include "Grafica.h"
#include "chart/FormChart.h"
#include "forms/Clipboard.h"
#include "forms/Dialogs.h"
#include "forms/TableChanges.h"
#include "text/Conversions.h"

TForm1* Form1 = nullptr;
Alumno alumnos[capacidadAlumnos];
int n = 0;

namespace {
TableOf<Alumno> tablaDeAlumnos();
}  // namespace

// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    .caption = "Alumnos",
    .bounds = {241, 142, 442, 343},
    .onCreate = &TForm1::FormCreate,
    .controls = {
        {&TForm1::Label1, "Label1", {16, 16, 37, 13}, {.caption = "Nombre"}},
        {&TForm1::Label2, "Label2", {16, 72, 23, 13}, {.caption = "Nota"}},
        {&TForm1::EdNombre, "EdNombre", {96, 16, 121, 21}, {.tabOrder = 0}},
        {&TForm1::EdNota, "EdNota", {96, 64, 49, 21}, {.tabOrder = 1}},
        {&TForm1::GrdAlumnos, "GrdAlumnos", {16, 104, 281, 185}, {.tabOrder = 2, .style = {.colWidths = {64, 148, 64, 64, 64}, .accessibleName = "Alumnos"}, .onPaste = &TForm1::GrdAlumnosPaste}},
        {&TForm1::btnAgregar, "btnAgregar", {320, 120, 97, 25}, {.caption = "&Agregar", .tabOrder = 3, .onClick = &TForm1::btnAgregarClick}},
        {&TForm1::btnOrdenAlfabetico, "btnOrdenAlfabetico", {320, 160, 97, 25}, {.caption = "Orden Alfabetico", .tabOrder = 4, .onClick = &TForm1::btnOrdenAlfabeticoClick}},
        {&TForm1::btnOrdenDeMerito, "btnOrdenDeMerito", {320, 200, 97, 25}, {.caption = "Orden de Mérito", .tabOrder = 5, .onClick = &TForm1::btnOrdenDeMeritoClick}},
        {&TForm1::btnSalir, "btnSalir", {320, 240, 97, 25}, {.caption = "&Salir", .tabOrder = 6, .onClick = &TForm1::btnSalirClick}},
    },
    .attach = AttachAll({WithChart([] { return grafica(alumnos, n); }),
                         WithTableChanges(&TForm1::GrdAlumnos, tablaDeAlumnos())})};
// clang-format on

namespace {

// The 100 is spelled out here, so a change to capacidadAlumnos needs a change to this text too.
const char* const TablaLlena = "No se pueden agregar más de 100 alumnos";

// Row i + 1 of the grid shows student i: its number, name and grade.
void escribirFila(TStringGrid* grilla, int i) {
    grilla->SetCells(0, i + 1, IntToStr(i + 1));
    grilla->SetCells(1, i + 1, alumnos[i].nombre);
    grilla->SetCells(2, i + 1, FloatToStr(alumnos[i].nota));
}

// The whole grid from the table: its rows, then the empty row.
void mostrarTabla(TStringGrid* grilla) {
    grilla->SetRowCount(n + 2);
    for (int i = 0; i < n; i++) escribirFila(grilla, i);
    for (int col = 0; col < 3; col++) grilla->SetCells(col, n + 1, "");
}

// The students as a change in place, a removal and an undo see them: a
// name or a grade changed passes what Agregar checks and is stored as it
// stores it.
TableOf<Alumno> tablaDeAlumnos() {
    return {
        .read = [] { return std::vector<Alumno>(alumnos, alumnos + n); },
        .write =
            [](const std::vector<Alumno>& filas) {
                if (filas.size() > static_cast<std::size_t>(capacidadAlumnos)) throw Exception(TablaLlena);
                std::copy(filas.begin(), filas.end(), alumnos);
                n = static_cast<int>(filas.size());
                mostrarTabla(Form1->GrdAlumnos);
            },
        .same =
            [](const Alumno& a, const Alumno& b) {
                return a.nombre == b.nombre &&
                       std::bit_cast<std::uint32_t>(a.nota) == std::bit_cast<std::uint32_t>(b.nota);
            },
        .change =
            [](Alumno& alumno, int columna, const AnsiString& texto) {
                if (texto == "") {
                    ShowMessage("No se ingresaron completamente los datos");
                    return false;
                }
                if (columna == 0)
                    alumno.nombre = texto;
                else
                    alumno.nota = StrToSingle(texto);
                return true;
            },
        .one = "alumno",
        .many = "alumnos",
    };
}

}  // namespace

void TForm1::FormCreate(TObject*) {
    GrdAlumnos->SetColCount(3);
    GrdAlumnos->SetRowCount(2);
    GrdAlumnos->SetCells(1, 0, "Nombre");
    GrdAlumnos->SetCells(2, 0, "Nota");
    n = 0;
}

void TForm1::btnAgregarClick(TObject*) {
    if (EdNombre->Text() == "" || EdNota->Text() == "") {
        ShowMessage("No se ingresaron completamente los datos");
        return;
    }
    // The table has room for 100 students; the 101st would be written past it.
    if (n >= capacidadAlumnos) {
        ShowMessage(TablaLlena);
        return;
    }
    alumnos[n].nombre = EdNombre->Text();
    // A grade that is no number raises here, before n++ and the Clear calls: the name already
    // stored stays outside the counted records, the next add overwrites it, and the user's input
    // remains in the boxes.
    alumnos[n].nota = StrToSingle(EdNota->Text());
    n++;
    GrdAlumnos->SetRowCount(GrdAlumnos->RowCount() + 1);
    escribirFila(GrdAlumnos, n - 1);
    EdNombre->Clear();
    EdNota->Clear();
    EdNombre->SetFocus();
}

// Ctrl+V or "Pegar filas" on the grid: each line of the clipboard a student,
// passing what Agregar checks, added as Agregar adds; a block with one line
// refused, or too long for the table, adds nothing.
void TForm1::GrdAlumnosPaste(TObject*) {
    std::vector<Alumno> pegados;
    const std::vector<PastedLine> filas = GrdAlumnos->RowsToPaste(Clipboard()->AsText());
    // Checked for the whole block before any line is parsed: with 98 students, 2 lines fit and 3
    // are refused.
    if (n + static_cast<int>(filas.size()) > capacidadAlumnos) {
        ShowMessage(TablaLlena);
        return;
    }
    for (const PastedLine& fila : filas) {
        // Each line is converted into pegados first, so an exception from a later line leaves
        // alumnos, n and the grid untouched.
        pegados.push_back(CheckPastedLine(fila.line, [&] {
            const AnsiString& nombre = fila.cells[0];
            const AnsiString& nota = fila.cells[1];
            if (nombre == "" || nota == "") throw Exception("No se ingresaron completamente los datos");
            return Alumno{nombre, StrToSingle(nota)};
        }));
    }
    // With 2 students and 3 pasted, 4 rows become 7: the new ones fill rows 3 to 5 and row 6 stays
    // empty.
    GrdAlumnos->SetRowCount(GrdAlumnos->RowCount() + static_cast<int>(pegados.size()));
    for (const Alumno& alumno : pegados) {
        alumnos[n] = alumno;
        escribirFila(GrdAlumnos, n);
        n++;
    }
}

void TForm1::btnOrdenAlfabeticoClick(TObject*) {
    ordenAlfabetico(alumnos, n);
    mostrarAlumnos(GrdAlumnos);
}

// Highest grade first: 7, 9.5, 4 becomes 9.5, 7, 4.
void TForm1::btnOrdenDeMeritoClick(TObject*) {
    ordenDeMerito(alumnos, n);
    mostrarAlumnos(GrdAlumnos);
}

void TForm1::btnSalirClick(TObject*) { Close(); }

// Column 0 is left alone because its number belongs to the position, not to the student who moved
// there.
void mostrarAlumnos(TStringGrid* grid) {
    for (int i = 0; i < n; i++) {
        grid->SetCells(1, i + 1, alumnos[i].nombre);
        grid->SetCells(2, i + 1, FloatToStr(alumnos[i].nota));
    }
}
