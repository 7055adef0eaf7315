// A typo mended in place, a row removed and any change to the class undone
// and redone, from the keyboard and the grid's menu.

#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "forms/TableChanges.h"
#include "forms/access/Announcements.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using Row = std::vector<std::string>;

// The table exactly: each name, each grade's bits, the count.
struct Stored {
    std::string nombre;
    // Kept as bits because comparing floats would call 0 and -0 equal, and an undo that lost the
    // sign would go unnoticed.
    std::uint32_t nota;
    friend bool operator==(const Stored&, const Stored&) = default;
    // Found by the test library when a comparison fails, so the message shows the grade as a
    // number and not as its bits.
    friend void PrintTo(const Stored& s, std::ostream* out) {
        *out << s.nombre << " " << std::bit_cast<float>(s.nota);
    }
};
// A snapshot of the first n records with its own copies of the names, so later changes to the
// table do not alter it.
std::vector<Stored> stored() {
    std::vector<Stored> table;
    for (int i = 0; i < n; ++i)
        table.push_back({alumnos[i].nombre.str(), std::bit_cast<std::uint32_t>(alumnos[i].nota)});
    return table;
}

std::string told() { return LastAnnouncement(Form1->Window()).toStdString(); }

QTableWidget* table() { return Form1->GrdAlumnos->Table(); }

// Column 1 the name, 2 the grade.
void onCell(int row, int col) { KeyboardOnCell(Form1->GrdAlumnos, row, col); }

// The menu is closed again before returning, so that the keys a test sends next reach the grid. A
// menu that did not open gives an empty list.
std::vector<std::string> menu() {
    QMenu* opened = OpenMenu(table(), MenuWay::ShiftF10);
    std::vector<std::string> entries = opened ? MenuEntries(opened) : std::vector<std::string>{};
    CloseMenus();
    return entries;
}

// Finds an entry by its beginning, enabled or disabled, as disabled ones are listed in brackets:
// "Deshacer" matches both "Deshacer: Agregar" and "[Deshacer]". The brackets stay in the result,
// so the caller can tell which it was.
std::string entryStarting(const std::string& start) {
    for (const std::string& entry : menu())
        if (entry.rfind(start, 0) == 0 || entry.rfind("[" + start, 0) == 0) return entry;
    return "";
}

class AlumnosChanges : public FreshWindow {
protected:
    // Each of these adds is also a step in the history, so every test begins with three steps that
    // can be undone. Tests that count undos or expect "Deshacer: Agregar" rely on this.
    void SetUp() override {
        FreshWindow::SetUp();
        for (auto [nombre, nota] : {std::pair{"Carla", "6"}, {"Ana", "9.5"}, {"Luis", "7.1"}})
            add(nombre, nota);
        ASSERT_EQ(n, 3);
    }
    static std::vector<Row> rows() { return GridRows(Form1->GrdAlumnos); }
};

TEST_F(AlumnosChanges, AGradeChangedInPlaceIsStoredAsAgregarStoresItAndShownAsTheStoredFloat) {
    DecimalSeparatorScope comma(",");
    onCell(2, 2);
    EXPECT_TRUE(WithReplies({}, [] { Keys("{F2}5,6{Return}"); }).empty());
    // Row 2 on screen is record 1. The typed 5,6 is stored as the nearest float, and the grid then
    // shows that float, 5,59999990463257, rather than the text typed.
    EXPECT_EQ(alumnos[1].nota, 5.6f);
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Carla", "6"},
                                        {"2", "Ana", "5,59999990463257"},
                                        {"3", "Luis", "7,09999990463257"},
                                        {"", "", ""}}));
    EXPECT_EQ(told(), "Nota de la fila 2: 5,59999990463257");
    EXPECT_EQ(FocusedWidget(), table()) << "the keyboard goes back to the grid";
    // The Qt table counts rows from 0 without the headings, so its row 1 is the grid's row 2.
    EXPECT_EQ(table()->currentIndex().row(), 1);
    EXPECT_EQ(entryStarting("Deshacer"), "Deshacer: cambiar la fila 2");
}

