/*
 * Runs the plane window: it turns four typed coordinates into two points and shows their distance
 * and the equation of their line. The layout table places the controls and ties each button to its
 * handler. btnCalcularClick and btnLimpiarClick keep ultimoCalculo in step with the results, and
 * the function given to WithChart builds the chart from it whenever it is called.
 */
#include "Unit1.h"

#include "chart/FormChart.h"
#include "text/Conversions.h"

TForm1* Form1 = nullptr;
// Shared by the handlers, which write it, and the chart, which reads it. Empty means that there is
// nothing to draw.
std::optional<Calculo> ultimoCalculo;

namespace {

// The result labels keep their designed size whatever they show, stand out on
// their own background, and let the user copy what they show.
const ControlStyle resultado = {.autoSize = false, .color = TColor::clHighlightText, .selectable = true};

}  // namespace

// One row per control, as the window is designed.
// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    .caption = "Puntos del Plano Cartesiano",
    .bounds = {192, 114, 449, 395},
    .controls = {
        {&TForm1::GroupBox1, "GroupBox1", {24, 24, 185, 105}, {.caption = "Primer Punto", .tabOrder = 0}},
        {&TForm1::Label1, "Label1", {24, 32, 11, 13}, {.parent = &TForm1::GroupBox1, .caption = "x  "}},
        {&TForm1::Label2, "Label2", {24, 64, 5, 13}, {.parent = &TForm1::GroupBox1, .caption = "y"}},
        {&TForm1::Edx1, "Edx1", {104, 32, 49, 21}, {.parent = &TForm1::GroupBox1, .tabOrder = 0}},
        {&TForm1::Edy1, "Edy1", {104, 64, 49, 21}, {.parent = &TForm1::GroupBox1, .tabOrder = 1}},
        {&TForm1::GroupBox2, "GroupBox2", {240, 24, 185, 105}, {.caption = "Segundo Punto", .tabOrder = 1}},
        {&TForm1::Label3, "Label3", {16, 32, 5, 13}, {.parent = &TForm1::GroupBox2, .caption = "x"}},
        {&TForm1::Label4, "Label4", {13, 64, 5, 13}, {.parent = &TForm1::GroupBox2, .caption = "y"}},
        {&TForm1::Edx2, "Edx2", {72, 32, 57, 21}, {.parent = &TForm1::GroupBox2, .tabOrder = 0}},
        {&TForm1::Edy2, "Edy2", {72, 64, 57, 21}, {.parent = &TForm1::GroupBox2, .tabOrder = 1}},
        {&TForm1::GroupBox3, "GroupBox3", {72, 152, 297, 105}, {.caption = "Resultados", .tabOrder = 2}},
        {&TForm1::Label5, "Label5", {16, 32, 44, 13}, {.parent = &TForm1::GroupBox3, .caption = "Distancia"}},
        {&TForm1::Label6, "Label6", {16, 72, 45, 13}, {.parent = &TForm1::GroupBox3, .caption = "Ecuación"}},
        {&TForm1::lblDistancia, "lblDistancia", {112, 24, 105, 25}, {.parent = &TForm1::GroupBox3, .style = resultado}},
        {&TForm1::lblEcuacion, "lblEcuacion", {112, 64, 105, 25}, {.parent = &TForm1::GroupBox3, .style = resultado}},
        {&TForm1::btnCalcular, "btnCalcular", {48, 288, 75, 25}, {.caption = "&Calcular", .tabOrder = 3, .onClick = &TForm1::btnCalcularClick}},
        {&TForm1::btnLimpiar, "btnLimpiar", {160, 288, 75, 25}, {.caption = "&Limpiar", .tabOrder = 4, .onClick = &TForm1::btnLimpiarClick}},
        {&TForm1::btnSalir, "btnSalir", {264, 288, 75, 25}, {.caption = "&Salir", .tabOrder = 5, .onClick = &TForm1::btnSalirClick}},
    },
    .attach = WithChart([] { return grafica(ultimoCalculo); })};
// clang-format on

void TForm1::btnCalcularClick(TObject*) {
    // All four fields are converted into locals before anything is shown, so a bad coordinate ends
    // the handler with the earlier results and chart intact.
    Punto p1, p2;
    p1.x = StrToSingle(Edx1->Text());
    p1.y = StrToSingle(Edy1->Text());
    p2.x = StrToSingle(Edx2->Text());
    p2.y = StrToSingle(Edy2->Text());
    // Shown before the line is computed: a line that fails still leaves it.
    const double d = distancia(p1, p2);
    lblDistancia->SetCaption(FloatToStr(d));
    // Stored before recta, which raises for two points with the same x. The chart then has the
    // points and distance, with conRecta still false.
    ultimoCalculo = Calculo{p1, p2, d};
    // Left unset here: recta either fills both or raises, and then the lines that read them are
    // not reached.
    float pendiente, ordenada;
    recta(p1, p2, pendiente, ordenada);
    lblEcuacion->SetCaption(textoEcuacion(pendiente, ordenada));
    // Replaces the record without a line, now that the slope and intercept are known.
    ultimoCalculo = Calculo{p1, p2, d, true, pendiente, ordenada};
}

void TForm1::btnLimpiarClick(TObject*) {
    Edx1->Clear();
    Edy1->Clear();
    Edx2->Clear();
    Edy2->Clear();
    lblDistancia->SetCaption("");
    lblEcuacion->SetCaption("");
    // Emptied along with the labels, so the chart returns to its state without data.
    ultimoCalculo.reset();
    Edx1->SetFocus();
}

void TForm1::btnSalirClick(TObject*) { Close(); }
