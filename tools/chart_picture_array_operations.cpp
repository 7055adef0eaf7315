/*
 * Enters six numbers through the prompts one click opens, then saves the chart reached from the
 * list's context menu.
 */
#include "ChartPicture.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    return SaveChartPicture(
        argc, argv, &Form1,
        [] {
            Form1->edN->SetText("6");
            // The click runs inside AnswerPrompts because its timer must already be ticking when
            // the first prompt opens.
            AnswerPrompts({"4", "-2", "7.5", "1", "3", "-0.5"},
                          [] { Form1->btnIngresar->PushButton()->click(); });
        },
        [] { return static_cast<QWidget*>(Form1->LstNum->List()); });
}
