#pragma once
// The "Alumnos" window: students typed in one by one, listed in a grid, put in
// alphabetical order or in order of merit.

#include "Unitvectoralumnos.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Forms.h"
#include "forms/Label.h"
#include "forms/StringGrid.h"

class TForm1 : public TForm {
public:
    TLabel* Label1;
    TLabel* Label2;
    TEdit* EdNombre;
    TEdit* EdNota;
    TStringGrid* GrdAlumnos;
    TButton* btnAgregar;
    TButton* btnOrdenAlfabetico;
    TButton* btnOrdenDeMerito;
    TButton* btnSalir;

    void btnAgregarClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void btnSalirClick(TObject* Sender);
    void btnOrdenAlfabeticoClick(TObject* Sender);
    void btnOrdenDeMeritoClick(TObject* Sender);
    void GrdAlumnosPaste(TObject* Sender);

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    static const FormLayout<TForm1> TFORM1;
};

constexpr int capacidadAlumnos = 100;

extern TForm1* Form1;
extern Alumno alumnos[capacidadAlumnos];
extern int n;

void mostrarAlumnos(TStringGrid* grid);
