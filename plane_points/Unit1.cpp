#include "Unit1.h"

#include "Conversions.h"

TForm1* Form1 = nullptr;

namespace {

// The result labels keep their designed size whatever they show, stand out on
// their own background, and let the user copy what they show.
const ControlStyle resultado = {.autoSize = false, .color = TColor::clHighlightText, .selectable = true};

}  // namespace

// One row per control, as the window is designed.
// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    "Puntos del Plano Cartesiano",
    {192, 114, 449, 395},
    nullptr,
    {
        {&TForm1::GroupBox1, "GroupBox1", nullptr, "Primer Punto", {24, 24, 185, 105}, 0},
        {&TForm1::Label1, "Label1", &TForm1::GroupBox1, "x  ", {24, 32, 11, 13}},
        {&TForm1::Label2, "Label2", &TForm1::GroupBox1, "y", {24, 64, 5, 13}},
        {&TForm1::Edx1, "Edx1", &TForm1::GroupBox1, "", {104, 32, 49, 21}, 0},
        {&TForm1::Edy1, "Edy1", &TForm1::GroupBox1, "", {104, 64, 49, 21}, 1},
        {&TForm1::GroupBox2, "GroupBox2", nullptr, "Segundo Punto", {240, 24, 185, 105}, 1},
        {&TForm1::Label3, "Label3", &TForm1::GroupBox2, "x", {16, 32, 5, 13}},
        {&TForm1::Label4, "Label4", &TForm1::GroupBox2, "y", {13, 64, 5, 13}},
        {&TForm1::Edx2, "Edx2", &TForm1::GroupBox2, "", {72, 32, 57, 21}, 0},
        {&TForm1::Edy2, "Edy2", &TForm1::GroupBox2, "", {72, 64, 57, 21}, 1},
        {&TForm1::GroupBox3, "GroupBox3", nullptr, "Resultados", {72, 152, 297, 105}, 2},
        {&TForm1::Label5, "Label5", &TForm1::GroupBox3, "Distancia", {16, 32, 44, 13}},
        {&TForm1::Label6, "Label6", &TForm1::GroupBox3, "Ecuación", {16, 72, 45, 13}},
        {&TForm1::lblDistancia, "lblDistancia", &TForm1::GroupBox3, "", {112, 24, 105, 25}, NoTabStop, nullptr,
         resultado},
        {&TForm1::lblEcuacion, "lblEcuacion", &TForm1::GroupBox3, "", {112, 64, 105, 25}, NoTabStop, nullptr,
         resultado},
        {&TForm1::btnCalcular, "btnCalcular", nullptr, "&Calcular", {48, 288, 75, 25}, 3,
         &TForm1::btnCalcularClick},
        {&TForm1::btnLimpiar, "btnLimpiar", nullptr, "&Limpiar", {160, 288, 75, 25}, 4, &TForm1::btnLimpiarClick},
        {&TForm1::btnSalir, "btnSalir", nullptr, "&Salir", {264, 288, 75, 25}, 5, &TForm1::btnSalirClick},
    }};
// clang-format on

void TForm1::btnCalcularClick(TObject*) {
    Punto p1, p2;
    p1.x = StrToSingle(Edx1->Text());
    p1.y = StrToSingle(Edy1->Text());
    p2.x = StrToSingle(Edx2->Text());
    p2.y = StrToSingle(Edy2->Text());
    // Shown before the line is computed: a line that fails still leaves it.
    lblDistancia->SetCaption(FloatToStr(distancia(p1, p2)));
    float pendiente, ordenada;
    recta(p1, p2, pendiente, ordenada);
    lblEcuacion->SetCaption("Y = " + FloatToStr(pendiente) + "x +" + FloatToStr(ordenada));
}

void TForm1::btnLimpiarClick(TObject*) {
    Edx1->Clear();
    Edy1->Clear();
    Edx2->Clear();
    Edy2->Clear();
    lblDistancia->SetCaption("");
    lblEcuacion->SetCaption("");
    Edx1->SetFocus();
}

void TForm1::btnSalirClick(TObject*) { Close(); }
