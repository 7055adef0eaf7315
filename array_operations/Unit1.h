#pragma once
// The "Operaciones Basicas en un Arreglo" window: numbers typed in through
// prompts, listed in a list box, searched, removed, changed, inserted, sorted.

#include "Unit2.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Forms.h"
#include "forms/Label.h"
#include "forms/ListBox.h"

class TForm1 : public TForm {
public:
    TLabel* Label1;
    TEdit* edN;
    TListBox* LstNum;
    TButton* btnIngresar;
    TButton* btnBuscar;
    TButton* brnOrdenar;
    TButton* btnSalir;
    TButton* btnEliminar;
    TButton* btnModificar;
    TButton* Button3;
    TButton* btnLimpiar;

    void btnIngresarClick(TObject* Sender);
    void btnBuscarClick(TObject* Sender);
    void btnEliminarClick(TObject* Sender);
    void btnModificarClick(TObject* Sender);
    void Button3Click(TObject* Sender);
    void btnSalirClick(TObject* Sender);
    void brnOrdenarClick(TObject* Sender);
    void btnLimpiarClick(TObject* Sender);
    void LstNumPaste(TObject* Sender);

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    static const FormLayout<TForm1> TFORM1;
};

constexpr int capacidadDatos = 100;

extern TForm1* Form1;
extern float datos[capacidadDatos];
extern int n;
