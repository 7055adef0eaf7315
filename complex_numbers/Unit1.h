#pragma once
// The "Numeros Complejos" window: two complex numbers typed part by part, and
// their sum, difference, product and quotient written as text.

#include <optional>

#include "Grafica.h"
#include "Unitcomplejo.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Forms.h"
#include "forms/Label.h"

class TForm1 : public TForm {
public:
    TGroupBox* GroupBox1;
    TGroupBox* GroupBox2;
    TLabel* Label1;
    TEdit* EdReal1;
    TLabel* Label2;
    TEdit* EdImag1;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* EdReal2;
    TEdit* EdImag2;
    TGroupBox* GroupBox3;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TEdit* EdSuma;
    TEdit* EdResta;
    TEdit* EdMultiplicacion;
    TEdit* EdDivision;
    TButton* btnCalcular;
    TButton* btnNuevo;
    TButton* btnSalir;

    void btnCalcularClick(TObject* Sender);
    void btnNuevoClick(TObject* Sender);
    void btnSalirClick(TObject* Sender);

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    static const FormLayout<TForm1> TFORM1;
};

extern TForm1* Form1;
// The last Calcular, until Nuevo.
extern std::optional<Calculo> ultimoCalculo;