TEST_F(AlumnosChanges, ANameIsOpenedWholeByEnterOrADoubleClickAndStoredAsTyped) {
    onCell(1, 1);
    Keys("{Return}");
    // The cast gives null if the keyboard is on anything but a line editor, which is how the test
    // tells whether a cell was opened.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "Enter opens the cell";
    EXPECT_EQ(editor->text(), "Carla");
    EXPECT_EQ(editor->selectedText(), "Carla") << "typing replaces the whole text";
    Keys("  Ñandú {Return}");
    // The spaces at both ends are part of the name and must be stored untrimmed.
    EXPECT_EQ(alumnos[0].nombre, "  Ñandú ");
    EXPECT_EQ(Form1->GrdAlumnos->Cells(1, 1), "  Ñandú ");

    // Index (2, 0) in Qt's count is the third student's name: the headings and the number column
    // are outside the table's own cells.
    const QRect cell = table()->visualRect(table()->model()->index(2, 0));
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "a double-click opens the cell";
    EXPECT_EQ(editor->text(), "Luis");
    Keys("Lucas{Return}");
    EXPECT_EQ(alumnos[2].nombre, "Lucas");
    EXPECT_EQ(n, 3);
}

TEST_F(AlumnosChanges, EscapeKeepsTheOldTextAndTheEmptyRowAndTheHeadersOpenNothing) {
    const std::vector<Stored> before = stored();
    onCell(1, 2);
    Keys("{F2}1{Escape}");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(Form1->GrdAlumnos->Cells(2, 1), "6");
    EXPECT_EQ(FocusedWidget(), table());
    onCell(4, 1);  // the empty row
    Keys("{F2}");
    EXPECT_EQ(FocusedWidget(), table()) << "the empty row is no student to change";
    // Typing straight onto the empty row must not open it either; new students come from the add
    // button or a paste.
    Keys("Zoe{Return}");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(rows().back(), (Row{"", "", ""}));
}

TEST_F(AlumnosChanges, LeavingTheCellForAnotherControlTakesItsTextAsASpreadsheetDoes) {
    onCell(3, 2);
    Keys("{F2}4");
    QTest::mouseClick(Form1->EdNombre->Widget(), Qt::LeftButton);
    // Waits for the value instead of reading it at once, since the grade may be taken only after
    // the click has been handled.
    ExpectSoon([] { return alumnos[2].nota == 4.0f; }, "the grade taken as the keyboard left the cell");
    EXPECT_EQ(Form1->GrdAlumnos->Cells(2, 3), "4");
    EXPECT_EQ(FocusedWidget(), Form1->EdNombre->Widget()) << "the keyboard where the click put it";
    EXPECT_EQ(n, 3);
}

TEST_F(AlumnosChanges, ATextAgregarWouldRefuseIsRefusedWithItsBoxAndNothingChanges) {
    const std::vector<Stored> before = stored();
    const std::vector<Row> shown = rows();
    // The cell opens with its whole text selected, so one Backspace empties it. 1e39 is a
    // well-formed number but lies above the largest float, about 3.4e38, and so gets the overflow
    // message instead of the format one.
    const struct {
        int col;
        const char* typed;
        ModalBox box;
    } refused[] = {
        {2, "{Backspace}", Message("No se ingresaron completamente los datos")},
        {1, "{Backspace}", Message("No se ingresaron completamente los datos")},
        {2, "abc", ErrorBox("'abc' no es un valor de punto flotante válido")},
        {2, "8,5",
         ErrorBox("'8,5' no es un valor de punto flotante válido; se espera el punto decimal: 8.5")},
        {2, "1e39",
         ErrorBox("Desbordamiento de punto flotante: '1e39' excede el rango de los números reales de "
                  "precisión simple")},
    };
    DecimalSeparatorScope point(".");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        onCell(2, c.col);
        const std::string toldBefore = told();
        const std::string typed = c.typed;
        // The OK closes the box; without a reply to give, the key press would have nothing to
        // answer it with.
        EXPECT_EQ(WithReplies({Reply::Ok()}, [&] { Keys("{F2}" + typed + "{Return}"); }), std::vector{c.box});
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(rows(), shown);
        EXPECT_EQ(told(), toldBefore) << "the box tells it";
    }
    // The newest step is still the last add made in SetUp.
    EXPECT_EQ(entryStarting("Deshacer"), "Deshacer: Agregar") << "a refused change is no step";
}

TEST_F(AlumnosChanges, SuprOnRowTwoOfThreeRenumbersAndTheEmptyRowStillFollows) {
    onCell(2, 1);
    EXPECT_TRUE(WithReplies({}, [] { Keys("{Delete}"); }).empty());
    // Luis moves from record 2 to record 1 and is renumbered from 3 to 2, so the numbers stay
    // consecutive.
    EXPECT_EQ(rows(),
              (std::vector<Row>{{"1", "Carla", "6"}, {"2", "Luis", "7.09999990463257"}, {"", "", ""}}));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(told(), "Fila 2 borrada");
    EXPECT_EQ(table()->currentIndex().row(), 1) << "the keyboard stays on row 2, now Luis";
    add("Zoe", "4");
    EXPECT_EQ(rows()[2], (Row{"3", "Zoe", "4"})) << "the next add follows the rows left";
}

