#include <QWidget>

#include "Unit1.h"
#include "Unitpunto.h"
#include "testing/RandomUse.h"
#include "text/Conversions.h"

namespace {

struct Labels {
    AnsiString distancia, ecuacion;
    friend bool operator==(const Labels&, const Labels&) = default;
};
Labels shown() { return {Form1->lblDistancia->Caption(), Form1->lblEcuacion->Caption()}; }

Labels before;

// After "Calcular": the distance of the typed points, then the line through
// them or the error box with the previous equation; after a rejected input both
// labels as they were. The labels never grow and never show INF or NAN.
void checkLabels(const RandomAction& action) {
    const Labels now = shown();
    if (action.clicked == Form1->btnCalcular) {
        Punto p1, p2;
        try {
            p1 = {StrToSingle(Form1->Edx1->Text()), StrToSingle(Form1->Edy1->Text())};
            p2 = {StrToSingle(Form1->Edx2->Text()), StrToSingle(Form1->Edy2->Text())};
        } catch (const Exception& error) {
            ASSERT_EQ(action.boxes, std::vector{ErrorBox(error.Message.str())});
            ASSERT_EQ(now, before);
            before = now;
            return;
        }
        ASSERT_EQ(now.distancia, FloatToStr(distancia(p1, p2)));
        try {
            float pendiente, ordenada;
            recta(p1, p2, pendiente, ordenada);
            ASSERT_TRUE(action.boxes.empty());
            ASSERT_EQ(now.ecuacion, "Y = " + FloatToStr(pendiente) + "x +" + FloatToStr(ordenada));
        } catch (const Exception& error) {
            ASSERT_EQ(action.boxes, std::vector{ErrorBox(error.Message.str())});
            ASSERT_EQ(now.ecuacion, before.ecuacion);
        }
    } else if (action.clicked == Form1->btnLimpiar) {
        ASSERT_EQ(now, Labels{});
    } else {
        ASSERT_EQ(now, before);
    }
    for (TLabel* label : {Form1->lblDistancia, Form1->lblEcuacion}) {
        ASSERT_EQ(label->Widget()->size(), QSize(105, 25));
        AssertShowsNoNonFinite(label->Caption());
    }
    before = now;
}

// The window, shown; its edits, and its buttons with Calcular twice as likely.
class PuntosRandomUse : public RandomUseTest<TForm1, &Form1> {
protected:
    void SetUp() override {
        RandomUseTest::SetUp();
        before = shown();
    }

    std::vector<TEdit*> edits() const override {
        return {Form1->Edx1, Form1->Edy1, Form1->Edx2, Form1->Edy2};
    }
    std::vector<TButton*> buttons() const override {
        return {Form1->btnCalcular, Form1->btnCalcular, Form1->btnLimpiar};
    }
};

TEST_F(PuntosRandomUse, TenThousandActionsShowOnlyTheDistanceAndLineOfTheTypedPoints) {
    user.Run(Form1, edits(), buttons(), 10000, checkLabels);
}

// Outside the normal run (scripts/soak).
TEST_F(PuntosRandomUse, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    user.Soak(Soaked(), checkLabels);
}

}  // namespace
