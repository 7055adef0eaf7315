/*
 * Drives the students window through its own fields and buttons, then compares the grid the user
 * sees with the global table alumnos and its count n. The fixture tests begin from startAfresh,
 * which blanks the table but leaves n at 7, so correct results depend on the opening window
 * resetting the count. From there add() types, clicks and hands back the boxes that opened, and
 * rows() reads the grid for comparison. The traits struct at the end describes the same window to
 * the shared conformance tests, with hooks that read and fill that same global state.
 */
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/BuildKind.h"
#include "testing/FormTesting.h"
#include "testing/WindowConformance.h"
#include "text/Conversions.h"

namespace {

using Row = std::vector<std::string>;

// The header row is not among these rows but the empty last row is, so a window without students
// reads as a single row of three blanks.
std::vector<Row> rows() { return GridRows(Form1->GrdAlumnos); }

using AlumnosWindow = FreshWindow;

TEST_F(AlumnosWindow, OpensWithTheHeadersOneEmptyRowAndTheCaretInTheName) {
    EXPECT_EQ(Form1->Caption(), "Alumnos");
    // startAfresh left n at 7, so a 0 here can only come from opening the window.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Form1->GrdAlumnos->ColCount(), 3);
    // Cells takes the column first and the row second, so row 0 holds the headers and column 0 the
    // row numbers.
    EXPECT_EQ(Form1->GrdAlumnos->Cells(0, 0), "");
    EXPECT_EQ(Form1->GrdAlumnos->Cells(1, 0), "Nombre");
    EXPECT_EQ(Form1->GrdAlumnos->Cells(2, 0), "Nota");
    EXPECT_EQ(rows(), (std::vector<Row>{{"", "", ""}}));
    EXPECT_EQ(FocusedWidget(), Form1->EdNombre->Widget());
    EXPECT_EQ(Form1->GrdAlumnos->Table()->columnWidth(0), 148) << "the name column keeps its designed width";
}

TEST_F(AlumnosWindow, EachAddListsTheStoredGradeAndReadiesTheFieldsForTheNext) {
    const struct {
        const char* nombre;
        const char* nota;
        // Grades are stored as float and shown to 15 significant digits. 8.5 is exact in binary,
        // but the float nearest to 7.1 is 7.0999999046..., which the grid shows as
        // 7.09999990463257.
        const char* shown;
    } entered[] = {
        {"Ana", "8.5", "8.5"},
        {"Luis", "7.1", "7.09999990463257"},
        {"Ñandú Pérez", "8.3", "8.30000019073486"},
        {"   ", " 10 ", "10"},  // blanks are not empty
        {"Ana", "-3e0", "-3"},  // the same name again, a grade off any scale
    };
    std::vector<Row> expected;
    for (const auto& e : entered) {
        SCOPED_TRACE(e.nombre);
        EXPECT_TRUE(add(e.nombre, e.nota).empty()) << "no box for a good student";
        // The size is read before the row goes in, so the first student gets number 1 and the
        // fifth number 5.
        expected.push_back({std::to_string(expected.size() + 1), e.nombre, e.shown});
        // The blank row goes into a copy; pushed into expected itself, it would stay between this
        // student and the next.
        std::vector<Row> withEmptyLast = expected;
        withEmptyLast.push_back({"", "", ""});
        EXPECT_EQ(rows(), withEmptyLast);
        EXPECT_EQ(Form1->EdNombre->Text(), "");
        EXPECT_EQ(Form1->EdNota->Text(), "");
        EXPECT_EQ(FocusedWidget(), Form1->EdNombre->Widget());
    }
    EXPECT_EQ(n, 5);
    EXPECT_EQ(alumnos[2].nombre, "Ñandú Pérez");
    // The float literal matters: 8.3 as a double differs from the stored float, and the comparison
    // would fail.
    EXPECT_EQ(alumnos[2].nota, 8.3f);
}

TEST_F(AlumnosWindow, AMissingFieldShowsTheMessageAndChangesNothing) {
    add("Ana", "8.5");
    const struct {
        const char* nombre;
        const char* nota;
    } incomplete[] = {{"", ""}, {"Luis", ""}, {"", "7"}};
    for (const auto& c : incomplete) {
        SCOPED_TRACE(std::string(c.nombre) + "/" + c.nota);
        TypeInto(Form1->EdNombre, c.nombre);
        TypeInto(Form1->EdNota, c.nota);
        // A successful add ends with the caret in EdNombre, so starting from EdNota makes any
        // focus change by the refused add visible.
        Form1->EdNota->SetFocus();
        // Alt+A, so the click itself moves no focus and what the handler does shows.
        const auto boxes = WithReplies({Reply::Ok()}, [] { PressAlt(Form1, Qt::Key_A); });
        EXPECT_EQ(boxes, std::vector{Message("No se ingresaron completamente los datos")});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "8.5"}, {"", "", ""}}));
        EXPECT_EQ(Form1->EdNombre->Text(), c.nombre);
        EXPECT_EQ(Form1->EdNota->Text(), c.nota);
        EXPECT_EQ(FocusedWidget(), Form1->EdNota->Widget());
    }
}