TEST_F(AlumnosChanges, BorrarFilasInTheMenuRemovesTheChosenRowsAndShowsSupr) {
    Form1->GrdAlumnos->SetFocus();
    // Rows 1 and 3 are chosen, with Ana between them left alone, so the removal has to cope with a
    // selection that is not one block.
    table()->selectRow(0);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      table()->visualRect(table()->model()->index(2, 0)).center());
    QMenu* opened = OpenMenu(table(), MenuWay::ShiftF10);
    ASSERT_NE(opened, nullptr);
    const QList<QAction*> actions = opened->actions();
    const auto borrar = std::find_if(actions.begin(), actions.end(),
                                     [](const QAction* a) { return a->text() == "Borrar filas"; });
    ASSERT_NE(borrar, actions.end()) << testing::PrintToString(MenuEntries(opened));
    EXPECT_EQ((*borrar)->shortcut(), QKeySequence(Qt::Key_Delete)) << "Supr shown beside it";
    EXPECT_TRUE((*borrar)->isShortcutVisibleInContextMenu());
    ChooseEntry(opened, "Borrar filas");
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "9.5"}, {"", "", ""}}));
    EXPECT_EQ(told(), "2 filas borradas");
    // Both rows go in a single step, so one undo would bring them back together.
    EXPECT_EQ(entryStarting("Deshacer"), "Deshacer: borrar 2 filas");
}

// Each kind of change, undone and redone: Ctrl+Z gives back the table exactly
// as it was, Ctrl+Y (or Ctrl+Mayús+Z) as the change left it, and the menu
// names the step.
TEST_F(AlumnosChanges, EveryKindOfChangeIsUndoneAndRedoneExactly) {
    // The changes build on one another: 3 students become 4 with Bea, 6 after the paste and 5
    // after the removal, and then both orderings run on those 5. Reordering this list can leave a
    // step with nothing to change, which the check that the table differs would report.
    const struct {
        const char* step;
        std::function<void()> change;
        const char* redo;
    } changes[] = {
        {"Agregar", [] { add("Bea", "8.3"); }, "{Ctrl+Y}"},
        {"Pegar", [] { PasteInto(Form1->GrdAlumnos, "Dan\t5\nAbel\t0.1"); }, "{Ctrl+Shift+Z}"},
        {"cambiar la fila 3",
         [] {
             onCell(3, 2);
             // Minus zero is stored with its sign, which only the comparison by bits can confirm
             // after undo and redo.
             Keys("{F2}-0{Return}");
         },
         "{Ctrl+Y}"},
        {"borrar la fila 1",
         [] {
             onCell(1, 1);
             Keys("{Delete}");
         },
         "{Ctrl+Y}"},
        {"Orden de Mérito", [] { Click(Form1->btnOrdenDeMerito); }, "{Ctrl+Shift+Z}"},
        {"Orden Alfabetico", [] { Click(Form1->btnOrdenAlfabetico); }, "{Ctrl+Y}"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.step);
        const std::vector<Stored> before = stored();
        const std::vector<Row> shownBefore = rows();
        WithReplies({}, c.change);
        const std::vector<Stored> after = stored();
        const std::vector<Row> shownAfter = rows();
        ASSERT_NE(after, before);
        EXPECT_EQ(entryStarting("Deshacer"), std::string("Deshacer: ") + c.step);
        // Ctrl+Z reaches the table's history only from the grid; in an edit field it undoes the
        // typing there.
        Form1->GrdAlumnos->SetFocus();
        Keys("{Ctrl+Z}");
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(rows(), shownBefore);
        // The count announced is that of the table now showing: undoing the first add says 3
        // alumnos, redoing it says 4.
        EXPECT_EQ(told(),
                  "Deshecho: " + std::string(c.step) + "; " + std::to_string(before.size()) + " alumnos");
        EXPECT_EQ(entryStarting("Rehacer"), std::string("Rehacer: ") + c.step);
        Keys(c.redo);
        EXPECT_EQ(stored(), after);
        EXPECT_EQ(rows(), shownAfter);
        EXPECT_EQ(told(),
                  "Rehecho: " + std::string(c.step) + "; " + std::to_string(after.size()) + " alumnos");
        // Each round ends with its change redone and nothing left to redo, so the next one starts
        // from the changed table.
        EXPECT_EQ(entryStarting("Rehacer"), "[Rehacer]");
    }
}

