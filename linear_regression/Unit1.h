#pragma once
// The "Regresion Lineal" window: points typed in one by one, listed in a grid,
// and the equation of the least-squares line through them.

#include "Unitpunto.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Forms.h"
#include "forms/Label.h"
#include "forms/StringGrid.h"

class TForm1 : public TForm {
public:
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TEdit* Edx;
    TLabel* Label2;
    TEdit* Edy;
    TStringGrid* GrdPuntos;
    TButton* btnAgregar;
    TButton* btnCalcular;
    TButton* btnLimpiar;
    TButton* btnSalir;
    TLabel* Label3;
    TEdit* EdEcuacion;

    void FormCreate(TObject* Sender);
    void btnAgregarClick(TObject* Sender);
    void btnCalcularClick(TObject* Sender);
    void btnSalirClick(TObject* Sender);
    void btnLimpiarClick(TObject* Sender);
    void GrdPuntosPaste(TObject* Sender);

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    static const FormLayout<TForm1> TFORM1;
};

constexpr int capacidadPuntos = 100;

extern TForm1* Form1;
extern Punto puntos[capacidadPuntos];
extern int n;
extern float m;
extern float b;
// Whether m and b are the line of the points in use: from a Calcular until the
// next add or Limpiar.
extern bool rectaVigente;