TEST_F(AlumnosWindow, AGradeThatCannotBeStoredShowsTheErrorAndCountsNoStudent) {
    add("Ana", "8.5");
    // Blanks count as filled in, so they get past the missing-field message and fail as a number
    // instead. 1e39 is a well-formed number but lies beyond the largest float, about 3.4e38, so it
    // gets the overflow text.
    const struct {
        const char* nota;
        const char* error;
    } rejected[] = {
        {"abc", "'abc' no es un valor de punto flotante válido"},
        {"   ", "'   ' no es un valor de punto flotante válido"},
        {"8,5", "'8,5' no es un valor de punto flotante válido; se espera el punto decimal: 8.5"},
        {"1e39",
         "Desbordamiento de punto flotante: '1e39' excede el rango de los números reales de precisión "
         "simple"},
    };
    for (const auto& c : rejected) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(add("Luis", c.nota, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "8.5"}, {"", "", ""}}));
        EXPECT_EQ(Form1->EdNombre->Text(), "Luis");
        EXPECT_EQ(Form1->EdNota->Text(), c.nota);
    }
    // Corrected, the same student goes in as the second.
    TypeInto(Form1->EdNota, "6");
    // Only the grade was retyped: the name Luis is still in its field from the last refusal. The
    // row number 2 then shows that the four refusals used up no place in the table.
    EXPECT_TRUE(WithReplies({}, [] { Click(Form1->btnAgregar); }).empty());
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "8.5"}, {"2", "Luis", "6"}, {"", "", ""}}));
}

TEST_F(AlumnosWindow, OrderingsRewriteNamesAndGradesUnderTheSameRowNumbers) {
    add("Carlos", "6");
    add("ana", "9");
    add("Beatriz", "7");

    Click(Form1->btnOrdenAlfabetico);
    // Capitals sort before small letters, so ana comes after Carlos; an order that ignored case
    // would put it first.
    EXPECT_EQ(rows(), (std::vector<Row>{
                          {"1", "Beatriz", "7"}, {"2", "Carlos", "6"}, {"3", "ana", "9"}, {"", "", ""}}));

    Click(Form1->btnOrdenDeMerito);
    // Merit runs from the highest grade down, 9, 7, 6, while the numbers in column 0 stay 1, 2, 3
    // and do not travel with the students.
    EXPECT_EQ(rows(), (std::vector<Row>{
                          {"1", "ana", "9"}, {"2", "Beatriz", "7"}, {"3", "Carlos", "6"}, {"", "", ""}}));

    // A later student is appended, not placed in order.
    add("Diego", "10");
    // With a 10 Diego would lead the order of merit, so finding him in row 4 shows that adding
    // does not sort again.
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "ana", "9"},
                                        {"2", "Beatriz", "7"},
                                        {"3", "Carlos", "6"},
                                        {"4", "Diego", "10"},
                                        {"", "", ""}}));
}

TEST_F(AlumnosWindow, OrderingsWithNoStudentsChangeNothingAndLeaveTheFields) {
    // Half-typed text would be lost if an ordering cleared the fields as a successful add does.
    TypeInto(Form1->EdNombre, "a medio escribir");
    EXPECT_TRUE(WithReplies({}, [] {
                    Click(Form1->btnOrdenAlfabetico);
                    Click(Form1->btnOrdenDeMerito);
                }).empty());
    EXPECT_EQ(rows(), (std::vector<Row>{{"", "", ""}}));
    EXPECT_EQ(Form1->EdNombre->Text(), "a medio escribir");
}

