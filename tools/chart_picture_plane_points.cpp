/*
 * Enters (-1, 2) and (3, 5), which lie 4 and 3 apart along the axes and so 5 apart in a straight
 * line, and saves the chart opened from the distance label.
 */
#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            Form1->Edx1->SetText("-1");
            Form1->Edy1->SetText("2");
            Form1->Edx2->SetText("3");
            Form1->Edy2->SetText("5");
            Form1->btnCalcular->PushButton()->click();
        },
        [] { return static_cast<QWidget*>(Form1->lblDistancia->Label()); });
}
