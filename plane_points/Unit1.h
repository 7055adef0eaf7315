#pragma once
// The "Puntos del Plano Cartesiano" window: two points typed in, the distance
// between them and the equation of the straight line through them.

#include <optional>

#include "Grafica.h"
#include "Unitpunto.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Forms.h"
#include "forms/Label.h"

class TForm1 : public TForm {
public:
    TGroupBox* GroupBox1;
    TGroupBox* GroupBox2;
    TGroupBox* GroupBox3;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edx1;
    TEdit* Edy1;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* Edx2;
    TEdit* Edy2;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* lblDistancia;
    TLabel* lblEcuacion;
    TButton* btnCalcular;
    TButton* btnLimpiar;
    TButton* btnSalir;

    void btnCalcularClick(TObject* Sender);
    void btnLimpiarClick(TObject* Sender);
    void btnSalirClick(TObject* Sender);

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    static const FormLayout<TForm1> TFORM1;
};

extern TForm1* Form1;
extern std::optional<Calculo> ultimoCalculo;