TEST_F(AlumnosWindow, TheHundredAndFirstStudentIsRefusedAndNothingChanges) {
    for (int i = 1; i <= 100; ++i) add(std::string("A").append(std::to_string(i)), std::to_string(i));
    ASSERT_EQ(n, 100);
    // 102 rows are the header, the 100 students and the empty last row.
    ASSERT_EQ(Form1->GrdAlumnos->RowCount(), 102);

    TypeInto(Form1->EdNombre, "Sobra");
    TypeInto(Form1->EdNota, "5");
    Form1->EdNota->SetFocus();
    const auto boxes = WithReplies({Reply::Ok()}, [] { PressAlt(Form1, Qt::Key_A); });
    EXPECT_EQ(boxes, std::vector{Message("No se pueden agregar más de 100 alumnos")});
    EXPECT_EQ(n, 100);
    EXPECT_EQ(Form1->GrdAlumnos->RowCount(), 102);
    EXPECT_EQ(Form1->GrdAlumnos->Cells(1, 100), "A100");
    // The header takes row 0, so student 100 sits in row 100 and row 101 must still be the blank
    // one.
    EXPECT_EQ(Form1->GrdAlumnos->Cells(1, 101), "");
    EXPECT_EQ(Form1->EdNombre->Text(), "Sobra");
    EXPECT_EQ(Form1->EdNota->Text(), "5");
    EXPECT_EQ(FocusedWidget(), Form1->EdNota->Widget());
}

TEST_F(AlumnosWindow, TheNewStudentIsInViewAndNoScrollBarCoversAColumn) {
    // The underlying table counts neither the header row nor the number column: its item (0, 0) is
    // the first student's name, which the grid calls Cells(1, 1).
    QTableWidget* table = Form1->GrdAlumnos->Table();
    for (int i = 1; i <= 100; ++i) {
        add(std::string("A").append(std::to_string(i)), "7.1");
        if (i != 10 && i != 100) continue;
        SCOPED_TRACE(i);
        // Once the events of the add are handled, as the user sees it.
        ExpectSoon(
            [&] { return table->viewport()->rect().contains(table->visualItemRect(table->item(i - 1, 0))); },
            "the row just added to come into view", std::chrono::seconds(2));
        // A maximum of 0 means there is nothing to scroll to sideways.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "the grid scrolls sideways";
        // The viewport leaves out the space a vertical scroll bar takes, so the right edge of the
        // Nota column must fall within its width.
        EXPECT_LE(table->columnViewportPosition(1) + table->columnWidth(1), table->viewport()->width())
            << "the scroll bar covers the Nota column";
        EXPECT_EQ(table->columnWidth(0), 148);
        EXPECT_EQ(table->columnWidth(1), 64);
    }
    // The rectangle is in viewport coordinates, so the tooltip can be asked for only because the
    // last add left row 99 in view.
    const QRect nota = table->visualItemRect(table->item(99, 1));
    EXPECT_EQ(ToolTipAt(table->viewport(), nota.center()), "7.09999990463257");
}

TEST_F(AlumnosWindow, AVeryLongNameIsWholeInItsTooltipAndInTheCopy) {
    const std::string nombre(2000, 'n');
    add(nombre, "8.5");
    QTableWidget* table = Form1->GrdAlumnos->Table();
    EXPECT_EQ(ToolTipAt(table->viewport(), table->visualItemRect(table->item(0, 0)).center()), nombre);
    EXPECT_EQ(ToolTipAt(table->viewport(), table->visualItemRect(table->item(0, 1)).center()), "")
        << "a grade that fits needs no tooltip";
    table->selectRow(0);
    // The key press is handled as a copy of the selected row, so the table gets the focus as it
    // would have under a user's hands.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // The copied line starts with the row number, then name and grade, separated by tabs.
    EXPECT_NE(QApplication::clipboard()->text().toStdString().find("1\t" + nombre + "\t8.5"),
              std::string::npos);
}

// A name as long as the edit holds, of digits (a number to the grid's
// shortening), of digits and blanks, and of emoji: typed, added, shown in its
// shortened cell and ordered with others within a small part of a second of
// processor time. A digit at a time, its shortening had taken a minute.
TEST_F(AlumnosWindow, ANameAsLongAsTheEditHoldsIsAddedShownAndOrderedAtOnce) {
    std::string digits, spaced, emoji;
    // The limit of 32767 counts UTF-16 units. Digits and blanks take one each, but an emoji takes
    // two units and four UTF-8 bytes, so 16383 of them make 32766 units and 65532 bytes.
    for (int i = 0; digits.size() < 32767; ++i) digits += static_cast<char>('0' + i % 10);
    while (spaced.size() < 32767) spaced += spaced.size() % 2 ? " " : "7";
    while (emoji.size() + 4 <= 4 * 16383) emoji += "😀";
    for (const std::string* nombre : {&digits, &spaced, &emoji}) {
        SCOPED_TRACE(nombre->substr(0, 12));
        // A second, short name gives the ordering something to compare the long one with.
        add("Bea", "6");
        Form1->EdNombre->SetText(*nombre);  // pasted: typed a key at a time it would take minutes
        TypeInto(Form1->EdNota, "8");
        // Events left over from filling the fields are handled before the clock starts, so they do
        // not count towards the limit.
        QApplication::processEvents();
        // std::clock measures the processor time of this process, so time spent waiting for other
        // programs does not count.
        const std::clock_t began = std::clock();
        Click(Form1->btnAgregar);
        QApplication::processEvents();  // the grid's paint, where a cell is shortened
        Click(Form1->btnOrdenAlfabetico);
        QApplication::processEvents();
        const double seconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
        EXPECT_LT(seconds, TimeLimit(0.5));
        ASSERT_GE(n, 2);
        // The ordering may have moved the long name, so it is looked for among the n students in
        // use and not at a fixed index.
        EXPECT_TRUE(std::any_of(alumnos, alumnos + n, [&](const Alumno& a) {
            return a.nombre.str() == *nombre;
        })) << "the name is stored whole";
        // Empties the table for the next name; otherwise the check for at least two students would
        // pass on those of the previous round.
        Form1->FormCreate(nullptr);
    }
}

}  // namespace

