/*
 * Drives the complex-number window through its own widgets and compares what the user would read:
 * result texts, error boxes, focus and tooltips. The first tests type fixed operands and check
 * fixed texts, with the results ordered as sum, difference, product and quotient. The traits at
 * the end hand the same window to the shared conformance suite, random actions included. There the
 * expected texts are worked out afresh from the operand edits, and the results seen after one
 * action are kept to judge the next.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unitcomplejo.h"
#include "WindowSupport.h"
#include "testing/CutResults.h"
#include "testing/FormTesting.h"
#include "testing/WindowConformance.h"
#include "text/Conversions.h"

namespace {

// Reads Form1 at each call, so the pointers belong to the form that is open now. The order must
// match the "shown" texts of the tests.
std::array<TEdit*, 4> results() {
    return {Form1->EdSuma, Form1->EdResta, Form1->EdMultiplicacion, Form1->EdDivision};
}
Texts textsOf(const std::array<TEdit*, 4>& edits) {
    Texts out;
    for (std::size_t i = 0; i < edits.size(); ++i) out[i] = edits[i]->Text().str();
    return out;
}

using ComplejosWindow = FreshWindow;

TEST_F(ComplejosWindow, OpensWithItsCaptionsEmptyEditsAndTheCaretInTheFirstRealPart) {
    EXPECT_EQ(Form1->Caption(), "Numeros Complejos");
    EXPECT_EQ(Form1->GroupBox1->Caption(), "Primer Complejo");
    EXPECT_EQ(Form1->GroupBox2->Caption(), "Segundo Complejo");
    EXPECT_EQ(Form1->GroupBox3->Caption(), "Resultados");
    EXPECT_EQ(Form1->EdReal2->Widget()->parentWidget(), Form1->GroupBox2->Widget());
    EXPECT_EQ(Form1->EdDivision->Widget()->parentWidget(), Form1->GroupBox3->Widget());
    // A default Texts stands for four empty strings, here and in the checks further down.
    EXPECT_EQ(textsOf(operands()), Texts{});
    EXPECT_EQ(textsOf(results()), Texts{});
    EXPECT_EQ(FocusedWidget(), Form1->EdReal1->Widget());
}

TEST_F(ComplejosWindow, CalculateWritesTheFourResultsAndLeavesTheOperandsAsTyped) {
    // Operands are typed as real, imaginary, real, imaginary. For 1 + 2i over 3 + 4i the divisor
    // is 9 + 16 = 25, so the quotient is 11/25 and 2/25. The long digits are those of the nearest
    // floats to 0.44 and 0.08. A negative imaginary part is joined by its own sign without blanks,
    // as in "4-3i".
    const struct {
        Texts typed;
        Texts shown;
    } rows[] = {
        {{"1", "2", "3", "4"}, {"4 + 6i", "-2-2i", "-5 + 10i", "0.439999997615814 + 0.0799999982118607i"}},
        {{"10", "5", "1", "2"}, {"11 + 7i", "9 + 3i", "0 + 25i", "4-3i"}},
        // c² + d² = 2^-126, the smallest normal float: still divided by.
        {{"1.0842021724855E-19", "1.0842021724855E-19", "1.0842021724855E-19", "0"},
         {"2.16840434497101E-19 + 1.0842021724855E-19i", "0 + 1.0842021724855E-19i",
          "1.17549435082229E-38 + 1.17549435082229E-38i", "1 + 1i"}},
        // Zero imaginary parts, one of them -0, all written " + 0i".
        {{" 1.50", "-0", "2", "0"}, {"3.5 + 0i", "-0.5 + 0i", "3 + 0i", "0.75 + 0i"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed[0] + " " + row.typed[1] + " " + row.typed[2] + " " + row.typed[3]);
        EXPECT_TRUE(calculate(row.typed).empty()) << "no box for a good calculation";
        EXPECT_EQ(textsOf(results()), row.shown);
        // Compared as typed, not as converted: " 1.50" must keep its blank and its last zero.
        EXPECT_EQ(textsOf(operands()), row.typed);
    }
}

TEST_F(ComplejosWindow, NuevoEmptiesAllEightEditsAndPutsTheCaretInTheFirstRealPart) {
    // Fills the edits first, since a new window has them empty already and the checks below would
    // hold with no handler at all.
    calculate({"1", "2", "3", "4"});
    Form1->EdDivision->SetFocus();
    // Alt+N, so no click moves the focus and what the handler does shows.
    PressAlt(Form1, Qt::Key_N);
    EXPECT_EQ(textsOf(results()), Texts{});
    EXPECT_EQ(textsOf(operands()), Texts{});
    EXPECT_EQ(FocusedWidget(), Form1->EdReal1->Widget());
}

TEST_F(ComplejosWindow, CalculatingAtStartShowsTheConversionErrorForTheEmptyFirstRealPart) {
    // All four operands are empty, yet one box is expected: the conversion stops at the first of
    // them.
    const auto boxes = WithReplies({Reply::Ok()}, [] { Click(Form1->btnCalcular); });
    EXPECT_EQ(boxes, std::vector{ErrorBox("'' no es un valor de punto flotante válido")});
    EXPECT_EQ(textsOf(results()), Texts{});
}

TEST_F(ComplejosWindow, ARefusedCalculationShowsItsErrorAndKeepsThePreviousResults) {
    const Texts previous = {"4 + 6i", "-2-2i", "-5 + 10i", "0.439999997615814 + 0.0799999982118607i"};
    // Each row fails at a different step. Over 0 + 0i both numerators are 0, and 0/0 is invalid.
    // With 1e-30 the square, 1e-60, rounds to zero under a nonzero numerator, hence the division
    // by zero. 2e19 squared is 4e38, above the largest float of about 3.4e38. In the subnormal row
    // c² is about 7.03e-46, just over half the smallest float, and rounds up to it.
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
        // c² + d² is stored as a subnormal float, which kept no correct digit.
        {{"2.389829221218032E-19", "2.554891671533464E-27", "-2.650734831344713E-23",
          "9.783686511712439E-39"},
         "Desbordamiento inferior de punto flotante"},
        // Sum, difference and product fit; the divisor's c² + d² does not.
        {{"1", "0", "2e19", "0"}, "Desbordamiento de punto flotante"},
        // The sum is computed first and fails; nothing at all is written.
        {{"3e38", "0", "3e38", "0"}, "Desbordamiento de punto flotante"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed[0] + " " + c.typed[1] + " " + c.typed[2] + " " + c.typed[3]);
        // Every row starts from the same good results, so a text left by the row before cannot
        // pass for a kept one.
        ASSERT_TRUE(calculate({"1", "2", "3", "4"}).empty());
        ASSERT_EQ(textsOf(results()), previous);
        // Comparing the whole vector demands exactly one box, with exactly this message.
        EXPECT_EQ(calculate(c.typed, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(textsOf(results()), previous);
        EXPECT_EQ(textsOf(operands()), c.typed);
    }
}

TEST_F(ComplejosWindow, ResultsAtTheFloatRangesEndsShowTheirBeginningAndAreWholeInTheirTooltip) {
    // Nearly the largest float and the smallest subnormal one, divided by i: (a + bi)/i is b - ai,
    // so both parts need many digits and an exponent.
    calculate({"3.40282346638529E38", "-1.40129846432482E-45", "0", "1"});
    for (TEdit* result : results()) {
        SCOPED_TRACE(result->Widget()->objectName().toStdString());
        QLineEdit* edit = result->LineEdit();
        EXPECT_EQ(edit->cursorPosition(), 0) << "the sign and first digits are what shows";
        // Whether a text fits depends on the font in use, so the tooltip is demanded just where
        // the text is wider than the edit.
        if (edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width()) {
            EXPECT_EQ(ToolTipAt(edit, {5, 5}), result->Text().str());
        }
    }
    // The imaginary part, 1 minus about 1.4E-45, rounds to exactly 1 as a float.
    EXPECT_EQ(Form1->EdSuma->Text(), "3.40282346638529E38 + 1i");
}

using Results = std::array<AnsiString, 4>;

Results shownResults() {
    return {Form1->EdSuma->Text(), Form1->EdResta->Text(), Form1->EdMultiplicacion->Text(),
            Form1->EdDivision->Text()};
}

// What a calculation from the four input edits must show, or the error it must raise.
Results expectedResults() {
    // Braces evaluate from left to right, so of several bad operands the first one raises, as the
    // window must report it.
    const Complejo z1{StrToSingle(Form1->EdReal1->Text()), StrToSingle(Form1->EdImag1->Text())};
    const Complejo z2{StrToSingle(Form1->EdReal2->Text()), StrToSingle(Form1->EdImag2->Text())};
    Complejo suma, resta, producto, cociente;
    // All four are computed before any text is returned, so an error in one gives no partial
    // answer.
    sumar(z1, z2, suma);
    restar(z1, z2, resta);
    multiplicar(z1, z2, producto);
    dividir(z1, z2, cociente);
    return {aTexto(suma), aTexto(resta), aTexto(producto), aTexto(cociente)};
}

// The results as the last random action left them. Opened sets it first, and
// CheckAfterRandomAction renews it.
Results before;

TEST_F(ComplejosWindow, AResultWiderThanItsFieldIsMarkedCutAndStaysWhole) {
    calculate({"3.40282346638529E38", "-1.40129846432482E-45", "0", "1"});
    ExpectCutMarkedAndWhole(Form1->EdDivision);
}

}  // namespace

// What every window must do (testing/WindowConformance.h), described for this one;
// outside the anonymous namespace, as CTest puts its name in the tests' names.
struct ComplejosWindowTraits {
    using Form = TForm1;
    // The address of the global, which is a constant; the form it points to changes at run time.
    static constexpr TForm1** global = &Form1;
    static void Reset() { startAfresh(); }
    static void Opened() { before = shownResults(); }

    static inline const std::vector<std::string> tabOrder = {
        "EdReal1",          "EdImag1",    "EdReal2",     "EdImag2",  "EdSuma",   "EdResta",
        "EdMultiplicacion", "EdDivision", "btnCalcular", "btnNuevo", "btnSalir",
    };
    static inline const std::vector<FieldText<TForm1>> fieldNames = {
        {&TForm1::EdImag2, "Parte Imaginaria"}, {&TForm1::EdMultiplicacion, "Multiplicación"}};

    static inline const std::vector<FieldText<TForm1>> entry = {
        {&TForm1::EdReal1, "1"}, {&TForm1::EdImag1, "1"}, {&TForm1::EdReal2, "1"}, {&TForm1::EdImag2, "1"}};
    // Holds just on a window that has not calculated yet, where the results are still empty.
    static void ExpectNothingDone() { EXPECT_EQ(textsOf(results()), Texts{}); }
    static std::vector<AltPress> Accelerators() {
        // The expected sum follows from the texts in entry: (1 + 1i) + (1 + 1i).
        return {{.key = Qt::Key_C,
                 .expect = [] { EXPECT_EQ(Form1->EdSuma->Text().str(), std::string("2 + 2i")); }}};
    }
    static constexpr TButton* TForm1::*closeButton = &TForm1::btnSalir;

    static void ShowResults() { calculate({"1", "2", "3", "4"}); }

    // Its edits, and its buttons with Calcular twice as likely.
    static inline const std::vector<TEdit* TForm1::*> randomEdits = {&TForm1::EdReal1, &TForm1::EdImag1,
                                                                     &TForm1::EdReal2, &TForm1::EdImag2};
    static inline const std::vector<TButton* TForm1::*> randomButtons = {
        &TForm1::btnCalcular, &TForm1::btnCalcular, &TForm1::btnNuevo};

    // After "Calcular": either all four results of these inputs and no box, or
    // the error box and the four results as they were. Nothing else changes them.
    static void CheckAfterRandomAction(const RandomAction& action) {
        const Results now = shownResults();
        if (action.clicked == Form1->btnCalcular) {
            // The operands can be read after the click because calculating leaves them as typed.
            // An exception from expectedResults means that the window had to refuse them too, with
            // the same message.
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
            // Typing into an operand, for one, must not touch the results until Calcular is
            // pressed.
            ASSERT_EQ(now, before);
        }
        for (const AnsiString& text : now) AssertShowsNoNonFinite(text);
        // Has to come last: the comparisons above need the results from before this action.
        before = now;
    }
};
INSTANTIATE_WINDOW_CONFORMANCE(ComplejosWindow, ComplejosWindowTraits);
