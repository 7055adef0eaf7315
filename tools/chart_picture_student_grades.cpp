#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            const char* students[][2] = {
                {"Lucía", "8.5"}, {"Mateo", "6"}, {"Valentina", "9.5"}, {"Hugo", "4.5"}, {"Sofía", "7"}};
            for (const auto& [nombre, nota] : students) {
                Form1->EdNombre->SetText(nombre);
                Form1->EdNota->SetText(nota);
                Form1->btnAgregar->PushButton()->click();
            }
            Form1->btnOrdenDeMerito->PushButton()->click();
        },
        [] { return static_cast<QWidget*>(Form1->GrdAlumnos->Table()); });
}
