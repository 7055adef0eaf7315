// A mistyped point mended in place, a point removed and any change to the
// table undone and redone, Limpiar included, from the keyboard and the menu.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "forms/access/Announcements.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using Row = std::vector<std::string>;

// The table exactly: each coordinate's bits, the count.
struct Stored {
    // Kept as bits, not floats, so that 0 and -0, which == on floats holds equal, count as
    // different: an undo must bring back the very same value.
    std::uint32_t x;
    std::uint32_t y;
    friend bool operator==(const Stored&, const Stored&) = default;
    friend void PrintTo(const Stored& s, std::ostream* out) {
        *out << "(" << std::bit_cast<float>(s.x) << ", " << std::bit_cast<float>(s.y) << ")";
    }
};
// A copy of the n records in use, taken before and after a change; leftovers in puntos beyond the
// count are left out.
std::vector<Stored> stored() {
    std::vector<Stored> table;
    for (int i = 0; i < n; ++i)
        table.push_back(
            {std::bit_cast<std::uint32_t>(puntos[i].x), std::bit_cast<std::uint32_t>(puntos[i].y)});
    return table;
}

std::string told() { return LastAnnouncement(Form1->Window()).toStdString(); }
QTableWidget* table() { return Form1->GrdPuntos->Table(); }

// Row first, then column, the reverse of the grid's Cells(col, row). Row 0 and column 0 hold the
// headers and the numbers, so (2, 2) is the Y of puntos[1].
void onCell(int row, int col) { KeyboardOnCell(Form1->GrdPuntos, row, col); }

class PuntosChanges : public FreshWindow {
protected:
    // The base opens the window first, as the paste needs Form1. The separator set here ends with
    // SetUp, so a test that depends on one opens its own scope. startAfresh leaves n at 7, so a
    // count of 3 shows that the table began anew.
    void SetUp() override {
        FreshWindow::SetUp();
        DecimalSeparatorScope point(".");
        ASSERT_TRUE(PasteInto(Form1->GrdPuntos, "1\t3\n2\t5\n3\t7").empty());
        ASSERT_EQ(n, 3);
    }
    static std::vector<Row> rows() { return GridRows(Form1->GrdPuntos); }
    static std::string equation() { return Form1->EdEcuacion->Text().str(); }
};

TEST_F(PuntosChanges, ACoordinateChangedInPlaceIsStoredAsAgregarStoresItAndTheEquationWaitsForCalcular) {
    DecimalSeparatorScope point(".");
    WithReplies({}, [] { Click(Form1->btnCalcular); });
    ASSERT_EQ(equation(), "Y = 2 X + 1");
    onCell(2, 2);
    EXPECT_TRUE(WithReplies({}, [] { Keys("{F2}5.1{Return}"); }).empty());
    EXPECT_EQ(puntos[1].y, 5.1f);
    // The grid shows the stored float to 15 significant digits, so the 5.1 typed comes back as
    // 5.09999990463257.
    EXPECT_EQ(rows(), (std::vector<Row>{
                          {"1", "1", "3"}, {"2", "2", "5.09999990463257"}, {"3", "3", "7"}, {"", "", ""}}));
    EXPECT_EQ(told(), "Y de la fila 2: 5.09999990463257");
    EXPECT_EQ(equation(), "Y = 2 X + 1") << "left as Agregar leaves it";
    EXPECT_FALSE(rectaVigente) << "the chart shows no line until the next Calcular";
    WithReplies({}, [] { Click(Form1->btnCalcular); });
    // The slope is still 2, but the mean of y is now about 15.1 / 3 = 5.0333, so the intercept
    // moves from 1 to about 1.0333.
    EXPECT_NE(equation(), "Y = 2 X + 1");
}

TEST_F(PuntosChanges, ACoordinateAgregarWouldRefuseIsRefusedWithItsBoxAndNothingChanges) {
    DecimalSeparatorScope comma(",");
    const std::vector<Stored> before = stored();
    const std::vector<Row> shown = rows();
    const struct {
        int col;
        const char* typed;
        ModalBox box;
    } refused[] = {
        {1, "{Backspace}", Message("No se ingresaron completamente los datos")},
        {2, "{Backspace}", Message("No se ingresaron completamente los datos")},
        {1, "0.5", ErrorBox("'0.5' no es un valor de punto flotante válido; se espera la coma decimal: 0,5")},
        {2, "x", ErrorBox("'x' no es un valor de punto flotante válido")},
    };
    // Row 3 shows 3 and 7, one character each, so a single Backspace empties either cell. Under
    // the comma, 0.5 is refused with the corrected spelling in the message.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        onCell(3, c.col);
        const std::string typed = c.typed;
        EXPECT_EQ(WithReplies({Reply::Ok()}, [&] { Keys("{F2}" + typed + "{Return}"); }), std::vector{c.box});
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(rows(), shown);
    }
}

