#include <array>

#include "Unit1.h"
#include "Unitcomplejo.h"
#include "testing/RandomUse.h"
#include "text/Conversions.h"

namespace {

using Results = std::array<AnsiString, 4>;

Results shownResults() {
    return {Form1->EdSuma->Text(), Form1->EdResta->Text(), Form1->EdMultiplicacion->Text(),
            Form1->EdDivision->Text()};
}

// What a calculation from the four input edits must show, or the error it must raise.
Results expectedResults() {
    const Complejo z1{StrToSingle(Form1->EdReal1->Text()), StrToSingle(Form1->EdImag1->Text())};
    const Complejo z2{StrToSingle(Form1->EdReal2->Text()), StrToSingle(Form1->EdImag2->Text())};
    Complejo suma, resta, producto, cociente;
    sumar(z1, z2, suma);
    restar(z1, z2, resta);
    multiplicar(z1, z2, producto);
    dividir(z1, z2, cociente);
    return {aTexto(suma), aTexto(resta), aTexto(producto), aTexto(cociente)};
}

Results before;

// After "Calcular": either all four results of these inputs and no box, or the
// error box and the four results as they were. Nothing else changes them.
void checkResults(const RandomAction& action) {
    const Results now = shownResults();
    if (action.clicked == Form1->btnCalcular) {
        try {
            const Results expected = expectedResults();
            ASSERT_TRUE(action.boxes.empty());
            ASSERT_EQ(now, expected);
        } catch (const Exception& error) {
            ASSERT_EQ(action.boxes, std::vector{ErrorBox(error.Message.str())});
            ASSERT_EQ(now, before);
        }
    } else if (action.clicked == Form1->btnNuevo) {
        ASSERT_EQ(now, Results{});
    } else {
        ASSERT_EQ(now, before);
    }
    for (const AnsiString& text : now) AssertShowsNoNonFinite(text);
    before = now;
}

// The window, shown; its edits, and its buttons with Calcular twice as likely.
class ComplejosRandomUse : public RandomUseTest<TForm1, &Form1> {
protected:
    void SetUp() override {
        RandomUseTest::SetUp();
        before = shownResults();
    }

    std::vector<TEdit*> edits() const override {
        return {Form1->EdReal1, Form1->EdImag1, Form1->EdReal2, Form1->EdImag2};
    }
    std::vector<TButton*> buttons() const override {
        return {Form1->btnCalcular, Form1->btnCalcular, Form1->btnNuevo};
    }
};

TEST_F(ComplejosRandomUse, TenThousandActionsShowOnlyTheResultsOfTheTypedNumbers) {
    user.Run(Form1, edits(), buttons(), 10000, checkResults);
}

// Outside the normal run (scripts/soak).
TEST_F(ComplejosRandomUse, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    user.Soak(Soaked(), checkResults);
}

}  // namespace
