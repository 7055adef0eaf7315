// The grades window from the keyboard alone, as fast as people enter a class.

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

using Row = std::vector<std::string>;

// The cases type into the real window through Keys and then compare the whole grid, so a key sent
// to the wrong field shows up as a wrong row.
class AlumnosKeyboard : public FreshWindow {
protected:
    static std::vector<Row> rows() { return GridRows(Form1->GrdAlumnos); }
};

TEST_F(AlumnosKeyboard, NamesAndGradesJoinedByAltAAreAddedAsTypedAtAnySpeed) {
    for (int pause : {0, 30}) {
        SCOPED_TRACE(pause);
        // Row numbers are expected to start at 1 in both rounds, so the students of the round
        // without pauses must be gone before the slower one begins.
        ReopenWindow();
        const auto boxes =
            WithReplies({}, [pause] { Keys("Ana{Tab}8.5{Alt+A}Yolanda{Tab}7.1{Alt+A}Carla", pause); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(rows(), (std::vector<Row>{
                              {"1", "Ana", "8.5"}, {"2", "Yolanda", "7.09999990463257"}, {"", "", ""}}));
        EXPECT_EQ(Form1->EdNombre->Text(), "Carla");
        EXPECT_EQ(Form1->EdNota->Text(), "");
    }
}

TEST_F(AlumnosKeyboard, AfterTheErrorBoxTheGradeIsCorrectedWhereItWasTyped) {
    Keys("Ana{Tab}ocho");
    const auto boxes = WithReplies({Reply::Ok()}, [] { Keys("{Alt+A}"); });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FocusedWidget(), Form1->EdNota->Widget());
    // Four backspaces remove the four letters of "ocho". No Tab or click comes first, so the add
    // succeeds only if closing the box gave the focus back to the grade.
    Keys("{Backspace}{Backspace}{Backspace}{Backspace}8{Alt+A}");
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Ana", "8"}, {"", "", ""}}));
}

TEST_F(AlumnosKeyboard, ACellCopiedFromASpreadsheetIsAGradeAndASecondLineNeverReachesAName) {
    QGuiApplication::clipboard()->setText("Primera\r\nSegunda");
    Keys("{Ctrl+V}{Tab}");
    // The line break that ends a copied cell must not spoil the grade: "8.5\r\n" is stored as 8.5.
    QGuiApplication::clipboard()->setText("8.5\r\n");
    const auto boxes = WithReplies({}, [] { Keys("{Ctrl+V}{Alt+A}"); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "Primera", "8.5"}, {"", "", ""}}));
}

TEST_F(AlumnosKeyboard, TheWholeGridCopiesAsASpreadsheetTableWithoutTheEmptyRow) {
    Keys("Ana{Tab}8.5{Alt+A}Luis{Tab}7.1{Alt+A}");
    Form1->GrdAlumnos->SetFocus();
    Keys("{Ctrl+A}{Ctrl+C}");
    // The leading tab is the empty heading of the number column, and no line break follows the
    // last student.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "\tNombre\tNota\n1\tAna\t8.5\n2\tLuis\t7.09999990463257");
}

}  // namespace
