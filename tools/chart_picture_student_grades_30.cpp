// A class of 30 as typed in, the first with a 0 and the last Carmen with 6.7:
// every student's row, name and grade, in one chart.
#include "ChartPicture.h"
#include "Unit1.h"

// Exits with 0 when the picture is saved, 2 when the argument count is wrong, and 1 when a box
// opened while filling, no menu or chart was found, or saving failed.
int main(int argc, char** argv) {
    // Form1 goes in by address because the form is created inside the call; both lambdas read
    // Form1 only when they run, after the form has been created and shown.
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            const char* students[][2] = {
                {"Ana", "0"},
                {"José Luis", "8.6"},
                {"María Fernanda de los Ángeles", "9.1"},
                {"Lucía", "8.3"},
                {"Mateo", "6"},
                {"Valentina", "9.9"},
                {"Hugo", "4.3"},
                {"María Fernández", "6.8"},
                {"Santiago", "7.2"},
                {"Camila", "5.5"},
                {"Sebastián", "3.9"},
                {"Isabella", "7.7"},
                {"Matías", "8.1"},
                {"Sofía", "9.4"},
                {"Nicolás", "5.1"},
                {"Martina", "6.4"},
                {"Alejandro Gutiérrez Villalobos", "7"},
                {"Daniela", "8.8"},
                {"Diego", "4.9"},
                {"Paula", "7.9"},
                {"Joaquín", "6.2"},
                {"Gabriela", "9.6"},
                {"Tomás", "5.8"},
                {"Emilia", "8"},
                {"Benjamín", "3.5"},
                {"Renata", "7.4"},
                {"Lucas", "6.6"},
                {"Ximena", "8.9"},
                {"Andrés", "5.2"},
                {"Carmen", "6.7"},
            };
            for (const auto& [nombre, nota] : students) {
                Form1->EdNombre->SetText(nombre);
                // With a comma as separator, 8.6 is typed as 8,6, while 0 has no point and stays
                // as it is.
                Form1->EdNota->SetText(Typed(nota));
                // If a click opens a message box, the timer closes it and the loop goes on to the
                // next student, but no picture is saved.
                Form1->btnAgregar->PushButton()->click();
            }
        },
        [] { return static_cast<QWidget*>(Form1->GrdAlumnos->Table()); });
}
