#include <QGroupBox>
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "Unit1.h"
#include "testing/Contrast.h"
#include "testing/FormTesting.h"

namespace {

using Texts = std::array<std::string, 4>;

class ComplejosWindow : public FormTest<TForm1, &Form1> {
protected:
    static std::array<TEdit*, 4> operands() {
        return {Form1->EdReal1, Form1->EdImag1, Form1->EdReal2, Form1->EdImag2};
    }
    static std::array<TEdit*, 4> results() {
        return {Form1->EdSuma, Form1->EdResta, Form1->EdMultiplicacion, Form1->EdDivision};
    }
    static Texts textsOf(const std::array<TEdit*, 4>& edits) {
        Texts out;
        for (std::size_t i = 0; i < edits.size(); ++i) out[i] = edits[i]->Text().str();
        return out;
    }

    static std::vector<ModalBox> calculate(const Texts& typed, std::vector<Reply> replies = {}) {
        for (std::size_t i = 0; i < typed.size(); ++i) TypeInto(operands()[i], typed[i]);
        return WithReplies(std::move(replies), [] { Click(Form1->btnCalcular); });
    }
};

TEST_F(ComplejosWindow, OpensWithItsCaptionsEmptyEditsAndTheCaretInTheFirstRealPart) {
    EXPECT_EQ(Form1->Caption(), "Numeros Complejos");
    EXPECT_EQ(Form1->GroupBox1->Caption(), "Primer Complejo");
    EXPECT_EQ(Form1->GroupBox2->Caption(), "Segundo Complejo");
    EXPECT_EQ(Form1->GroupBox3->Caption(), "Resultados");
    EXPECT_EQ(Form1->EdReal2->Widget()->parentWidget(), Form1->GroupBox2->Widget());
    EXPECT_EQ(Form1->EdDivision->Widget()->parentWidget(), Form1->GroupBox3->Widget());
    EXPECT_EQ(textsOf(operands()), Texts{});
    EXPECT_EQ(textsOf(results()), Texts{});
    EXPECT_EQ(FocusedWidget(), Form1->EdReal1->Widget());
}

TEST_F(ComplejosWindow, CalculateWritesTheFourResultsAndLeavesTheOperandsAsTyped) {
    const struct {
        Texts typed;
        Texts shown;
    } rows[] = {
        {{"1", "2", "3", "4"}, {"4 + 6i", "-2-2i", "-5 + 10i", "0.439999997615814 + 0.0799999982118607i"}},
        {{"10", "5", "1", "2"}, {"11 + 7i", "9 + 3i", "0 + 25i", "4-3i"}},
        // Zero imaginary parts, one of them -0, all written " + 0i".
        {{" 1.50", "-0", "2", "0"}, {"3.5 + 0i", "-0.5 + 0i", "3 + 0i", "0.75 + 0i"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed[0] + " " + row.typed[1] + " " + row.typed[2] + " " + row.typed[3]);
        EXPECT_TRUE(calculate(row.typed).empty()) << "no box for a good calculation";
        EXPECT_EQ(textsOf(results()), row.shown);
        EXPECT_EQ(textsOf(operands()), row.typed);
    }
}

TEST_F(ComplejosWindow, NuevoEmptiesAllEightEditsAndPutsTheCaretInTheFirstRealPart) {
    calculate({"1", "2", "3", "4"});
    Form1->EdDivision->SetFocus();
    // Alt+N, so no click moves the focus and what the handler does shows.
    PressAlt(Form1, Qt::Key_N);
    EXPECT_EQ(textsOf(results()), Texts{});
    EXPECT_EQ(textsOf(operands()), Texts{});
    EXPECT_EQ(FocusedWidget(), Form1->EdReal1->Widget());
}

TEST_F(ComplejosWindow, CalculatingAtStartShowsTheConversionErrorForTheEmptyFirstRealPart) {
    const auto boxes = WithReplies({Reply::Ok()}, [] { Click(Form1->btnCalcular); });
    EXPECT_EQ(boxes, std::vector{ErrorBox("'' no es un valor de punto flotante válido")});
    EXPECT_EQ(textsOf(results()), Texts{});
}

TEST_F(ComplejosWindow, ARefusedCalculationShowsItsErrorAndKeepsThePreviousResults) {
    const Texts previous = {"4 + 6i", "-2-2i", "-5 + 10i", "0.439999997615814 + 0.0799999982118607i"};
    const struct {
        Texts typed;
        const char* error;
    } refused[] = {
        {{"1", "2", "3", "abc"}, "'abc' no es un valor de punto flotante válido"},
        // The edits are read in order: the first bad one is reported.
        {{"x", "2", "3", "1e39"}, "'x' no es un valor de punto flotante válido"},
        {{"1", "2", "3", "-1e39"},
         "Desbordamiento de punto flotante: '-1e39' excede el rango de los números reales de precisión "
         "simple"},
        {{"1", "2", "0", "0"}, "Operación de punto flotante no válida"},
        {{"1", "0", "1e-30", "0"}, "División de punto flotante por cero"},
        // Sum, difference and product fit; the divisor's c² + d² does not.
        {{"1", "0", "2e19", "0"}, "Desbordamiento de punto flotante"},
        // The sum is computed first and fails; nothing at all is written.
        {{"3e38", "0", "3e38", "0"}, "Desbordamiento de punto flotante"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed[0] + " " + c.typed[1] + " " + c.typed[2] + " " + c.typed[3]);
        ASSERT_TRUE(calculate({"1", "2", "3", "4"}).empty());
        ASSERT_EQ(textsOf(results()), previous);
        EXPECT_EQ(calculate(c.typed, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(textsOf(results()), previous);
        EXPECT_EQ(textsOf(operands()), c.typed);
    }
}

TEST_F(ComplejosWindow, FieldsAreNamedByTheirLabelsEnterClicksNothingAndTheAcceleratorsWork) {
    EXPECT_EQ(Form1->EdImag2->Widget()->accessibleName(), "Parte Imaginaria");
    EXPECT_EQ(Form1->EdMultiplicacion->Widget()->accessibleName(), "Multiplicación");

    // Enter calculates nothing: no button is the default.
    for (std::size_t i = 0; i < 4; ++i) TypeInto(operands()[i], "1");
    QTest::keyClick(Form1->EdImag2->Widget(), Qt::Key_Return);
    EXPECT_EQ(textsOf(results()), Texts{});

    PressAlt(Form1, Qt::Key_C);
    EXPECT_EQ(Form1->EdSuma->Text().str(), std::string("2 + 2i"));
    PressAlt(Form1, Qt::Key_S);
    QTRY_VERIFY(!Form1->Window()->isVisible());
}

TEST_F(ComplejosWindow, EveryControlHasItsRoleAndNameAndTabWalksTheLayoutOrder) {
    ExpectReadableByScreenReaders(Form1);
    ExpectTabWalk({
        "EdReal1",
        "EdImag1",
        "EdReal2",
        "EdImag2",
        "EdSuma",
        "EdResta",
        "EdMultiplicacion",
        "EdDivision",
        "btnCalcular",
        "btnNuevo",
        "btnSalir",
    });
}

TEST_F(ComplejosWindow, EveryTextReadsAtFourAndAHalfToOneInTheLightDarkAndHighContrastPalettes) {
    ExpectTextsReadableInEveryPalette([this] {
        ReopenWindow();
        calculate({"1", "2", "3", "4"});
        return Form1;
    });
}

TEST_F(ComplejosWindow, OpensWhollyOnTheScreenAtItsDesignedPlaceWhenItFitsThere) {
    ExpectPlacedOnScreen(Form1, TForm1::TFORM1.bounds);
}

TEST_F(ComplejosWindow, ResultsAtTheFloatRangesEndsShowTheirBeginningAndAreWholeInTheirTooltip) {
    calculate({"3.40282346638529E38", "-1.40129846432482E-45", "0", "1"});
    for (TEdit* result : results()) {
        SCOPED_TRACE(result->Widget()->objectName().toStdString());
        QLineEdit* edit = result->LineEdit();
        EXPECT_EQ(edit->cursorPosition(), 0) << "the sign and first digits are what shows";
        if (edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width()) {
            EXPECT_EQ(ToolTipAt(edit, {5, 5}), result->Text().str());
        }
    }
    EXPECT_EQ(Form1->EdSuma->Text(), "3.40282346638529E38 + 1i");
}

}  // namespace
