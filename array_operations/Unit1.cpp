#include "Unit1.h"

#include <bit>
#include <cstdint>

#include "Grafica.h"
#include "chart/FormChart.h"
#include "forms/Clipboard.h"
#include "forms/Dialogs.h"
#include "forms/TableChanges.h"
#include "text/Conversions.h"
#include "text/PastedText.h"

TForm1* Form1 = nullptr;
float datos[capacidadDatos];
int n = 0;

namespace {

// The elements of datos that hold what the user gave. While ingresar asks for
// them one by one, n already counts them all and only those listed are stored:
// ingresar tells its progress through the list alone.
int almacenados() {
    const int listados = Form1 && Form1->LstNum ? Form1->LstNum->Items()->Count() : n;
    return listados < n ? listados : n;
}

// The array as a change in place, a removal and an undo see them: an
// element changed as Modificar changes it, in its place.
TableOf<float> tablaDeDatos() {
    return {
        .read = [] { return std::vector<float>(datos, datos + std::clamp(n, 0, capacidadDatos)); },
        .write =
            [](const std::vector<float>& elementos) {
                if (elementos.size() > static_cast<std::size_t>(capacidadDatos))
                    throw Exception("No se pueden insertar más de 100 elementos");
                std::copy(elementos.begin(), elementos.end(), datos);
                n = static_cast<int>(elementos.size());
                mostrar(datos, n, Form1->LstNum);
            },
        .same = [](float a,
                   float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); },
        .change =
            [](float& elemento, int, const AnsiString& texto) {
                elemento = StrToSingle(texto);
                return true;
            },
        .one = "elemento",
        .many = "elementos",
    };
}

}  // namespace

// One control a line, so the table reads like the designed layout.
// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    .caption = "Operaciones Basicas en un Arreglo",
    .bounds = {287, 150, 335, 319},
    .controls = {
        {&TForm1::Label1, "Label1", {24, 24, 104, 13}, {.caption = "Numero de Elementos"}},
        {&TForm1::edN, "edN", {152, 24, 49, 21}, {.tabOrder = 0}},
        {&TForm1::LstNum, "LstNum", {24, 80, 121, 97}, {.tabOrder = 1, .style = {.accessibleName = "Elementos"}, .onPaste = &TForm1::LstNumPaste}},
        {&TForm1::btnIngresar, "btnIngresar", {184, 72, 75, 25}, {.caption = "&Ingresar", .tabOrder = 2, .onClick = &TForm1::btnIngresarClick}},
        {&TForm1::btnBuscar, "btnBuscar", {184, 112, 75, 25}, {.caption = "&Buscar", .tabOrder = 3, .onClick = &TForm1::btnBuscarClick}},
        {&TForm1::brnOrdenar, "brnOrdenar", {208, 200, 75, 25}, {.caption = "Ordenar", .tabOrder = 4, .onClick = &TForm1::brnOrdenarClick}},
        {&TForm1::btnSalir, "btnSalir", {152, 240, 75, 25}, {.caption = "Salir", .tabOrder = 5, .onClick = &TForm1::btnSalirClick}},
        {&TForm1::btnEliminar, "btnEliminar", {24, 200, 75, 25}, {.caption = "&Eliminar", .tabOrder = 6, .onClick = &TForm1::btnEliminarClick}},
        {&TForm1::btnModificar, "btnModificar", {184, 152, 75, 25}, {.caption = "&Modificar", .tabOrder = 7, .onClick = &TForm1::btnModificarClick}},
        {&TForm1::Button3, "Button3", {120, 200, 75, 25}, {.caption = "&Insertar", .tabOrder = 8, .onClick = &TForm1::Button3Click}},
        {&TForm1::btnLimpiar, "btnLimpiar", {56, 240, 75, 25}, {.caption = "&Limpiar", .tabOrder = 9, .onClick = &TForm1::btnLimpiarClick}},
    },
    .attach = AttachAll({WithChart([] { return grafica(datos, almacenados()); }),
                         WithTableChanges(&TForm1::LstNum, tablaDeDatos())})};
