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
// Only entries 0 to n-1 count; clearing sets n to 0 and leaves the old values in place.
Punto puntos[capacidadPuntos];
int n = 0;
float m = 0;
float b = 0;
bool rectaVigente = false;

namespace {
TableOf<Punto> tablaDePuntos();
}  // namespace

// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    .caption = "Regresion Lineal",
    .bounds = {283, 147, 342, 454},
    .onCreate = &TForm1::FormCreate,
    .controls = {
        {&TForm1::Label3, "Label3", {24, 144, 45, 13}, {.caption = "Ecuacion"}},
        {&TForm1::GroupBox1, "GroupBox1", {32, 16, 137, 105}, {.caption = "Datos del Punto", .tabOrder = 0}},
        {&TForm1::Label1, "Label1", {8, 32, 23, 13}, {.parent = &TForm1::GroupBox1, .caption = "   x   "}},
        {&TForm1::Label2, "Label2", {8, 72, 23, 13}, {.parent = &TForm1::GroupBox1, .caption = "   y   "}},
        {&TForm1::Edx, "Edx", {56, 32, 65, 21}, {.parent = &TForm1::GroupBox1, .tabOrder = 0}},
        {&TForm1::Edy, "Edy", {56, 64, 65, 21}, {.parent = &TForm1::GroupBox1, .tabOrder = 1}},
        {&TForm1::GrdPuntos, "GrdPuntos", {16, 192, 193, 209}, {.tabOrder = 1, .style = {.accessibleName = "Puntos"}, .onPaste = &TForm1::GrdPuntosPaste}},
        {&TForm1::btnAgregar, "btnAgregar", {232, 192, 75, 25}, {.caption = "&Agregar", .tabOrder = 2, .onClick = &TForm1::btnAgregarClick}},
        {&TForm1::btnCalcular, "btnCalcular", {232, 232, 75, 25}, {.caption = "&Calcular", .tabOrder = 3, .onClick = &TForm1::btnCalcularClick}},
        {&TForm1::btnLimpiar, "btnLimpiar", {232, 272, 75, 25}, {.caption = "&Limpiar", .tabOrder = 4, .onClick = &TForm1::btnLimpiarClick}},
        {&TForm1::btnSalir, "btnSalir", {232, 312, 75, 25}, {.caption = "&Salir", .tabOrder = 5, .onClick = &TForm1::btnSalirClick}},
        {&TForm1::EdEcuacion, "EdEcuacion", {104, 144, 161, 21}, {.tabOrder = 6, .style = {.result = true}}},
    },
    .attach = AttachAll({WithChart([] { return grafica(puntos, n, rectaVigente ? std::optional<Recta>(Recta{m, b}) : std::nullopt); },
                                   ChartQuestion{"x:", [](const AnsiString& x) { return textoPronostico(puntos, n, rectaVigente ? std::optional<Recta>(Recta{m, b}) : std::nullopt, x); }}),
                         WithTableChanges(&TForm1::GrdPuntos, tablaDePuntos())})};
// clang-format on

namespace {

// The number in this text must be kept in step with capacidadPuntos.
const char* const TablaLlena = "No se pueden agregar más de 100 puntos";

// Row i + 1 of the grid shows point i: its number, x and y.
void escribirFila(TStringGrid* grilla, int i) {
    grilla->SetCells(0, i + 1, IntToStr(i + 1));
    grilla->SetCells(1, i + 1, FloatToStr(puntos[i].x));
    grilla->SetCells(2, i + 1, FloatToStr(puntos[i].y));
}

// The whole grid from the table: its rows, then the empty row.
void mostrarTabla(TStringGrid* grilla) {
    grilla->SetRowCount(n + 2);
    for (int i = 0; i < n; i++) escribirFila(grilla, i);
    for (int col = 0; col < 3; col++) grilla->SetCells(col, n + 1, "");
}

bool mismoValor(float a, float c) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(c);
}

