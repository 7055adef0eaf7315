#include <string>

#include "Unit1.h"
#include "testing/RandomUse.h"
#include "text/Conversions.h"

namespace {

AnsiString equationBefore;

// After every action: the count within the table, the grid showing exactly the
// points in use plus the empty last row, and an equation that only Calcular
// (when a line exists) or Limpiar changes, never showing INF or NAN.
void checkTableGridAndEquation(const RandomAction& action) {
    ASSERT_GE(n, 0);
    ASSERT_LE(n, capacidadPuntos);
    TStringGrid* grid = Form1->GrdPuntos;
    ASSERT_EQ(grid->RowCount(), n + 2);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(grid->Cells(0, i + 1), IntToStr(i + 1));
        ASSERT_EQ(grid->Cells(1, i + 1), FloatToStr(puntos[i].x));
        ASSERT_EQ(grid->Cells(2, i + 1), FloatToStr(puntos[i].y));
    }
    for (int c = 0; c < 3; ++c) ASSERT_EQ(grid->Cells(c, n + 1), "");

    const AnsiString equation = Form1->EdEcuacion->Text();
    if (action.clicked == Form1->btnCalcular && action.boxes.empty()) {
        ASSERT_EQ(equation.str().rfind("Y = " + FloatToStr(m).str() + " X ", 0), 0u) << equation;
    } else if (action.clicked == Form1->btnLimpiar) {
        ASSERT_EQ(equation, "");
    } else if (action.typedInto != Form1->EdEcuacion) {
        ASSERT_EQ(equation, equationBefore);
    }
    AssertShowsNoNonFinite(equation);
    equationBefore = equation;
}

// The window, shown; its edits, and its buttons with Agregar three times as likely.
class RegresionRandomUse : public RandomUseTest<TForm1, &Form1> {
protected:
    void SetUp() override {
        RandomUseTest::SetUp();
        equationBefore = Form1->EdEcuacion->Text();
    }

    std::vector<TEdit*> edits() const override { return {Form1->Edx, Form1->Edy}; }
    std::vector<TButton*> buttons() const override {
        return {Form1->btnAgregar, Form1->btnAgregar, Form1->btnAgregar, Form1->btnCalcular,
                Form1->btnLimpiar};
    }
};

TEST_F(RegresionRandomUse, TenThousandActionsKeepTheTableTheGridAndTheEquationInStep) {
    user.Run(Form1, edits(), buttons(), 10000, checkTableGridAndEquation);
}

// Outside the normal run (scripts/soak).
TEST_F(RegresionRandomUse, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    user.Soak(Soaked(), checkTableGridAndEquation);
}

}  // namespace
