#include "Unit1.h"

#include "Conversions.h"

TForm1* Form1 = nullptr;

// One row per control, as the window is designed.
// clang-format off
const FormLayout<TForm1> TForm1::TFORM1 = {
    "Numeros Complejos",
    {190, 115, 473, 424},
    nullptr,
    {
        {&TForm1::GroupBox1, "GroupBox1", nullptr, "Primer Complejo", {16, 8, 201, 105}, 0},
        {&TForm1::GroupBox2, "GroupBox2", nullptr, "Segundo Complejo", {240, 8, 201, 105}, 1},
        {&TForm1::Label1, "Label1", &TForm1::GroupBox1, "Parte Real", {24, 32, 50, 13}},
        {&TForm1::EdReal1, "EdReal1", &TForm1::GroupBox1, "", {104, 32, 49, 21}, 0},
        {&TForm1::Label2, "Label2", &TForm1::GroupBox1, "Parte Imaginaria", {8, 64, 76, 13}},
        {&TForm1::EdImag1, "EdImag1", &TForm1::GroupBox1, "", {104, 64, 49, 21}, 1},
        {&TForm1::Label3, "Label3", &TForm1::GroupBox2, "Parte Real", {16, 32, 50, 13}},
        {&TForm1::Label4, "Label4", &TForm1::GroupBox2, "Parte Imaginaria", {16, 64, 76, 13}},
        {&TForm1::EdReal2, "EdReal2", &TForm1::GroupBox2, "", {112, 32, 49, 21}, 0},
        {&TForm1::EdImag2, "EdImag2", &TForm1::GroupBox2, "", {112, 64, 49, 21}, 1},
        {&TForm1::GroupBox3, "GroupBox3", nullptr, "Resultados", {24, 128, 417, 169}, 2},
        {&TForm1::Label5, "Label5", &TForm1::GroupBox3, "Suma", {24, 32, 27, 13}},
        {&TForm1::Label6, "Label6", &TForm1::GroupBox3, "Resta", {24, 64, 28, 13}},
        {&TForm1::Label7, "Label7", &TForm1::GroupBox3, "Multiplicación", {24, 96, 64, 13}},
        {&TForm1::Label8, "Label8", &TForm1::GroupBox3, "Division", {24, 128, 37, 13}},
        {&TForm1::EdSuma, "EdSuma", &TForm1::GroupBox3, "", {144, 24, 233, 21}, 0},
        {&TForm1::EdResta, "EdResta", &TForm1::GroupBox3, "", {144, 56, 233, 21}, 1},
        {&TForm1::EdMultiplicacion, "EdMultiplicacion", &TForm1::GroupBox3, "", {144, 88, 233, 21}, 2},
        {&TForm1::EdDivision, "EdDivision", &TForm1::GroupBox3, "", {144, 128, 233, 21}, 3},
        {&TForm1::btnCalcular, "btnCalcular", nullptr, "&Calcular", {80, 320, 75, 25}, 3,
         &TForm1::btnCalcularClick},
        {&TForm1::btnNuevo, "btnNuevo", nullptr, "&Nuevo", {192, 320, 75, 25}, 4, &TForm1::btnNuevoClick},
        {&TForm1::btnSalir, "btnSalir", nullptr, "&Salir", {296, 320, 75, 25}, 5, &TForm1::btnSalirClick},
    }};
// clang-format on

void TForm1::btnCalcularClick(TObject*) {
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
    dividir(z1, z2, cociente);

    EdSuma->SetText(aTexto(suma));
    EdResta->SetText(aTexto(resta));
    EdMultiplicacion->SetText(aTexto(producto));
    EdDivision->SetText(aTexto(cociente));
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
    EdReal1->SetFocus();
}

void TForm1::btnSalirClick(TObject*) { Close(); }