// The points as a change in place, a removal and an undo see them: a
// coordinate changed passes what Agregar checks and is stored as it stores
// it. As after Agregar, the equation stays until the next Calcular and the
// chart shows no line until then.
TableOf<Punto> tablaDePuntos() {
    return {
        .read = [] { return std::vector<Punto>(puntos, puntos + n); },
        .write =
            [](const std::vector<Punto>& filas) {
                if (filas.size() > static_cast<std::size_t>(capacidadPuntos)) throw Exception(TablaLlena);
                std::copy(filas.begin(), filas.end(), puntos);
                n = static_cast<int>(filas.size());
                rectaVigente = false;
                mostrarTabla(Form1->GrdPuntos);
            },
        .same = [](const Punto& p, const Punto& q) { return mismoValor(p.x, q.x) && mismoValor(p.y, q.y); },
        .change =
            [](Punto& punto, int columna, const AnsiString& texto) {
                if (texto == "") {
                    ShowMessage("No se ingresaron completamente los datos");
                    return false;
                }
                (columna == 0 ? punto.x : punto.y) = StrToSingle(texto);
                return true;
            },
        .one = "punto",
        .many = "puntos",
    };
}

}  // namespace

// The globals outlive a window, so each new one resets them. Two rows are the heading and the
// empty row for the first point.
void TForm1::FormCreate(TObject*) {
    GrdPuntos->SetColCount(3);
    GrdPuntos->SetRowCount(2);
    GrdPuntos->SetCells(1, 0, " X  ");
    GrdPuntos->SetCells(2, 0, " Y  ");
    n = 0;
    rectaVigente = false;
}

void TForm1::btnAgregarClick(TObject*) {
    if (Edx->Text() == "" || Edy->Text() == "") {
        ShowMessage("No se ingresaron completamente los datos");
        return;
    }
    // The table has room for 100 points; the 101st would be written past it.
    if (n >= capacidadPuntos) {
        ShowMessage(TablaLlena);
        return;
    }
    // A text that does not convert raises before n grows, so an x already stored lies past the
    // count and no point is added.
    puntos[n].x = StrToSingle(Edx->Text());
    puntos[n].y = StrToSingle(Edy->Text());
    escribirFila(GrdPuntos, n);
    n = n + 1;
    rectaVigente = false;
    // One empty row always follows the last point.
    GrdPuntos->SetRowCount(GrdPuntos->RowCount() + 1);
    Edx->Clear();
    Edy->Clear();
    Edx->SetFocus();
}

void TForm1::btnCalcularClick(TObject*) {
    // When the points define no line this raises, and the flag and the equation below stay as they
    // were.
    regresion(puntos, n, m, b);
    rectaVigente = true;
    EdEcuacion->SetText(textoEcuacion(m, b));
}

void TForm1::btnLimpiarClick(TObject*) {
    GrdPuntos->SetColCount(3);
    GrdPuntos->SetRowCount(2);
    // Shrinking to two rows leaves row 1 with its old contents, so it is emptied by hand.
    GrdPuntos->SetCells(0, 1, "");
    GrdPuntos->SetCells(1, 1, "");
    GrdPuntos->SetCells(2, 1, "");
    Edx->Clear();
    Edy->Clear();
    EdEcuacion->Clear();
    n = 0;
    rectaVigente = false;
    Edx->SetFocus();
}

// Ctrl+V or "Pegar filas" on the grid: each line of the clipboard a point,
// passing what Agregar checks, added as Agregar adds; a block with one line
// refused, or too long for the table, adds nothing.
void TForm1::GrdPuntosPaste(TObject*) {
    // All lines are converted into this list before the table or the grid is touched, which is
    // what makes the paste all or nothing.
    std::vector<Punto> pegados;
    const std::vector<PastedLine> filas = GrdPuntos->RowsToPaste(Clipboard()->AsText());
    // With 98 points in use, 3 lines would make 101 and are refused before any is read.
    if (n + static_cast<int>(filas.size()) > capacidadPuntos) {
        ShowMessage(TablaLlena);
        return;
    }
    for (const PastedLine& fila : filas) {
        pegados.push_back(CheckPastedLine(fila.line, [&] {
            if (fila.cells[0] == "" || fila.cells[1] == "")
                throw Exception("No se ingresaron completamente los datos");
            Punto punto;
            punto.x = StrToSingle(fila.cells[0]);
            punto.y = StrToSingle(fila.cells[1]);
            return punto;
        }));
    }
    if (pegados.empty()) return;
    // Two points make 4 rows with the heading and the empty one; pasting 3 makes 7, so the empty
    // last row is kept.
    GrdPuntos->SetRowCount(GrdPuntos->RowCount() + static_cast<int>(pegados.size()));
    for (const Punto& punto : pegados) {
        puntos[n] = punto;
        escribirFila(GrdPuntos, n);
        n = n + 1;
    }
    rectaVigente = false;
}

void TForm1::btnSalirClick(TObject*) { Close(); }
