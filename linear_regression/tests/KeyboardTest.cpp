// The regression window from the keyboard alone, points entered at full speed.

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

using RegresionKeyboard = FreshWindow;

TEST_F(RegresionKeyboard, PointsJoinedByAltAAndAltCAreAddedAndFittedAsTypedAtAnySpeed) {
    for (int pause : {0, 30}) {
        SCOPED_TRACE(pause);
        ReopenWindow();
        // The first two adds store (1, 3) and (2, 5), so Alt+C writes slope (5 - 3) / (2 - 1) = 2
        // and intercept 3 - 2 = 1. The third point goes in after that fit, and the closing 7 shows
        // focus back in Edx.
        const auto boxes =
            WithReplies({}, [pause] { Keys("1{Tab}3{Alt+A}2{Tab}5{Alt+A}{Alt+C}4{Tab}9{Alt+A}7", pause); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1");
        EXPECT_EQ(n, 3);
        EXPECT_EQ(Form1->GrdPuntos->Cells(2, 3), "9");
        EXPECT_EQ(Form1->Edx->Text(), "7");
    }
}

TEST_F(RegresionKeyboard, AfterTheMessageBoxTheMissingCoordinateIsTypedWhereItBelongs) {
    // With only x filled the add is refused and stores nothing. The 1 stays in Edx, and one Tab
    // reaches Edy to complete (1, 3).
    Keys("1");
    const auto boxes = WithReplies({Reply::Ok()}, [] { Keys("{Alt+A}"); });
    EXPECT_EQ(boxes, std::vector{Message("No se ingresaron completamente los datos")});
    EXPECT_EQ(FocusedWidget(), Form1->Edx->Widget());
    Keys("{Tab}3{Alt+A}");
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Form1->GrdPuntos->Cells(2, 1), "3");
}

TEST_F(RegresionKeyboard, TheWholeGridCopiesWithItsHeadersAndWithoutTheEmptyRow) {
    Keys("1{Tab}3{Alt+A}2{Tab}5{Alt+A}");
    Form1->GrdPuntos->SetFocus();
    Keys("{Ctrl+A}{Ctrl+C}");
    // The first column holds the row numbers, and the text ends at the last point with no newline
    // after it.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\t X  \t Y  \n1\t1\t3\n2\t2\t5");
}

}  // namespace
