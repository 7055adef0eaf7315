/*
 * Drives the regression window as a user would, by typing, clicking and pressing Alt keys, and
 * checks what the grid, the fields and the message boxes show. The results are also compared with
 * the globals behind the form: puntos and its count n, and the last line in m and b. Small helpers
 * add points, press Calcular and read the grid back, and the tests build on them, each from a
 * freshly opened window. The traits at the end describe the same window to the shared conformance
 * suite, which carries the last equation seen from one action to the next in equationBefore.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/CutResults.h"
#include "testing/FormTesting.h"
#include "testing/WindowConformance.h"
#include "text/Conversions.h"

namespace {

using Row = std::vector<std::string>;
using Coordinates = std::vector<std::pair<std::string, std::string>>;

// Stops at the first point that opens a box. ASSERT_TRUE returns from this helper alone, so the
// calling test goes on and its own checks still run.
void addAll(const Coordinates& points) {
    for (const auto& [x, y] : points) ASSERT_TRUE(add(x, y).empty()) << x << ", " << y;
}
// Presses Calcular and returns the boxes it opened, so an empty result means that a line was found
// and shown.
std::vector<ModalBox> calcular(std::vector<Reply> replies = {}) {
    return WithReplies(std::move(replies), [] { Click(Form1->btnCalcular); });
}
// Alt+A, so the click itself moves no focus and what the handler does shows.
std::vector<ModalBox> addByAltA(std::vector<Reply> replies) {
    return WithReplies(std::move(replies), [] { PressAlt(Form1, Qt::Key_A); });
}

// The rows below the headers, the empty last one included: a table of n points gives n + 1 rows.
std::vector<Row> rows() { return GridRows(Form1->GrdPuntos); }
// Shared by the opening and the Limpiar tests, as both must end in the same state. Cells takes the
// column first, so (1, 0) and (2, 0) are the headers of X and Y. m and b are not part of this
// state, since Limpiar keeps them.
void expectStartState() {
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Form1->GrdPuntos->ColCount(), 3);
    EXPECT_EQ(Form1->GrdPuntos->Cells(0, 0), "");
    EXPECT_EQ(Form1->GrdPuntos->Cells(1, 0), " X  ");
    EXPECT_EQ(Form1->GrdPuntos->Cells(2, 0), " Y  ");
    EXPECT_EQ(rows(), (std::vector<Row>{{"", "", ""}}));
    EXPECT_EQ(Form1->Edx->Text(), "");
    EXPECT_EQ(Form1->Edy->Text(), "");
    EXPECT_EQ(Form1->EdEcuacion->Text(), "");
    EXPECT_EQ(FocusedWidget(), Form1->Edx->Widget());
}

using RegresionWindow = FreshWindow;

// startAfresh leaves n at 7 before the form is created, so the count of 0 checked here is the work
// of opening the window, not a value left from the start of the program.
TEST_F(RegresionWindow, OpensWithTheHeadersOneEmptyRowAndTheCaretInX) {
    EXPECT_EQ(Form1->Caption(), "Regresion Lineal");
    expectStartState();
    EXPECT_EQ(Form1->GroupBox1->Caption(), "Datos del Punto");
    for (TControl* child : std::vector<TControl*>{Form1->Label1, Form1->Label2, Form1->Edx, Form1->Edy})
        EXPECT_EQ(child->Widget()->parentWidget(), Form1->GroupBox1->Widget())
            << child->Widget()->objectName().toStdString();
    EXPECT_EQ(Form1->Label1->Caption(), "   x   ");
    EXPECT_EQ(Form1->Label2->Caption(), "   y   ");
    EXPECT_EQ(Form1->Label3->Caption(), "Ecuacion");
}

// A line is calculated first, so that there is an equation on show which the later adds could
// wrongly clear or recompute.
TEST_F(RegresionWindow, EachAddListsTheStoredPointAndReadiesTheFieldsForTheNext) {
    addAll({{"1", "3"}, {"2", "5"}});
    ASSERT_TRUE(calcular().empty());
    const struct {
        const char* x;
        const char* y;
        const char* shownX;
        const char* shownY;
    } entered[] = {
        {"0.1", "-0.1", "0.100000001490116", "-0.100000001490116"},
        {" 4 ", "1e3", "4", "1000"},  // blanks around a number are not empty
        {"-2.5", "0", "-2.5", "0"},
    };
    // Grows with the loop and starts with the two points already added. The numbers in the first
    // column are the position in the table, counted from 1.
    std::vector<Row> expected = {{"1", "1", "3"}, {"2", "2", "5"}};
    for (const auto& e : entered) {
        SCOPED_TRACE(e.x);
        EXPECT_TRUE(add(e.x, e.y).empty()) << "no box for a good point";
        expected.push_back({std::to_string(expected.size() + 1), e.shownX, e.shownY});
        std::vector<Row> withEmptyLast = expected;
        withEmptyLast.push_back({"", "", ""});
        EXPECT_EQ(rows(), withEmptyLast);
        // One row of headers, the points and the empty last row: after the first of these adds, 3
        // points make 5 rows.
        EXPECT_EQ(Form1->GrdPuntos->RowCount(), static_cast<int>(expected.size()) + 2);
        EXPECT_EQ(Form1->Edx->Text(), "");
        EXPECT_EQ(Form1->Edy->Text(), "");
        EXPECT_EQ(FocusedWidget(), Form1->Edx->Widget());
        EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1") << "adding leaves the last equation shown";
    }
    EXPECT_EQ(n, 5);
    // Indices start at 0, so the first point of the loop, third in the table, is puntos[2]. It
    // holds the floats nearest to the typed decimals, which is why the grid shows
    // 0.100000001490116.
    EXPECT_EQ(puntos[2].x, 0.1f);
    EXPECT_EQ(puntos[2].y, -0.1f);
}

// The intercept sets the form of the text: a positive one follows a plus sign, a negative one
// brings its own minus, and a zero one is left out, though the blank after X stays. A slope of 1
// is written out. The 1.00000023841858 is 1 + 2^-22 to 15 significant digits.
TEST_F(RegresionWindow, CalcularShowsTheEquationOfTheLineAndShowsItAgainUnchanged) {
    const struct {
        Coordinates points;
        std::string equation;
    } lines[] = {
        {{{"1", "3"}, {"2", "5"}, {"3", "7"}}, "Y = 2 X + 1"},
        {{{"0", "-1"}, {"1", "1"}}, "Y = 2 X -1"},
        {{{"1", "2"}, {"2", "4"}}, "Y = 2 X "},
        {{{"0", "1"}, {"1", "-1"}}, "Y = -2 X + 1"},
        // The stored floats lie just off y = x - 2, and the line is theirs.
        {{{"0.3", "-1.7"}, {"0.6", "-1.4"}}, "Y = 1.00000023841858 X -2"},
        {{{"0", "0.1"}, {"1", "1.1"}}, "Y = 1 X + 0.100000001490116"},
        // Far from the origin, where float sums once gave plainly wrong lines.
        {{{"2015", "30"},
          {"2016", "32"},
          {"2017", "34"},
          {"2018", "36"},
          {"2019", "38"},
          {"2020", "40"},
          {"2021", "42"},
          {"2022", "44"},
          {"2023", "46"},
          {"2024", "48"}},
         "Y = 2 X -4000"},
        {{{"10000", "1"}, {"10001", "2"}, {"10002", "3"}}, "Y = 1 X -9999"},
        {{{"10000", "0"}, {"10001", "1"}}, "Y = 1 X -10000"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.equation);
        Click(Form1->btnLimpiar);
        addAll(line.points);
        // The second press finds the same points and must give the same text, so nothing may pile
        // up from one calculation to the next.
        for (int press = 1; press <= 2; ++press) {
            EXPECT_TRUE(calcular().empty());
            EXPECT_EQ(Form1->EdEcuacion->Text(), line.equation) << "press " << press;
        }
        EXPECT_EQ(rows().size(), line.points.size() + 1) << "the points stay listed";
    }
}

TEST_F(RegresionWindow, LimpiarReturnsToTheStartStateAndTheNextLineUsesOnlyNewPoints) {
    addAll({{"1", "3"}, {"2", "5"}, {"3", "7"}, {"9", "-4"}});
    ASSERT_TRUE(calcular().empty());
    // Copied before the clearing, as m and b are the globals themselves and comparing them with
    // themselves later would tell nothing.
    const float shownM = m, shownB = b;
    // Text left waiting in both fields, so that the check of the start state shows that Limpiar
    // empties them too.
    TypeInto(Form1->Edx, "8");
    TypeInto(Form1->Edy, "6");

    Click(Form1->btnLimpiar);
    expectStartState();
    EXPECT_EQ(m, shownM) << "clearing keeps the last line";
    EXPECT_EQ(b, shownB);

    // These two lie on y = 2x. Any of the four earlier points taking part, such as (9, -4), would
    // pull the line away from it.
    addAll({{"1", "2"}, {"2", "4"}});
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "2"}, {"2", "2", "4"}, {"", "", ""}}));
    ASSERT_TRUE(calcular().empty());
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X ");
}

TEST_F(RegresionWindow, AMissingCoordinateShowsTheMessageAndChangesNothing) {
    addAll({{"1", "3"}});
    const struct {
        const char* x;
        const char* y;
    } incomplete[] = {{"", ""}, {"", "7"}, {"5", ""}};
    for (const auto& c : incomplete) {
        SCOPED_TRACE(std::string(c.x) + "/" + c.y);
        TypeInto(Form1->Edx, c.x);
        TypeInto(Form1->Edy, c.y);
        // Puts the focus away from Edx, where a successful add would move it; finding it still in
        // Edy shows that the refused add left it alone.
        Form1->Edy->SetFocus();
        EXPECT_EQ(addByAltA({Reply::Ok()}), std::vector{Message("No se ingresaron completamente los datos")});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"", "", ""}}));
        EXPECT_EQ(Form1->Edx->Text(), c.x);
        EXPECT_EQ(Form1->Edy->Text(), c.y);
        EXPECT_EQ(FocusedWidget(), Form1->Edy->Widget());
    }
}

struct Rejected {
    const char* text;
    const char* error;
};
// Shared by the tests of x and of y. Blanks alone are not a missing coordinate: they get the
// number error, not the message for an empty field. 1e39 and -4e38 are well-formed numbers, but
// lie beyond the largest float, about 3.4e38, and get the overflow text instead.
const Rejected rejectedCoordinates[] = {
    {"abc", "'abc' no es un valor de punto flotante válido"},
    {"   ", "'   ' no es un valor de punto flotante válido"},
    {"1,5", "'1,5' no es un valor de punto flotante válido; se espera el punto decimal: 1.5"},
    {"1e39",
     "Desbordamiento de punto flotante: '1e39' excede el rango de los números reales de precisión simple"},
    {"-4e38",
     "Desbordamiento de punto flotante: '-4e38' excede el rango de los números reales de precisión simple"},
};

TEST_F(RegresionWindow, ARejectedXShowsTheErrorAndCountsNoPoint) {
    addAll({{"1", "3"}});
    for (const Rejected& c : rejectedCoordinates) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(add(c.text, "7", {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(n, 1);
        // The record just beyond the count still holds the 0 that startAfresh gave it, because x
        // fails before anything is written.
        EXPECT_EQ(puntos[1].x, 0) << "nothing stored";
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"", "", ""}}));
        EXPECT_EQ(Form1->Edx->Text(), c.text);
        EXPECT_EQ(Form1->Edy->Text(), "7");
    }
}

// The half-written record does no harm to the line as long as n does not grow: the grid and the
// calculation stop at the count, and the next good point is written over the same index.
TEST_F(RegresionWindow, ARejectedYLeavesTheNewXBeyondTheCountUntilTheNextPointOverwritesIt) {
    addAll({{"1", "3"}});
    for (const Rejected& c : rejectedCoordinates) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(add("5", c.text, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(puntos[1].x, 5) << "x is stored before y is read";
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"", "", ""}}));
        EXPECT_EQ(Form1->Edx->Text(), "5");
        EXPECT_EQ(Form1->Edy->Text(), c.text);
    }
    addAll({{"2", "5"}});
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"2", "2", "5"}, {"", "", ""}}));
    ASSERT_TRUE(calcular().empty());
    // The line y = 2x + 1 passes through (1, 3) and (2, 5); with the leftover x of 5 in place of 2
    // the slope would be 0.5.
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1");
}

TEST_F(RegresionWindow, TheHundredAndFirstPointIsRefusedAndNothingChanges) {
    for (int i = 1; i <= 100; ++i) add(std::to_string(i), std::to_string(2 * i));
    ASSERT_EQ(n, 100);
    // 100 points, the row of headers and the empty last row.
    ASSERT_EQ(Form1->GrdPuntos->RowCount(), 102);

    TypeInto(Form1->Edx, "101");
    TypeInto(Form1->Edy, "0");
    // As in the test of missing coordinates, the focus waits in Edy, so that a move to Edx would
    // show.
    Form1->Edy->SetFocus();
    EXPECT_EQ(addByAltA({Reply::Ok()}), std::vector{Message("No se pueden agregar más de 100 puntos")});
    EXPECT_EQ(n, 100);
    EXPECT_EQ(Form1->GrdPuntos->RowCount(), 102);
    // Row 100 is the hundredth point, as row 0 holds the headers; row 101 is still the empty one,
    // so the refused point took no row.
    EXPECT_EQ(Form1->GrdPuntos->Cells(1, 100), "100");
    EXPECT_EQ(Form1->GrdPuntos->Cells(0, 101), "");
    EXPECT_EQ(Form1->Edx->Text(), "101");
    EXPECT_EQ(Form1->Edy->Text(), "0");
    EXPECT_EQ(FocusedWidget(), Form1->Edy->Widget());

    // The full table still gives its line.
    ASSERT_TRUE(calcular().empty());
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X ");
}

TEST_F(RegresionWindow, AnUndefinedLineShowsTheErrorAndLeavesTheEquationAndTheLastLine) {
    // Sets m = 2 and b = 1. Limpiar keeps both, so every case below can check that its failed
    // calculation left them untouched.
    addAll({{"1", "3"}, {"2", "5"}, {"3", "7"}});
    ASSERT_TRUE(calcular().empty());
    const struct {
        Coordinates points;
        const char* error;
    } undefined[] = {
        {{}, "Se necesitan al menos dos puntos distintos"},
        {{{"4", "1"}}, "Se necesitan al menos dos puntos distintos"},
        {{{"4", "1"}, {"4", "1"}}, "Se necesitan al menos dos puntos distintos"},
        {{{"2", "1"}, {"2", "9"}}, "Todas las x son iguales: la recta sería vertical"},
        {{{"0.1", "0.1"}}, "Se necesitan al menos dos puntos distintos"},
        {{{"0.1", "1"}, {"0.1", "2"}, {"0.1", "4"}}, "Todas las x son iguales: la recta sería vertical"},
    };
    for (const auto& c : undefined) {
        // Several cases share a message, so the number of points is added to tell most of them
        // apart.
        SCOPED_TRACE(c.error + std::to_string(c.points.size()));
        Click(Form1->btnLimpiar);
        // Clearing empties the equation; whatever the field holds must survive.
        TypeInto(Form1->EdEcuacion, "Y = 2 X + 1");
        addAll(c.points);
        EXPECT_EQ(calcular({Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1");
        EXPECT_EQ(m, 2);
        EXPECT_EQ(b, 1);
        EXPECT_EQ(rows().size(), c.points.size() + 1) << "the points stay listed";
    }
}

TEST_F(RegresionWindow, ALineBeyondTheFloatRangeShowsTheErrorAndLeavesTheEquationShown) {
    // With these two and the next two, the mean of y is about -1.5e38 at x = 1 and 1.5e38 at x =
    // 2. The slope is their difference, 3e38, and the intercept -1.5e38 - 3e38 = -4.5e38, past the
    // largest float of about 3.4e38.
    addAll({{"1", "3"}, {"2", "5"}});
    ASSERT_TRUE(calcular().empty());
    // The slope, 3e38, fits; the intercept, -4.5e38, does not.
    addAll({{"1", "-3e38"}, {"2", "3e38"}});
    EXPECT_EQ(calcular({Reply::Ok()}), std::vector{ErrorBox("Desbordamiento de punto flotante")});
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1");
    EXPECT_EQ(m, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(RegresionWindow, ALongEquationShowsItsBeginningAndIsWholeInItsTooltip) {
    addAll({{"0.1", "0.2"}, {"0.7", "-0.35"}, {"1.3", "2.9"}});
    calcular();
    QLineEdit* ecuacion = Form1->EdEcuacion->LineEdit();
    const std::string whole = Form1->EdEcuacion->Text().str();
    // The premise of the test: if the text fitted its field, the checks of the cursor and the
    // tooltip would prove little.
    ASSERT_GT(ecuacion->fontMetrics().horizontalAdvance(ecuacion->text()), ecuacion->width());
    EXPECT_EQ(ecuacion->cursorPosition(), 0) << "the sign and first digits are what shows";
    // rfind from position 0 can match at the very start alone, so this asks whether the text
    // begins with "Y = ".
    EXPECT_EQ(whole.rfind("Y = ", 0), 0u);
    EXPECT_EQ(ToolTipAt(ecuacion, {10, 10}), whole);
}

TEST_F(RegresionWindow, AnEquationWiderThanItsFieldIsMarkedCutAndStaysWhole) {
    // Years and amounts: the intercept runs to millions.
    const char* amounts[] = {"1550", "2300", "3900", "4800",  "6100",
                             "7200", "8400", "9900", "11000", "12350"};
    Coordinates years;
    // The years run from 2015 to 2024 with mean 2019.5, and the amounts have mean 6750. The slope
    // is 100000 / 82.5, about 1212.12, and the intercept 6750 - 1212.12 · 2019.5, about -2441129,
    // hence the "Y = 1" expected below and a text too long for the field.
    for (int i = 0; i < 10; ++i) years.push_back({std::to_string(2015 + i), amounts[i]});
    addAll(years);
    calcular();
    EXPECT_EQ(Form1->EdEcuacion->Text().str().rfind("Y = 1", 0), 0u) << Form1->EdEcuacion->Text().str();
    ExpectCutMarkedAndWhole(Form1->EdEcuacion);
}

TEST_F(RegresionWindow, TheGridScrollsOnlyDownAndKeepsTheNewRowInView) {
    // The table widget counts without the headers and the number column: its item (99, 1) is the Y
    // of the hundredth point, which the grid's Cells would call (2, 100).
    QTableWidget* table = Form1->GrdPuntos->Table();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways on the empty grid";
    for (const int points : {10, 100}) {
        SCOPED_TRACE(points);
        Click(Form1->btnLimpiar);
        for (int i = 1; i <= points; ++i) ASSERT_TRUE(add(std::to_string(i), "7.1").empty());
        // Once the events of the add are handled, as the user sees it.
        ExpectSoon(
            [&] {
                return table->viewport()->rect().contains(table->visualItemRect(table->item(points - 1, 0)));
            },
            "the point just added to come into view", std::chrono::seconds(2));
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        // The right edge of the Y column, in the viewport's own coordinates. The viewport excludes
        // a visible vertical scroll bar, so an edge within its width is not covered.
        const int lastColumnEnd = table->columnViewportPosition(1) + table->columnWidth(1);
        EXPECT_LE(lastColumnEnd, table->viewport()->width()) << "the scroll bar covers the Y column";
        EXPECT_EQ(table->columnWidth(1), 64) << "the Y column keeps its designed width";
    }
    // A value cut in its cell is whole in the tooltip.
    const QRect cell = table->visualItemRect(table->item(99, 1));
    EXPECT_EQ(ToolTipAt(table->viewport(), cell.center()), "7.09999990463257");
}

// The number passes through a float, so of its sixty digits about the first eight survive. When
// the cell is too narrow, the text is shortened in the middle, keeping the first digits and the
// exponent, without which the magnitude would be lost.
TEST_F(RegresionWindow, ASixtyDigitCoordinateIsShownFromItsBeginningWithItsExponentAndWholeInItsTooltip) {
    ASSERT_TRUE(add("123456789012345678901234567890.123456789012345678901234567890", "1").empty());
    QTableWidget* table = Form1->GrdPuntos->Table();
    const std::string stored = Form1->GrdPuntos->Cells(1, 1).str();
    EXPECT_EQ(stored, "1.23456789182729E29");  // the float nearest
    const QString shown = ExpectItemShortenedAndWhole(table, table->model()->index(0, 0));
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("≈1.2"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("E29"))) << "the exponent is lost: " << shown.toStdString();
}

// The equation after the last action seen, set when the window opens and renewed after each random
// action. CheckAfterRandomAction needs it to tell whether an action changed the text.
AnsiString equationBefore;

}  // namespace

// What every window must do (testing/WindowConformance.h), described for this one;
// outside the anonymous namespace, as CTest puts its name in the tests' names.
struct RegresionWindowTraits {
    using Form = TForm1;
    // The address of the global pointer, not its value: the address is a constant, while the form
    // it points to changes with each window opened.
    static constexpr TForm1** global = &Form1;
    static void Reset() { startAfresh(); }
    static void Opened() { equationBefore = Form1->EdEcuacion->Text(); }

    static inline const std::vector<std::string> tabOrder = {
        "Edx", "Edy", "GrdPuntos", "btnAgregar", "btnCalcular", "btnLimpiar", "btnSalir", "EdEcuacion",
    };
    static inline const std::vector<FieldText<TForm1>> fieldNames = {
        {&TForm1::Edx, "x"}, {&TForm1::Edy, "y"}, {&TForm1::EdEcuacion, "Ecuacion"}};

    static inline const std::vector<FieldText<TForm1>> entry = {{&TForm1::Edx, "1"}, {&TForm1::Edy, "2"}};
    static void ExpectNothingDone() { EXPECT_EQ(n, 0); }
    // The presses build on one another and must stay in this order: the first adds (1, 2), the
    // second types and adds (2, 4), Alt+C then finds y = 2x through the two, and Alt+L empties the
    // table.
    static std::vector<AltPress> Accelerators() {
        return {
            {.key = Qt::Key_A, .expect = [] { EXPECT_EQ(n, 1); }},
            {.key = Qt::Key_A,
             .first =
                 [] {
                     // Typed anew because the add before it emptied both fields.
                     TypeInto(Form1->Edx, "2");
                     TypeInto(Form1->Edy, "4");
                 },
             .expect = [] { EXPECT_EQ(n, 2); }},
            {.key = Qt::Key_C,
             .expect = [] { EXPECT_EQ(Form1->EdEcuacion->Text(), AnsiString("Y = 2 X ")); }},
            {.key = Qt::Key_L, .expect = [] { EXPECT_EQ(n, 0); }},
        };
    }
    static constexpr TButton* TForm1::*closeButton = &TForm1::btnSalir;

    static void ShowResults() {
        addAll({{"1", "3"}, {"2", "5"}});
        calcular();
    }

    // A hundred points typed and added, then Limpiar.
    static void FillAndEmpty() {
        // Stops exactly at the capacity, since one more click would open a box. The points lie on
        // y = 2x + 1.
        for (int i = 1; i <= capacidadPuntos; ++i) {
            TypeInto(Form1->Edx, std::to_string(i));
            TypeInto(Form1->Edy, std::to_string(2 * i + 1));
            Click(Form1->btnAgregar);
        }
        ASSERT_EQ(n, capacidadPuntos);
        Click(Form1->btnLimpiar);
        ASSERT_EQ(n, 0);
    }

    // Its edits, and its buttons with Agregar three times as likely.
    static inline const std::vector<TEdit* TForm1::*> randomEdits = {&TForm1::Edx, &TForm1::Edy};
    static inline const std::vector<TButton* TForm1::*> randomButtons = {
        &TForm1::btnAgregar, &TForm1::btnAgregar, &TForm1::btnAgregar, &TForm1::btnCalcular,
        &TForm1::btnLimpiar};

    // After every action: the count within the table, the grid showing exactly
    // the points in use plus the empty last row, and an equation that only
    // Calcular (when a line exists) or Limpiar changes, never showing INF or NAN.
    static void CheckAfterRandomAction(const RandomAction& action) {
        // The bounds come first, as the loop below uses n to index puntos. Each ASSERT leaves the
        // function at once, so a bad count never reaches the loop.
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
        // No box means that a line was found, so the text must begin with the slope now in m. A
        // Calcular that opened a box falls through to the last branch, where the equation must be
        // unchanged.
        if (action.clicked == Form1->btnCalcular && action.boxes.empty()) {
            ASSERT_EQ(equation.str().rfind("Y = " + FloatToStr(m).str() + " X ", 0), 0u) << equation;
        } else if (action.clicked == Form1->btnLimpiar) {
            ASSERT_EQ(equation, "");
        } else if (action.typedInto != Form1->EdEcuacion) {
            // Typing into the equation field itself is exempt, since that changes its text
            // directly.
            ASSERT_EQ(equation, equationBefore);
        }
        AssertShowsNoNonFinite(equation);
        // Must come after the comparisons, which need the earlier text; from here on this one is
        // the reference for the next action.
        equationBefore = equation;
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(RegresionWindow, WindowConformance, RegresionWindowTraits);
