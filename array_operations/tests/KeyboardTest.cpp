// The array window from the keyboard alone.

#include <algorithm>
#include <string>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

using ArregloKeyboard = FreshWindow;

// Alt+L presses Limpiar, whose handler empties edN, gives it the focus and sets n to 0. The 7 is
// therefore gone and the 3 lands in the empty field.
TEST_F(ArregloKeyboard, TheCountTypedRightAfterAltLIsKeptAtAnySpeed) {
    for (int pause : {0, 30}) {
        SCOPED_TRACE(pause);
        Form1->edN->SetFocus();
        Keys("7{Alt+L}3", pause);
        EXPECT_EQ(Form1->edN->Text(), "3");
        EXPECT_EQ(n, 0);
        Form1->edN->Clear();
    }
}

TEST_F(ArregloKeyboard, AltIMovesBetweenIngresarAndInsertarAndEnterPressesTheOneFocused) {
    Keys("2{Alt+I}");
    QWidget* first = FocusedWidget();
    ASSERT_TRUE(first == Form1->btnIngresar->Widget() || first == Form1->Button3->Widget());
    Keys("{Alt+I}");
    QWidget* second = FocusedWidget();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == Form1->btnIngresar->Widget() || second == Form1->Button3->Widget());
    if (second != Form1->btnIngresar->Widget()) Keys("{Alt+I}");
    // Two replies match the count of 2 typed at the start.
    const auto boxes = WithReplies({Reply::Type("5"), Reply::Type("6")}, [] { Keys("{Return}"); });
    EXPECT_EQ(boxes, (std::vector{Prompt("Ingreso", "elemento[0]:"), Prompt("Ingreso", "elemento[1]:")}));
    EXPECT_EQ(Form1->LstNum->Items()->Count(), 2);
    EXPECT_EQ(FocusedWidget(), Form1->btnIngresar->Widget())
        << "the button keeps the focus after its prompts";
}

}  // namespace
