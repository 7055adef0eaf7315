// Students pasted into the grid: from a spreadsheet or from the grid's own
// "Copiar todo", all of a block or none of it.

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "forms/access/Announcements.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using Row = std::vector<std::string>;

std::vector<Row> rows() { return GridRows(Form1->GrdAlumnos); }

// Ctrl+V on the grid, as a user pastes, with the text on the clipboard.
std::vector<ModalBox> paste(const std::string& text, std::vector<Reply> replies = {}) {
    // Clipboard first, key second: the key event is handled within the call, so the text must
    // already be there when the paste reads it.
    QApplication::clipboard()->setText(QString::fromStdString(text));
    Form1->GrdAlumnos->SetFocus();
    // The result holds the boxes that came up while pasting. An empty list therefore means the
    // block was taken without complaint, and a refusal needs a reply to close its box.
    return WithReplies(std::move(replies),
                       [] { QTest::keyClick(Form1->GrdAlumnos->Table(), Qt::Key_V, Qt::ControlModifier); });
}

std::string told() { return LastAnnouncement(Form1->Window()).toStdString(); }

class AlumnosPaste : public FormTest<TForm1, &Form1> {
protected:
    // The table is a global that outlives the window, so records left by an earlier test are
    // blanked before the base class sets up the form.
    void SetUp() override {
        std::fill(std::begin(alumnos), std::end(alumnos), Alumno{});
        FormTest::SetUp();
    }
};

TEST_F(AlumnosPaste, EachLineOfASpreadsheetBecomesAStudentNumberedAfterThoseThere) {
    DecimalSeparatorScope comma(",");  // a Spanish spreadsheet's grades
    TypeInto(Form1->EdNombre, "Ana");
    TypeInto(Form1->EdNota, "9");
    Click(Form1->btnAgregar);
    // A half-typed name is left in the field on purpose, to prove later that a paste neither uses
    // nor clears it.
    TypeInto(Form1->EdNombre, "a medio escribir");
    // The third line has a name of three spaces, which counts as a name and is kept as it is,
    // while the spaces around -2 are dropped in reading the grade. The final line break adds no
    // fourth student.
    EXPECT_TRUE(paste("Luis\t7,1\r\nBea\t8,3\r\n   \t -2 \r\n").empty());
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "9"},
                                        {"2", "Luis", "7,09999990463257"},
                                        {"3", "Bea", "8,30000019073486"},
                                        {"4", "   ", "-2"},
                                        {"", "", ""}}));
    EXPECT_EQ(n, 4);
    // Compared as a float: the grid's 8,30000019073486 is this same stored value written with more
    // digits, not a loss made by the paste.
    EXPECT_EQ(alumnos[2].nota, 8.3f);
    EXPECT_EQ(told(), "Pegadas 3 filas");
    EXPECT_EQ(FocusedWidget(), Form1->GrdAlumnos->Widget()) << "the keyboard stays where the paste went";
    EXPECT_EQ(Form1->EdNombre->Text(), "a medio escribir") << "a paste leaves the fields alone";
}

TEST_F(AlumnosPaste, WhatCopiarTodoCopiedPastesBackAsTheSameTableInAFreshWindow) {
    // Four separate pastes of one line each. The two Anas and the tiny negative grade check that
    // equal names and exponents survive the round trip.
    for (const char* entered : {"Carla\t7", "Ana\t9.5", "Ñandú Pérez\t8.3", "Ana\t-1e-7"}) paste(entered);
    Click(Form1->btnOrdenAlfabetico);
    const std::vector<Row> before = rows();
    // The copied text carries the heading line and the number column, so pasting it back also
    // shows that both are recognised and not taken as student data.
    const std::string copied = CopyFromMenu(Form1->GrdAlumnos->Table(), "Copiar todo");
    EXPECT_EQ(told(), "Copiado: 4 filas");
    ReopenWindow();
    // The new window starts with just the empty row, so whatever appears after the paste can come
    // only from the clipboard.
    ASSERT_EQ(rows(), (std::vector<Row>{{"", "", ""}}));
    EXPECT_TRUE(paste(copied).empty());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(told(), "Pegadas 4 filas");
}

