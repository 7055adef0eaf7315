// The plane points window from the keyboard alone.

#include <string>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

using PuntosKeyboard = FreshWindow;

// Plays whole key sequences into the window, with and without a pause between them, and reads the
// labels and the focus afterwards, so tab order, accelerators and focus after a box are tested
// together.
TEST_F(PuntosKeyboard, PointsJoinedByAltCAndAltLAreCalculatedAsTypedAtAnySpeed) {
    for (int pause : {0, 30}) {
        SCOPED_TRACE(pause);
        Form1->Edx1->SetFocus();
        const auto boxes = WithReplies(
            {}, [pause] { Keys("0{Tab}0{Tab}3{Tab}4{Alt+C}{Alt+L}1{Tab}1{Tab}3{Tab}5{Alt+C}", pause); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Form1->lblDistancia->Caption(), "4.47213595499958");
        EXPECT_EQ(Form1->lblEcuacion->Caption(), "Y = 2x +-1");
        EXPECT_EQ(Form1->Edx1->Text(), "1");
        // Empties the fields and returns to the first x, so the pass with the pause starts as the
        // first one did.
        Keys("{Alt+L}");
    }
}

TEST_F(PuntosKeyboard, AfterTheErrorBoxTheFirstCoordinateIsTypedWhereItBelongs) {
    const auto boxes = WithReplies({Reply::Ok()}, [] { Keys("{Alt+C}"); });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FocusedWidget(), Form1->Edx1->Widget());
    Keys("0{Tab}0{Tab}3{Tab}4{Alt+C}");
    EXPECT_EQ(Form1->lblDistancia->Caption(), "5");
}

}  // namespace