// clang-format on

void TForm1::btnIngresarClick(TObject*) {
    // datos has room for 100 elements; a larger count would be written past it,
    // and a negative one would count nothing yet leave n below zero.
    const int cuantos = StrToInt(edN->Text());
    if (cuantos < 0 || cuantos > capacidadDatos) {
        ShowMessage("El número de elementos debe estar entre 0 y 100");
        return;
    }
    n = cuantos;
    try {
        ingresar(datos, n, LstNum);
    } catch (...) {
        // A fill cut short counts only what was stored, and each element was
        // listed as soon as it was stored, so the list tells how many.
        n = LstNum->Items()->Count();
        throw;
    }
}

void TForm1::btnBuscarClick(TObject*) {
    const float valor = StrToSingle(InputBox("Buscar", "Dato a buscar : ", ""));
    const int posicion = buscar(datos, n, valor);
    if (posicion == -1) {
        ShowMessage("Dato no se encuentra");
    } else {
        ShowMessage("Dato se encuentra en posicon " + IntToStr(posicion));
    }
}

void TForm1::btnEliminarClick(TObject*) {
    const float valor = StrToSingle(InputBox("Buscar", "Dato a eliminar : ", ""));
    const int posicion = buscar(datos, n, valor);
    if (posicion == -1) {
        ShowMessage("Dato no se encuentra");
        return;
    }
    eliminar(datos, n, posicion);
    mostrar(datos, n, LstNum);
    ShowMessage("Dato eliminado");
}

void TForm1::btnModificarClick(TObject*) {
    const float valor = StrToSingle(InputBox("Buscar", "Dato a modificar : ", ""));
    const int posicion = buscar(datos, n, valor);
    if (posicion == -1) {
        ShowMessage("Dato no se encuentra");
        return;
    }
    datos[posicion] = StrToSingle(InputBox("Modificar", "Nuevo dato : ", ""));
    mostrar(datos, n, LstNum);
    ShowMessage("Dato modificado");
}

void TForm1::Button3Click(TObject*) {
    // With all 100 elements in use, one more would be written past the array.
    if (n >= capacidadDatos) {
        ShowMessage("No se pueden insertar más de 100 elementos");
        return;
    }
    const float valor = StrToSingle(InputBox("Insercion", "Dato a insertar", ""));
    const int posicion = StrToInt(InputBox("Insercion", "posicion a Insertar", ""));
    if (posicion < 0 || posicion > n) {
        ShowMessage("Posicion no valida");
        return;
    }
    insertar(datos, n, valor, posicion);
    mostrar(datos, n, LstNum);
    ShowMessage("Dato insertado");
}

void TForm1::btnSalirClick(TObject*) { Close(); }

void TForm1::brnOrdenarClick(TObject*) {
    ordenar(datos, n);
    mostrar(datos, n, LstNum);
}

void TForm1::btnLimpiarClick(TObject*) {
    edN->Clear();
    LstNum->Items()->Clear();
    edN->SetFocus();
    n = 0;
}

// Ctrl+V or "Pegar líneas" on the list: every cell of every line of the
// clipboard a number, appended as Insertar at the end appends one; a block
// with one number refused, or too long for the array, adds nothing.
void TForm1::LstNumPaste(TObject*) {
    const std::vector<PastedLine> lineas = PastedLines(Clipboard()->AsText());
    std::size_t cuantos = 0;
    for (const PastedLine& linea : lineas) cuantos += linea.cells.size();
    if (n + static_cast<int>(cuantos) > capacidadDatos) {
        ShowMessage("No se pueden insertar más de 100 elementos");
        return;
    }
    std::vector<float> pegados;
    for (const PastedLine& linea : lineas)
        for (const AnsiString& celda : linea.cells)
            pegados.push_back(CheckPastedLine(linea.line, [&] { return StrToSingle(celda); }));
    if (pegados.empty()) return;
    for (float valor : pegados) insertar(datos, n, valor, n);
    mostrar(datos, n, LstNum);
}
