/*
 * Drives the window behind Form1 as a user would, typing points and pressing buttons, then
 * compares the two result labels, the four fields, the error boxes, the clipboard and what a
 * screen reader gets. Most cases go through calculate, which takes an Entry and gives back the
 * boxes that appeared, so an empty list means success. The cases up to the traits each begin with
 * a fresh window. PuntosWindowTraits then describes the same window to the shared conformance
 * tests; its random-action check compares each state with the snapshot in before, which must be
 * taken on opening and renewed after each action.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPalette>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unitpunto.h"
#include "WindowSupport.h"
#include "forms/access/Announcements.h"
#include "testing/CutResults.h"
#include "testing/FormTesting.h"
#include "testing/WindowConformance.h"
#include "text/Conversions.h"

namespace {

// Same order as the members of an Entry (x1, y1, x2, y2), so a test can compare the result
// directly with what it typed.
std::vector<std::string> edits() {
    return {Form1->Edx1->Text().str(), Form1->Edy1->Text().str(), Form1->Edx2->Text().str(),
            Form1->Edy2->Text().str()};
}

void expectResults(const std::string& distancia, const std::string& ecuacion) {
    EXPECT_EQ(Form1->lblDistancia->Caption(), distancia);
    EXPECT_EQ(Form1->lblEcuacion->Caption(), ecuacion);
}

// The streamed object name tells which of the two labels has the wrong size when this fails inside
// a loop.
void expectDesignedSize(TLabel* label) {
    EXPECT_EQ(label->Widget()->size(), QSize(105, 25)) << label->Widget()->objectName().toStdString();
}

using PuntosWindow = FreshWindow;

TEST_F(PuntosWindow, OpensWithEmptyFieldsAndResultsAndTheCaretInTheFirstX) {
    EXPECT_EQ(Form1->Caption(), "Puntos del Plano Cartesiano");
    EXPECT_EQ(Form1->GroupBox1->Caption(), "Primer Punto");
    EXPECT_EQ(Form1->GroupBox2->Caption(), "Segundo Punto");
    EXPECT_EQ(Form1->GroupBox3->Caption(), "Resultados");
    EXPECT_EQ(Form1->Label1->Caption(), "x  ");
    EXPECT_EQ(Form1->Label6->Caption(), "Ecuación");
    EXPECT_EQ(edits(), (std::vector<std::string>{"", "", "", ""}));
    expectResults("", "");
    // The caret test needs the widget itself, as all four fields are empty and look alike by their
    // text.
    EXPECT_EQ(FocusedWidget(), Form1->Edx1->Widget());
    for (TLabel* result : {Form1->lblDistancia, Form1->lblEcuacion}) {
        expectDesignedSize(result);
        QWidget* widget = result->Widget();
        // Without autoFillBackground a child widget does not paint its own Window colour, so the
        // palette checks below would pass while the label still looked like the form behind it.
        EXPECT_TRUE(widget->autoFillBackground());
        EXPECT_EQ(widget->palette().color(QPalette::Window),
                  widget->palette().color(QPalette::HighlightedText));
        EXPECT_NE(widget->palette().color(QPalette::Window),
                  Form1->Window()->palette().color(QPalette::Window))
            << "the results stand out from the window";
    }
}

TEST_F(PuntosWindow, CalcularShowsTheDistanceAndTheEquationAndLeavesTheFields) {
    // Worked row: (1,1) and (3,5) differ by 2 and 4, so the distance is the root of 20, the slope
    // 4/2 = 2 and the intercept 1 - 2*1 = -1; the "+" is fixed text, hence "+-1". Slopes are
    // floats: 4/3 reads 1.33333337306976, and three times that is slightly over 4, which leaves
    // -1.19E-7 as the intercept of (3,4) and (0,0). The row with " 0 " and "1e0" shows that
    // blanks, exponents and a leading plus are accepted.
    const struct {
        Entry entry;
        const char* distancia;
        const char* ecuacion;
    } rows[] = {
        {{"0", "1", "1", "3"}, "2.23606797749979", "Y = 2x +1"},
        {{"1", "1", "3", "5"}, "4.47213595499958", "Y = 2x +-1"},
        {{"0", "0", "3", "4"}, "5", "Y = 1.33333337306976x +0"},
        {{"2", "3", "5", "3"}, "3", "Y = 0x +3"},
        {{"-1", "2", "3", "-6"}, "8.94427190999916", "Y = -2x +0"},
        {{"3", "4", "0", "0"}, "5", "Y = 1.33333337306976x +-1.19209289550781E-7"},
        {{" 0 ", "0.0", "1e0", "+1"}, "1.4142135623731", "Y = 1x +0"},
        {{"5", "3", "2", "3"}, "3", "Y = 0x +3"},  // 0 / -3 is a negative zero: shown as 0
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ecuacion);
        EXPECT_TRUE(calculate(row.entry).empty()) << "no box for two good points";
        expectResults(row.distancia, row.ecuacion);
        const Entry& e = row.entry;
        // The fields must keep the text as typed, not a normalised number: " 0 " keeps its blanks
        // and "+1" its sign.
        EXPECT_EQ(edits(), (std::vector<std::string>{e.x1, e.y1, e.x2, e.y2}));
        // Checked after every row, because a label that adapts to its text would change size only
        // for some of the results.
        expectDesignedSize(Form1->lblDistancia);
        expectDesignedSize(Form1->lblEcuacion);
    }
}

TEST_F(PuntosWindow, CalcularAtStartReportsTheEmptyFirstFieldAndShowsNoResult) {
    // The single Ok answers the one box expected. The empty x1 is reported although the other
    // three fields are empty too, since reading stops at the first bad one.
    EXPECT_EQ(WithReplies({Reply::Ok()}, [] { Click(Form1->btnCalcular); }),
              std::vector{ErrorBox("'' no es un valor de punto flotante válido")});
    expectResults("", "");
}

TEST_F(PuntosWindow, ANumberThatCannotBeReadKeepsThePreviousResults) {
    // Puts known results in the labels first; with empty labels, keeping the old results and
    // clearing them would look the same.
    calculate({"0", "1", "1", "3"});
    // Builds the message for a number that is well formed but too large for a float, whose limit
    // is about 3.4028E38: 3.5e38 is just past it. The text is quoted as typed.
    const auto overflow = [](const std::string& text) {
        return "Desbordamiento de punto flotante: '" + text +
               "' excede el rango de los números reales de precisión simple";
    };
    const struct {
        Entry entry;
        std::string error;
    } rejected[] = {
        {{"0", "1", "1", "abc"}, "'abc' no es un valor de punto flotante válido"},
        {{"0", "1", "", "3"}, "'' no es un valor de punto flotante válido"},
        {{"0", "1,5", "1", "3"},
         "'1,5' no es un valor de punto flotante válido; se espera el punto decimal: 1.5"},
        // Read in order: the first bad field is the one reported.
        {{"x1", "1", "1", "y2"}, "'x1' no es un valor de punto flotante válido"},
        // Beyond the float range, in each field.
        {{"-4e38", "1", "1", "3"}, overflow("-4e38")},
        {{"0", "3.5e38", "1", "3"}, overflow("3.5e38")},
        {{"0", "1", "1e39", "3"}, overflow("1e39")},
        {{"0", "1", "1", "1e300"}, overflow("1e300")},
    };
    for (const auto& c : rejected) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(calculate(c.entry, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        // Still the results of the first calculation: the distance too must stay, although in rows
        // such as the one with "abc" the first point was readable.
        expectResults("2.23606797749979", "Y = 2x +1");
        const Entry& e = c.entry;
        EXPECT_EQ(edits(), (std::vector<std::string>{e.x1, e.y1, e.x2, e.y2}));
    }
}

TEST_F(PuntosWindow, TwoPointsWithTheSameXShowTheDistanceThenTheErrorAndKeepTheEquation) {
    // Gives the equation label a value that the failing lines below must leave alone.
    calculate({"0", "1", "1", "3"});
    // With equal x the slope divides by zero, and the numerator decides the error: (2,1) and (2,5)
    // give 4/0, a division by zero, while a point paired with itself gives 0/0, an invalid
    // operation. The distances 4, 2.5 and 0 remain well defined.
    const struct {
        Entry entry;
        const char* distancia;
        const char* error;
    } vertical[] = {
        {{"2", "1", "2", "5"}, "4", "División de punto flotante por cero"},
        {{"-3", "0.5", "-3", "-2"}, "2.5", "División de punto flotante por cero"},
        {{"3", "3", "3", "3"}, "0", "Operación de punto flotante no válida"},
    };
    for (const auto& c : vertical) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(calculate(c.entry, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        // The two labels now belong to different inputs: the distance is that of the new points,
        // the equation that of the calculation before the loop.
        expectResults(c.distancia, "Y = 2x +1");
        // Shown, so heard, before the box says why the line failed.
        EXPECT_EQ(LastAnnouncement(Form1->Window()).toStdString(), std::string("Distancia: ") + c.distancia);
    }
    // The window goes on as usual.
    EXPECT_TRUE(calculate({"1", "1", "3", "5"}).empty());
    // A good pair after the errors must replace both labels, so nothing of the failed lines may
    // linger.
    expectResults("4.47213595499958", "Y = 2x +-1");
}

TEST_F(PuntosWindow, ALineBeyondTheFloatRangeShowsTheDistanceAndTheErrorNeverInfinity) {
    // 2^126 over 2^-3: the slope 2^129 has no float.
    EXPECT_EQ(calculate({"0", "0", "0.125", "85070591730234615865843651857942052864"}, {Reply::Ok()}),
              std::vector{ErrorBox("Desbordamiento de punto flotante")});
    // The distance is 2^126, as the 0.125 in x is far too small to change it. The equation is
    // empty because this window has had no earlier line to keep.
    expectResults("8.50705917302346E37", "");
}

TEST_F(PuntosWindow, LimpiarEmptiesFieldsAndResultsAndPutsTheCaretInTheFirstX) {
    // Fills fields and labels first, so that finding them empty after the click proves something.
    calculate({"0", "0", "3", "4"});
    Click(Form1->btnLimpiar);
    EXPECT_EQ(edits(), (std::vector<std::string>{"", "", "", ""}));
    expectResults("", "");
    EXPECT_EQ(FocusedWidget(), Form1->Edx1->Widget());
}

TEST_F(PuntosWindow, AnEquationWiderThanItsLabelIsKeptWholeWithoutGrowingTheLabel) {
    calculate({"0", "0", "3", "4"});
    QLabel* label = Form1->lblEcuacion->Label();
    // An ASSERT, since with a text that fits, the size and position checks below would prove
    // nothing.
    ASSERT_GT(label->fontMetrics().horizontalAdvance(label->text()), 105) << "the text must not fit";
    expectDesignedSize(Form1->lblEcuacion);
    // The position is checked as well as the size: a label could keep its 105 by 25 pixels and
    // still move to make room.
    EXPECT_EQ(label->pos(), QPoint(112, 64));
    EXPECT_EQ(Form1->lblEcuacion->Caption(), "Y = 1.33333337306976x +0");
}

// What a screen reader meets: each result is read as the value it shows, by
// name and by text, and the caption beside it describes it. (That each change
// is announced needs a live accessibility bridge: the screen-reader test on the
// real bus checks it.)
TEST_F(PuntosWindow, AScreenReaderReadsEachResultAsItsValueDescribedByItsCaption) {
    calculate({"0", "1", "1", "3"});

    // Pairs each result with the caption that must describe it, so that swapped descriptions fail
    // as well as absent ones.
    const struct {
        TLabel* result;
        TLabel* caption;
        const char* read;
    } results[] = {{Form1->lblDistancia, Form1->Label5, "2.23606797749979"},
                   {Form1->lblEcuacion, Form1->Label6, "Y = 2x +1"}};
    for (const auto& r : results) {
        SCOPED_TRACE(r.caption->Caption().str());
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(r.result->Widget());
        // Stops here on null, because the lines below dereference the interface; the text
        // interface gets the same guard.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(QAccessible::Name).toStdString(), r.read);
        EXPECT_EQ(value->text(QAccessible::Description).toStdString(), r.caption->Caption().str());
        QAccessibleTextInterface* text = value->textInterface();
        ASSERT_NE(text, nullptr);
        // Reads the full range, from 0 to the character count, as a reader going through the text
        // would, apart from the name checked above.
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), r.read);
    }

    // After clearing, the name must follow the label to empty; a name stored at the time of the
    // calculation would fail here.
    Click(Form1->btnLimpiar);
    for (const auto& r : results)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(r.result->Widget())->text(QAccessible::Name), "");
}

TEST_F(PuntosWindow, TheResultsCanBeSelectedAndCopiedWithMouseAndKeyboard) {
    calculate({"1", "1", "3", "5"});
    QClipboard* clipboard = QApplication::clipboard();

    // Keyboard: into the label with a click, select all, copy.
    QLabel* ecuacion = Form1->lblEcuacion->Label();
    // Emptied before each copy, so that a match cannot come from text copied earlier.
    clipboard->clear();
    QTest::mouseClick(ecuacion, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    QTest::keyClick(ecuacion, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ecuacion, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "Y = 2x +-1");

    // Mouse: drag across the whole text, then copy.
    QLabel* distancia = Form1->lblDistancia->Label();
    clipboard->clear();
    // Two pixels beyond the width of the text, so that the drag takes in the last digit too.
    const int end = distancia->fontMetrics().horizontalAdvance(distancia->text()) + 2;
    QTest::mousePress(distancia, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    QTest::mouseMove(distancia, QPoint(end / 2, 5));
    QTest::mouseMove(distancia, QPoint(end, 5));
    QTest::mouseRelease(distancia, Qt::LeftButton, Qt::NoModifier, QPoint(end, 5));
    // Tells a failed selection apart from a failed copy, which the clipboard check alone could
    // not.
    EXPECT_EQ(distancia->selectedText().toStdString(), "4.47213595499958");
    QTest::keyClick(distancia, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "4.47213595499958");

    // Selecting is not editing.
    QTest::keyClick(distancia, Qt::Key_Backspace);
    // Backspace with the text still selected would delete it in an edit; here the caption must
    // survive.
    EXPECT_EQ(Form1->lblDistancia->Caption(), "4.47213595499958");
}

TEST_F(PuntosWindow, AResultTooLongForItsLabelIsShortenedInsideItsDigitsAndIsWholeInItsTooltip) {
    QLabel* ecuacion = Form1->lblEcuacion->Label();
    calculate({"0", "0", "3", "4"});  // wider than the label's 105 pixels
    EXPECT_EQ(ecuacion->text(), "Y = 1.33333337306976x +0");
    // What is drawn differs from text(), which was just found whole: the shortening is a matter of
    // painting only, so copying and screen readers keep every digit.
    const QString shown = ExpectLabelShortenedAndWhole(ecuacion);
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Y = ≈1.3"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("x +0"))) << "the intercept is cut: " << shown.toStdString();
    expectDesignedSize(Form1->lblEcuacion);

    // At the float range's ends: from the beginning, whole in the tooltip and the copy.
    calculate({"-3.40282346638529E38", "1.40129846432482E-45", "0", "1.40129846432482E-45"});
    // The points differ only in x, by the largest float, so the distance is that number itself and
    // the slope is 0.
    const std::string distancia = Form1->lblDistancia->Caption().str();
    EXPECT_EQ(distancia, "3.40282346638529E38");
    EXPECT_EQ(ToolTipAt(Form1->lblDistancia->Label(), {10, 10}), distancia);
    Form1->lblDistancia->Label()->setFocus();
    QTest::keyClick(Form1->lblDistancia->Label(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Form1->lblDistancia->Label(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), distancia);

    calculate({"0", "1", "1", "3"});  // fits: no tooltip, the whole text shown
    EXPECT_EQ(ToolTipAt(ecuacion, {10, 10}), "");
    EXPECT_FALSE(TextEndsClearOfRightEdge(ecuacion, QRect(0, 0, 30, 20))) << "the text itself is drawn";
}

// Both captions as one value, so that "nothing changed" is a single comparison; the defaulted
// operator compares the two members in turn.
struct Labels {
    AnsiString distancia, ecuacion;
    friend bool operator==(const Labels&, const Labels&) = default;
};
Labels shown() { return {Form1->lblDistancia->Caption(), Form1->lblEcuacion->Caption()}; }

// The captions after the previous action, set in Opened and at the end of CheckAfterRandomAction.
// A stale value would make the next check blame the wrong action.
Labels before;

}  // namespace

// What every window must do (testing/WindowConformance.h), described for this one;
// outside the anonymous namespace, as CTest puts its name in the tests' names.
struct PuntosWindowTraits {
    using Form = TForm1;
    // The address of the global pointer, not of a form: CreateForm writes each new form through
    // such a pointer, so this stays usable after the window is made anew.
    static constexpr TForm1** global = &Form1;
    static void Reset() { startAfresh(); }
    static void Opened() { before = shown(); }

    static inline const std::vector<std::string> tabOrder = {
        "Edx1", "Edy1", "Edx2", "Edy2", "btnCalcular", "btnLimpiar", "btnSalir",
    };
    static inline const std::vector<FieldText<TForm1>> fieldNames = {{&TForm1::Edx1, "x"},
                                                                     {&TForm1::Edy2, "y"}};

    // The points (0,1) and (1,3), whose line "Y = 2x +1" is what the Alt+C case below expects.
    static inline const std::vector<FieldText<TForm1>> entry = {
        {&TForm1::Edx1, "0"}, {&TForm1::Edy1, "1"}, {&TForm1::Edx2, "1"}, {&TForm1::Edy2, "3"}};
    static void ExpectNothingDone() { expectResults("", ""); }
    // The Alt+L case first moves the focus to Edy1; otherwise finding the caret in Edx1 afterwards
    // could simply mean it had never left.
    static std::vector<AltPress> Accelerators() {
        return {
            {.key = Qt::Key_C,
             .expect = [] { EXPECT_EQ(Form1->lblEcuacion->Caption(), AnsiString("Y = 2x +1")); }},
            {.key = Qt::Key_L,
             .first = [] { Form1->Edy1->SetFocus(); },
             .expect =
                 [] {
                     EXPECT_EQ(Form1->lblEcuacion->Caption(), AnsiString(""));
                     EXPECT_EQ(edits(), (std::vector<std::string>{"", "", "", ""}));
                     EXPECT_EQ(FocusedWidget(), Form1->Edx1->Widget());
                 }},
        };
    }
    static constexpr TButton* TForm1::*closeButton = &TForm1::btnSalir;

    static void ShowResults() { calculate({"0", "1", "1", "3"}); }

    // Its edits, and its buttons with Calcular twice as likely.
    static inline const std::vector<TEdit* TForm1::*> randomEdits = {&TForm1::Edx1, &TForm1::Edy1,
                                                                     &TForm1::Edx2, &TForm1::Edy2};
    // Listing a button twice doubles its share of a uniform draw. btnSalir, the closeButton above,
    // is not among them.
    static inline const std::vector<TButton* TForm1::*> randomButtons = {
        &TForm1::btnCalcular, &TForm1::btnCalcular, &TForm1::btnLimpiar};

    // After "Calcular": the distance of the typed points, then the line through
    // them or the error box with the previous equation; after a rejected input
    // both labels as they were. The labels never grow and never show INF or NAN.
    static void CheckAfterRandomAction(const RandomAction& action) {
        // Works out the expected outcome from the fields as they now stand, using the same
        // StrToSingle, distancia and recta that can throw the errors shown in the boxes.
        const Labels now = shown();
        if (action.clicked == Form1->btnCalcular) {
            Punto p1, p2;
            // Braced lists are evaluated left to right, so the fields are read as x1, y1, x2, y2
            // and the exception caught is that of the first bad one, the same the box must report.
            try {
                p1 = {StrToSingle(Form1->Edx1->Text()), StrToSingle(Form1->Edy1->Text())};
                p2 = {StrToSingle(Form1->Edx2->Text()), StrToSingle(Form1->Edy2->Text())};
            } catch (const Exception& error) {
                ASSERT_EQ(action.boxes, std::vector{ErrorBox(error.Message.str())});
                ASSERT_EQ(now, before);
                before = now;
                return;
            }
            // Compared before recta is tried, because the distance is renewed even when the line
            // then fails.
            ASSERT_EQ(now.distancia, FloatToStr(distancia(p1, p2)));
            try {
                float pendiente, ordenada;
                // For points with equal x, recta throws and control goes to the catch below, which
                // expects one box and the old equation; the checks after this call run only for a
                // line that exists.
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
            // Any other action, such as typing in a field, must leave both results as they were
            // until the next calculation.
            ASSERT_EQ(now, before);
        }
        for (TLabel* label : {Form1->lblDistancia, Form1->lblEcuacion}) {
            ASSERT_EQ(label->Widget()->size(), QSize(105, 25));
            AssertShowsNoNonFinite(label->Caption());
        }
        // Reached only if no ASSERT failed, since a failing one returns from this function; the
        // rejected-input branch renews before itself as it returns early.
        before = now;
    }
};
INSTANTIATE_WINDOW_CONFORMANCE(PuntosWindow, PuntosWindowTraits);
