#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            const char* points[][2] = {{"1", "2.1"}, {"2", "3.9"},  {"3", "6.2"},
                                       {"4", "7.8"}, {"5", "10.1"}, {"6", "11.9"}};
            for (const auto& [x, y] : points) {
                Form1->Edx->SetText(x);
                Form1->Edy->SetText(y);
                Form1->btnAgregar->PushButton()->click();
            }
            Form1->btnCalcular->PushButton()->click();
        },
        [] { return static_cast<QWidget*>(Form1->GrdPuntos->Table()); });
}