TEST_F(AlumnosChanges, UndoStepsBackInOrderAndANewChangeDropsWhatCouldBeRedone) {
    // states[0] is the table as SetUp left it, states[1] after the ordering and states[2] after
    // the removal, so undoing step i must give back states[i - 1].
    std::vector<std::vector<Stored>> states{stored()};
    Click(Form1->btnOrdenAlfabetico);
    states.push_back(stored());
    onCell(1, 1);
    Keys("{Delete}");
    states.push_back(stored());
    Form1->GrdAlumnos->SetFocus();
    for (int i = 2; i > 0; --i) {
        Keys("{Ctrl+Z}");
        EXPECT_EQ(stored(), states[i - 1]);
    }
    // Undone through the menu too, entry by entry.
    Keys("{Ctrl+Y}");
    EXPECT_EQ(stored(), states[1]);
    ChooseEntry(OpenMenu(table(), MenuWay::ShiftF10), "Deshacer: Orden Alfabetico");
    EXPECT_EQ(stored(), states[0]);
    // A new change after an undo discards the ordering and the removal that were waiting to be
    // redone.
    add("Zoe", "1");
    EXPECT_EQ(entryStarting("Rehacer"), "[Rehacer]");
    Form1->GrdAlumnos->SetFocus();
    Keys("{Ctrl+Y}");
    EXPECT_EQ(told(), "Nada que rehacer");
    EXPECT_EQ(n, 4);
    // Four undos empty the table: Zoe's add and the three from SetUp. The ordering was already
    // undone and is no longer in the history.
    for (int i = 0; i < 4; ++i) Keys("{Ctrl+Z}");
    EXPECT_EQ(n, 0) << "back to before the first add";
    EXPECT_EQ(rows(), (std::vector<Row>{{"", "", ""}}));
    Keys("{Ctrl+Z}");
    EXPECT_EQ(told(), "Nada que deshacer");
}

TEST_F(AlumnosChanges, AnEditFieldsOwnCtrlZStillUndoesItsTyping) {
    const std::vector<Stored> before = stored();
    Form1->EdNombre->SetFocus();
    Keys("Bea{Ctrl+Z}");
    EXPECT_EQ(Form1->EdNombre->Text(), "");
    EXPECT_EQ(stored(), before);
    onCell(1, 1);
    // The typing replaced the selected name, so undoing it restores "Carla" with the editor still
    // open. Escape then closes it without storing anything.
    Keys("{F2}Zoe{Ctrl+Z}");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Carla") << "the cell's Ctrl+Z undoes the typing in it";
    Keys("{Escape}");
    EXPECT_EQ(stored(), before);
}

// A thousand changes keep the last hundred steps, and the memory they hold
// stays flat once the history is full.
TEST_F(AlumnosChanges, AThousandChangesKeepAHundredStepsInBoundedMemory) {
    std::string hundred;
    // 97 pasted students and the 3 from SetUp fill the table to its limit of 100, so each step is
    // recorded with a full table.
    for (int i = 1; i <= 97; ++i) hundred += "A" + std::to_string(i) + "\t" + std::to_string(i) + "\n";
    PasteInto(Form1->GrdAlumnos, hundred);
    ASSERT_EQ(n, 100);
    auto alternate = [](int times) {
        // Even turns sort by name and odd ones by grade. The counts passed are even, so each run
        // ends in order of merit and the next begins with a real reordering.
        for (int i = 0; i < times; ++i) Click(i % 2 ? Form1->btnOrdenDeMerito : Form1->btnOrdenAlfabetico);
    };
    // Twice the number of steps kept, so the history is already full when the first memory reading
    // is taken.
    alternate(200);
    // Bytes the allocator has handed out and not got back, for the whole process; the margin below
    // allows for memory that has nothing to do with the history.
    const std::size_t full = mallinfo2().uordblks;
    alternate(1000);
    const std::size_t after = mallinfo2().uordblks;
    // Unbounded, the thousand steps would hold a thousand tables.
    EXPECT_LT(after, full + 512 * 1024) << full << " bytes before, " << after << " after";
    Form1->GrdAlumnos->SetFocus();
    int undone = 0;
    // The bound of 150 lies above the steps kept, so a history that is too long fails the test
    // rather than looping on. The break comes before the increment, so the attempt that finds
    // nothing to undo is not counted.
    for (; undone < 150; ++undone) {
        Keys("{Ctrl+Z}");
        if (told() == "Nada que deshacer") break;
    }
    EXPECT_EQ(undone, KeptSteps);
}

}  // namespace