// What every window must do (testing/WindowConformance.h), described for this one;
// outside the anonymous namespace, as CTest puts its name in the tests' names.
struct AlumnosWindowTraits {
    using Form = TForm1;
    // The address of the global is a compile-time constant, whereas the pointer kept there changes
    // as windows are created.
    static constexpr TForm1** global = &Form1;
    static void Reset() { startAfresh(); }

    static inline const std::vector<std::string> tabOrder = {
        "EdNombre",           "EdNota",           "GrdAlumnos", "btnAgregar",
        "btnOrdenAlfabetico", "btnOrdenDeMerito", "btnSalir",
    };
    static inline const std::vector<FieldText<TForm1>> fieldNames = {{&TForm1::EdNombre, "Nombre"},
                                                                     {&TForm1::EdNota, "Nota"}};

    // A complete, valid entry: one press of Agregar with it would store a student, so an n still
    // at 0 shows that the button's work was not done.
    static inline const std::vector<FieldText<TForm1>> entry = {{&TForm1::EdNombre, "Ana"},
                                                                {&TForm1::EdNota, "5"}};
    static void ExpectNothingDone() { EXPECT_EQ(n, 0); }
    static std::vector<AltPress> Accelerators() {
        // The count reaches 1 only when both fields are filled in, since an add with a missing
        // field is refused.
        return {{.key = Qt::Key_A, .expect = [] { EXPECT_EQ(n, 1); }}};
    }
    static constexpr TButton* TForm1::*closeButton = &TForm1::btnSalir;

    static void ShowResults() {
        add("Ana", "8.5");
        add("Luis", "7.1");
    }

    // Its edits, and its buttons with Agregar twice as likely.
    static inline const std::vector<TEdit* TForm1::*> randomEdits = {&TForm1::EdNombre, &TForm1::EdNota};
    // btnSalir, named above as the close button, is not among the random choices.
    static inline const std::vector<TButton* TForm1::*> randomButtons = {
        &TForm1::btnAgregar, &TForm1::btnAgregar, &TForm1::btnOrdenAlfabetico, &TForm1::btnOrdenDeMerito};

    // After every action: the count within the table, and the grid showing
    // exactly the table, one row per student plus the empty last row.
    static void CheckAfterRandomAction(const RandomAction&) {
        // The range is asserted first because n then bounds the reads of alumnos and of the grid;
        // a wrong count would carry the loop past the table.
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 100);
        TStringGrid* grid = Form1->GrdAlumnos;
        ASSERT_EQ(grid->RowCount(), n + 2);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(grid->Cells(0, i + 1), IntToStr(i + 1));
            ASSERT_EQ(grid->Cells(1, i + 1), alumnos[i].nombre);
            // The stored float goes through the same conversion the grid shows, so a typed 7.1 is
            // expected as 7.09999990463257.
            ASSERT_EQ(grid->Cells(2, i + 1), FloatToStr(alumnos[i].nota));
            // NaN compares false with every number, itself included, so it would have no place in
            // an order of merit.
            ASSERT_TRUE(std::isfinite(alumnos[i].nota));
        }
        for (int c = 0; c < 3; ++c) ASSERT_EQ(grid->Cells(c, n + 1), "");
    }
    // With no student at the end, the checks after each action might have compared nothing but an
    // empty grid.
    static void AfterRandomUse() { EXPECT_GT(n, 0) << "the random user never added a student"; }
};
INSTANTIATE_WINDOW_CONFORMANCE(AlumnosWindow, AlumnosWindowTraits);
