/*
 * Enters 2 + 1i and 1 - 1.5i, calculates, and saves the chart opened from the sum field's context
 * menu.
 */
#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            Form1->EdReal1->SetText("2");
            Form1->EdImag1->SetText("1");
            Form1->EdReal2->SetText("1");
            // The only part with a decimal point, so the only one that needs the locale's
            // separator.
            Form1->EdImag2->SetText(Typed("-1.5"));
            Form1->btnCalcular->PushButton()->click();
        },
        [] { return static_cast<QWidget*>(Form1->EdSuma->LineEdit()); });
}
