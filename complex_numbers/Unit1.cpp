/*
 * Handles the window's three buttons around one shared value, ultimoCalculo. Calcular reads the
 * four input edits, runs the four operations and only then writes the result edits and the value;
 * Nuevo empties them all. The chart attached in the layout gets its model from a callback that
 * reads the value when called, so the handlers have no chart code of their own.
 */
#include "Unit1.h"

#include "chart/FormChart.h"
#include "text/Conversions.h"

TForm1* Form1 = nullptr;
// Empty until a Calcular succeeds. It holds the same rounded floats that the result edits show as
// text, so the chart has nothing to compute again.
std::optional<Calculo> ultimoCalculo;

// One row per control, as the window is designed.
// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    .caption = "Numeros Complejos",
    .bounds = {190, 115, 473, 424},
    .controls = {
        {&TForm1::GroupBox1, "GroupBox1", {16, 8, 201, 105}, {.caption = "Primer Complejo", .tabOrder = 0}},
        {&TForm1::GroupBox2, "GroupBox2", {240, 8, 201, 105}, {.caption = "Segundo Complejo", .tabOrder = 1}},
        {&TForm1::Label1, "Label1", {24, 32, 50, 13}, {.parent = &TForm1::GroupBox1, .caption = "Parte Real"}},
        {&TForm1::EdReal1, "EdReal1", {104, 32, 49, 21}, {.parent = &TForm1::GroupBox1, .tabOrder = 0}},
        {&TForm1::Label2, "Label2", {8, 64, 76, 13}, {.parent = &TForm1::GroupBox1, .caption = "Parte Imaginaria"}},
        {&TForm1::EdImag1, "EdImag1", {104, 64, 49, 21}, {.parent = &TForm1::GroupBox1, .tabOrder = 1}},
        {&TForm1::Label3, "Label3", {16, 32, 50, 13}, {.parent = &TForm1::GroupBox2, .caption = "Parte Real"}},
        {&TForm1::Label4, "Label4", {16, 64, 76, 13}, {.parent = &TForm1::GroupBox2, .caption = "Parte Imaginaria"}},
        {&TForm1::EdReal2, "EdReal2", {112, 32, 49, 21}, {.parent = &TForm1::GroupBox2, .tabOrder = 0}},
        {&TForm1::EdImag2, "EdImag2", {112, 64, 49, 21}, {.parent = &TForm1::GroupBox2, .tabOrder = 1}},
        {&TForm1::GroupBox3, "GroupBox3", {24, 128, 417, 169}, {.caption = "Resultados", .tabOrder = 2}},
        {&TForm1::Label5, "Label5", {24, 32, 27, 13}, {.parent = &TForm1::GroupBox3, .caption = "Suma"}},
        {&TForm1::Label6, "Label6", {24, 64, 28, 13}, {.parent = &TForm1::GroupBox3, .caption = "Resta"}},
        {&TForm1::Label7, "Label7", {24, 96, 64, 13}, {.parent = &TForm1::GroupBox3, .caption = "Multiplicación"}},
        {&TForm1::Label8, "Label8", {24, 128, 37, 13}, {.parent = &TForm1::GroupBox3, .caption = "Division"}},
        {&TForm1::EdSuma, "EdSuma", {144, 24, 233, 21}, {.parent = &TForm1::GroupBox3, .tabOrder = 0, .style = {.result = true}}},
        {&TForm1::EdResta, "EdResta", {144, 56, 233, 21}, {.parent = &TForm1::GroupBox3, .tabOrder = 1, .style = {.result = true}}},
        {&TForm1::EdMultiplicacion, "EdMultiplicacion", {144, 88, 233, 21}, {.parent = &TForm1::GroupBox3, .tabOrder = 2, .style = {.result = true}}},
        {&TForm1::EdDivision, "EdDivision", {144, 128, 233, 21}, {.parent = &TForm1::GroupBox3, .tabOrder = 3, .style = {.result = true}}},
        {&TForm1::btnCalcular, "btnCalcular", {80, 320, 75, 25}, {.caption = "&Calcular", .tabOrder = 3, .onClick = &TForm1::btnCalcularClick}},
        {&TForm1::btnNuevo, "btnNuevo", {192, 320, 75, 25}, {.caption = "&Nuevo", .tabOrder = 4, .onClick = &TForm1::btnNuevoClick}},
        {&TForm1::btnSalir, "btnSalir", {296, 320, 75, 25}, {.caption = "&Salir", .tabOrder = 5, .onClick = &TForm1::btnSalirClick}},
    },
    .attach = WithChart([] { return grafica(ultimoCalculo); })};
// clang-format on

void TForm1::btnCalcularClick(TObject*) {
    // The parts have no value until the four reads below. A text that is no number raises there,
    // before an edit or ultimoCalculo has changed.
    Complejo z1, z2;
    z1.real = StrToSingle(EdReal1->Text());
    z1.imag = StrToSingle(EdImag1->Text());
    z2.real = StrToSingle(EdReal2->Text());
    z2.imag = StrToSingle(EdImag2->Text());

    // Every result first, so a failing operation leaves all four edits as they were.
    Complejo suma, resta, producto, cociente;
    sumar(z1, z2, suma);
    restar(z1, z2, resta);
    multiplicar(z1, z2, producto);
    // With 1 + 1i and 0 + 0i the first three results are ready, but this call raises, so not even
    // the valid sum is shown.
    dividir(z1, z2, cociente);

    EdSuma->SetText(aTexto(suma));
    EdResta->SetText(aTexto(resta));
    EdMultiplicacion->SetText(aTexto(producto));
    EdDivision->SetText(aTexto(cociente));
    // Stored last, once nothing more can raise, so the chart and the edits tell of the same
    // calculation. For 1 + 2i and 3 + 4i it holds 4 + 6i, -2-2i, -5 + 10i and 0.44 + 0.08i, the
    // last as the nearest floats.
    ultimoCalculo = Calculo{z1, z2, suma, resta, producto, cociente};
}

void TForm1::btnNuevoClick(TObject*) {
    EdReal1->Clear();
    EdImag1->Clear();
    EdReal2->Clear();
    EdImag2->Clear();
    EdSuma->Clear();
    EdResta->Clear();
    EdMultiplicacion->Clear();
    EdDivision->Clear();
    // Goes with the clearing of the edits: otherwise the chart would still draw numbers that the
    // window no longer shows.
    ultimoCalculo.reset();
    // The next calculation can be typed at once, starting from the first real part, even when
    // Nuevo was chosen by its Alt key.
    EdReal1->SetFocus();
}

void TForm1::btnSalirClick(TObject*) { Close(); }
