/*
 * Enters six students, clicks the order button once after the last, and saves the chart opened
 * from the table's context menu.
 */
#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            const char* students[][2] = {{"Lucía", "8.3"},           {"Mateo", "6"},
                                         {"Valentina", "9.9"},       {"Hugo", "4.3"},
                                         {"María Fernández", "6.8"}, {"María Fernanda", "7.5"}};
            for (const auto& [nombre, nota] : students) {
                // The name is set as it stands; Typed is for numbers and would replace the first
                // point in a name.
                Form1->EdNombre->SetText(nombre);
                Form1->EdNota->SetText(Typed(nota));
                Form1->btnAgregar->PushButton()->click();
            }
            Form1->btnOrdenDeMerito->PushButton()->click();
        },
        [] { return static_cast<QWidget*>(Form1->GrdAlumnos->Table()); });
}
