#include "Unit1.h"

#include "Conversions.h"
#include "Dialogs.h"

TForm1* Form1 = nullptr;
Punto puntos[capacidadPuntos];
int n = 0;
float m = 0;
float b = 0;

const FormLayout<TForm1> TForm1::TFORM1 = {
    "Regresion Lineal",
    {283, 147, 342, 454},
    &TForm1::FormCreate,
    {
        {&TForm1::Label3, "Label3", nullptr, "Ecuacion", {24, 144, 45, 13}},
        {&TForm1::GroupBox1, "GroupBox1", nullptr, "Datos del Punto", {32, 16, 137, 105}, 0},
        {&TForm1::Label1, "Label1", &TForm1::GroupBox1, "   x   ", {8, 32, 23, 13}},
        {&TForm1::Label2, "Label2", &TForm1::GroupBox1, "   y   ", {8, 72, 23, 13}},
        {&TForm1::Edx, "Edx", &TForm1::GroupBox1, "", {56, 32, 65, 21}, 0},
        {&TForm1::Edy, "Edy", &TForm1::GroupBox1, "", {56, 64, 65, 21}, 1},
        {&TForm1::GrdPuntos, "GrdPuntos", nullptr, "", {16, 192, 193, 209}, 1, nullptr, {.accessibleName = "Puntos"}},
        {&TForm1::btnAgregar, "btnAgregar", nullptr, "&Agregar", {232, 192, 75, 25}, 2,
         &TForm1::btnAgregarClick},
        {&TForm1::btnCalcular, "btnCalcular", nullptr, "&Calcular", {232, 232, 75, 25}, 3,
         &TForm1::btnCalcularClick},
        {&TForm1::btnLimpiar, "btnLimpiar", nullptr, "&Limpiar", {232, 272, 75, 25}, 4,
         &TForm1::btnLimpiarClick},
        {&TForm1::btnSalir, "btnSalir", nullptr, "&Salir", {232, 312, 75, 25}, 5, &TForm1::btnSalirClick},
        {&TForm1::EdEcuacion, "EdEcuacion", nullptr, "", {104, 144, 161, 21}, 6},
    }};

void TForm1::FormCreate(TObject*) {
    GrdPuntos->SetColCount(3);
    GrdPuntos->SetRowCount(2);
    GrdPuntos->SetCells(1, 0, " X  ");
    GrdPuntos->SetCells(2, 0, " Y  ");
    n = 0;
}

void TForm1::btnAgregarClick(TObject*) {
    if (Edx->Text() == "" || Edy->Text() == "") {
        ShowMessage("No se ingresaron completamente los datos");
        return;
    }
    // The table has room for 100 points; the 101st would be written past it.
    if (n >= capacidadPuntos) {
        ShowMessage("No se pueden agregar más de 100 puntos");
        return;
    }
    puntos[n].x = StrToSingle(Edx->Text());
    puntos[n].y = StrToSingle(Edy->Text());
    const int r = n + 1;
    GrdPuntos->SetCells(0, r, IntToStr(n + 1));
    GrdPuntos->SetCells(1, r, FloatToStr(puntos[n].x));
    GrdPuntos->SetCells(2, r, FloatToStr(puntos[n].y));
    n = n + 1;
    // One empty row always follows the last point.
    GrdPuntos->SetRowCount(GrdPuntos->RowCount() + 1);
    Edx->Clear();
    Edy->Clear();
    Edx->SetFocus();
}

void TForm1::btnCalcularClick(TObject*) {
    regresion(puntos, n, m, b);
    AnsiString ecuacion = "Y = " + FloatToStr(m) + " X ";
    if (b > 0) ecuacion += "+ ";
    // A negative intercept brings its own sign; a zero one adds nothing.
    if (b < 0 || b > 0) ecuacion += FloatToStr(b);
    EdEcuacion->SetText(ecuacion);
}

void TForm1::btnLimpiarClick(TObject*) {
    GrdPuntos->SetColCount(3);
    GrdPuntos->SetRowCount(2);
    GrdPuntos->SetCells(0, 1, "");
    GrdPuntos->SetCells(1, 1, "");
    GrdPuntos->SetCells(2, 1, "");
    Edx->Clear();
    Edy->Clear();
    EdEcuacion->Clear();
    n = 0;
    Edx->SetFocus();
}

void TForm1::btnSalirClick(TObject*) { Close(); }
