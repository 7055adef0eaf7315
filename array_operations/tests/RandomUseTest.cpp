#include <algorithm>

#include "Unit1.h"
#include "testing/RandomUse.h"
#include "text/Conversions.h"

namespace {

// After every action, whatever was typed or answered: the count within the
// array, and the list showing exactly the elements in use.
void checkCountAndList(const RandomAction&) {
    ASSERT_GE(n, 0);
    ASSERT_LE(n, capacidadDatos);
    TStrings* items = Form1->LstNum->Items();
    ASSERT_EQ(items->Count(), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(items->Strings(i), FloatToStr(datos[i])) << "element " << i;
}

// The window, shown over an empty array; its edit and its buttons.
class ArregloRandomUse : public RandomUseTest<TForm1, &Form1> {
protected:
    void SetUp() override {
        std::fill(std::begin(datos), std::end(datos), 0.0f);
        n = 0;
        RandomUseTest::SetUp();
    }

    std::vector<TEdit*> edits() const override { return {Form1->edN}; }
    std::vector<TButton*> buttons() const override {
        return {Form1->btnIngresar,  Form1->btnBuscar, Form1->brnOrdenar, Form1->btnEliminar,
                Form1->btnModificar, Form1->Button3,   Form1->btnLimpiar};
    }
};

TEST_F(ArregloRandomUse, TenThousandActionsKeepTheCountAndTheListInStep) {
    user.Run(Form1, edits(), buttons(), 10000, checkCountAndList);
}

// Outside the normal run (scripts/soak).
TEST_F(ArregloRandomUse, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    user.Soak(Soaked(), checkCountAndList);
}

}  // namespace
