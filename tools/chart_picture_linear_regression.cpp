/*
 * Adds ten points one by one, calculates once, and saves the chart opened from the points table's
 * context menu.
 */
#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            // Yearly figures: the axes fit the years, not 0.
            const char* points[][2] = {{"2015", "1550"}, {"2016", "2980.5"}, {"2017", "3700"},
                                       {"2018", "5210"}, {"2019", "6150.5"}, {"2020", "5900"},
                                       {"2021", "8020"}, {"2022", "9400"},   {"2023", "10900.5"},
                                       {"2024", "12350"}};
            for (const auto& [x, y] : points) {
                Form1->Edx->SetText(Typed(x));
                // Where the separator is a comma, 2980.5 is typed as 2980,5; whole numbers such as
                // 1550 pass unchanged.
                Form1->Edy->SetText(Typed(y));
                Form1->btnAgregar->PushButton()->click();
            }
            // Clicked after the loop, so all ten points have been entered by then.
            Form1->btnCalcular->PushButton()->click();
        },
        [] { return static_cast<QWidget*>(Form1->GrdPuntos->Table()); });
}
