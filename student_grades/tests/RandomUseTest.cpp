#include <cmath>

#include "Unit1.h"
#include "testing/RandomUse.h"
#include "text/Conversions.h"

namespace {

// After every action: the count within the table, and the grid showing exactly
// the table, one row per student plus the empty last row.
void checkTableAndGrid(const RandomAction&) {
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 100);
    TStringGrid* grid = Form1->GrdAlumnos;
    ASSERT_EQ(grid->RowCount(), n + 2);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(grid->Cells(0, i + 1), IntToStr(i + 1));
        ASSERT_EQ(grid->Cells(1, i + 1), alumnos[i].nombre);
        ASSERT_EQ(grid->Cells(2, i + 1), FloatToStr(alumnos[i].nota));
        ASSERT_TRUE(std::isfinite(alumnos[i].nota));
    }
    for (int c = 0; c < 3; ++c) ASSERT_EQ(grid->Cells(c, n + 1), "");
}

// The window, shown; its edits, and its buttons with Agregar twice as likely.
class AlumnosRandomUse : public RandomUseTest<TForm1, &Form1> {
protected:
    std::vector<TEdit*> edits() const override { return {Form1->EdNombre, Form1->EdNota}; }
    std::vector<TButton*> buttons() const override {
        return {Form1->btnAgregar, Form1->btnAgregar, Form1->btnOrdenAlfabetico, Form1->btnOrdenDeMerito};
    }
};

TEST_F(AlumnosRandomUse, TenThousandActionsKeepTheTableAndTheGridInStep) {
    user.Run(Form1, edits(), buttons(), 10000, checkTableAndGrid);
    EXPECT_GT(n, 0) << "the random user never added a student";
}

// Outside the normal run (scripts/soak).
TEST_F(AlumnosRandomUse, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    user.Soak(Soaked(), checkTableAndGrid);
}

}  // namespace