TEST_F(AlumnosPaste, ABlockWithOneBadLineIsRefusedWholeNamingTheLine) {
    paste("Ana\t8.5");
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {"Luis\t7\n\t6", "Línea 2: No se ingresaron completamente los datos"},
        {"Luis\t7\nBea", "Línea 2: No se ingresaron completamente los datos"},
        {"Luis\t7\n\nBea\t6", "Línea 2: No se ingresaron completamente los datos"},
        {"Luis\t7\nBea\t6\nCarla\tabc", "Línea 3: 'abc' no es un valor de punto flotante válido"},
        {"Luis\t8,5",
         "Línea 1: '8,5' no es un valor de punto flotante válido; se espera el punto decimal: 8.5"},
        {"\tNombre\tNota\n1\tLuis\t1e39",
         "Línea 2: Desbordamiento de punto flotante: '1e39' excede el rango de los números reales de "
         "precisión simple"},
        {"Luis\t7\tx\ty", "Línea 1: tiene 4 columnas; se esperan 2: Nombre, Nota"},
        {"Luis\t7\tx", "Línea 1: tiene 3 columnas; se esperan 2: Nombre, Nota"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        const std::string toldBefore = told();
        EXPECT_EQ(paste(c.text, {Reply::Ok()}), std::vector{ErrorBox(c.error)});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "8.5"}, {"", "", ""}}));
        EXPECT_EQ(told(), toldBefore) << "the error box tells it";
    }
}

TEST_F(AlumnosPaste, ABlockThatWouldPassAHundredStudentsIsRefusedWhole) {
    std::string ninetyEight;
    for (int i = 1; i <= 98; ++i) ninetyEight += "A" + std::to_string(i) + "\t" + std::to_string(i) + "\n";
    EXPECT_TRUE(paste(ninetyEight).empty());
    ASSERT_EQ(n, 98);
    // 98 and 3 would make 101, so not even the two that fit go in; the next paste, 98 and 2, lands
    // exactly on the limit.
    EXPECT_EQ(paste("B\t1\nC\t2\nD\t3", {Reply::Ok()}),
              std::vector{Message("No se pueden agregar más de 100 alumnos")});
    EXPECT_EQ(n, 98);
    // One heading row, 98 students and the empty last row make 100; with the table full the same
    // sum gives 102.
    EXPECT_EQ(Form1->GrdAlumnos->RowCount(), 100);
    EXPECT_TRUE(paste("B\t1\nC\t2").empty()) << "a block that fills the table to 100 goes in";
    EXPECT_EQ(n, 100);
    // Cells takes the column first, then the row. Row 0 holds the headings, so student 100 is on
    // row 100.
    EXPECT_EQ(Form1->GrdAlumnos->Cells(1, 100), "C");
    EXPECT_EQ(Form1->GrdAlumnos->RowCount(), 102);
}

TEST_F(AlumnosPaste, TheGridsMenuPastesAsCtrlVDoes) {
    QApplication::clipboard()->setText("Ana\t8.5\nLuis\t7");
    ChooseEntry(OpenMenu(Form1->GrdAlumnos->Table(), MenuWay::ShiftF10), "Pegar filas");
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "8.5"}, {"2", "Luis", "7"}, {"", "", ""}}));
    EXPECT_EQ(told(), "Pegadas 2 filas");
    // A single line, to check the singular wording of the announcement.
    QApplication::clipboard()->setText("Bea\t6");
    ChooseEntry(OpenMenu(Form1->GrdAlumnos->Table()), "Pegar filas");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(told(), "Pegada 1 fila");
}

}  // namespace