TEST_F(PuntosChanges, SuprOnRowTwoOfThreeRenumbers) {
    onCell(2, 1);
    Keys("{Delete}");
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"2", "3", "7"}, {"", "", ""}}));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(told(), "Fila 2 borrada");
}

TEST_F(PuntosChanges, LimpiarThenCtrlZGivesBackEveryPointAndCalcularTheSameLine) {
    DecimalSeparatorScope point(".");
    // The three points of SetUp must go first, or a hundred more would pass the limit of 100.
    Click(Form1->btnLimpiar);
    // y = (37i - 400) / 100, written with an exponent and so without a decimal separator: i = 0
    // gives -400e-2 = -4, i = 99 gives 3263e-2 = 32.63.
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += std::to_string(i) + "\t" + std::to_string(i * 37 - 400) + "e-2\n";
    ASSERT_TRUE(PasteInto(Form1->GrdPuntos, hundred).empty());
    ASSERT_EQ(n, 100);
    WithReplies({}, [] { Click(Form1->btnCalcular); });
    const std::string line = equation();
    const std::vector<Stored> before = stored();
    const std::vector<Row> shown = rows();
    Click(Form1->btnLimpiar);
    ASSERT_EQ(n, 0);
    // Ctrl+Z goes to the focused widget, and in an edit it undoes typing instead of the table's
    // change.
    Form1->GrdPuntos->SetFocus();
    Keys("{Ctrl+Z}");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(told(), "Deshecho: Limpiar; 100 puntos");
    EXPECT_EQ(equation(), "") << "as Limpiar left it, until Calcular";
    WithReplies({}, [] { Click(Form1->btnCalcular); });
    EXPECT_EQ(equation(), line);
    // A paste that would pass 100 points still changes nothing.
    EXPECT_EQ(PasteInto(Form1->GrdPuntos, "1\t1", {Reply::Ok()}),
              std::vector{Message("No se pueden agregar más de 100 puntos")});
    EXPECT_EQ(stored(), before);
}

TEST_F(PuntosChanges, EveryKindOfChangeIsUndoneAndRedoneExactly) {
    DecimalSeparatorScope point(".");
    const struct {
        const char* step;
        std::function<void()> change;
    } changes[] = {
        {"Agregar", [] { add("0.1", "-2"); }},
        {"Pegar", [] { PasteInto(Form1->GrdPuntos, "4\t1e-7\n5\t-0"); }},
        {"cambiar la fila 1",
         [] {
             onCell(1, 1);
             Keys("{F2}1e30{Return}");
         }},
        {"borrar la fila 2",
         [] {
             onCell(2, 2);
             Keys("{Delete}");
         }},
        {"Limpiar", [] { Click(Form1->btnLimpiar); }},
    };
    // The steps build on one another: redo puts the change back after the undo, so the next step
    // starts from the table this one left. The counts run 3, 4, 6, 6, 5, 0.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.step);
        const std::vector<Stored> before = stored();
        const std::vector<Row> shownBefore = rows();
        WithReplies({}, c.change);
        const std::vector<Stored> after = stored();
        const std::vector<Row> shownAfter = rows();
        // A step that changed nothing would let the undo checks below pass without testing
        // anything.
        ASSERT_NE(after, before);
        Form1->GrdPuntos->SetFocus();
        ChooseEntry(OpenMenu(table(), MenuWay::ShiftF10), std::string("Deshacer: ") + c.step);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(rows(), shownBefore);
        // The focus must be back on the table once the menu closes, or the Ctrl+Y below would go
        // elsewhere.
        EXPECT_EQ(FocusedWidget(), table());
        Keys("{Ctrl+Y}");
        EXPECT_EQ(stored(), after);
        EXPECT_EQ(rows(), shownAfter);
    }
}

// With the focus in Edx, Ctrl+Z takes back the typed 12; the paste of SetUp, the last change to
// the table, stays.
TEST_F(PuntosChanges, TheEditsOwnCtrlZStillUndoesTheirTyping) {
    const std::vector<Stored> before = stored();
    Form1->Edx->SetFocus();
    Keys("12{Ctrl+Z}");
    EXPECT_EQ(Form1->Edx->Text(), "");
    EXPECT_EQ(stored(), before);
}

}  // namespace
