// The complex numbers window from the keyboard alone.

#include <array>
#include <string>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

class ComplejosKeyboard : public FreshWindow {
protected:
    // In the order sum, difference, product, quotient, so results()[0] is the sum.
    static Texts results() {
        return {Form1->EdSuma->Text().str(), Form1->EdResta->Text().str(),
                Form1->EdMultiplicacion->Text().str(), Form1->EdDivision->Text().str()};
    }
};

TEST_F(ComplejosKeyboard, OperandsJoinedByAltCAndAltNAreCalculatedAsTypedAtAnySpeed) {
    for (int pause : {0, 30}) {
        SCOPED_TRACE(pause);
        Form1->EdReal1->SetFocus();
        // Alt+N wipes the first calculation and returns to the first real part, so 10 lands there;
        // the results checked are those of 10 + 5i and 1 + 2i.
        const auto boxes = WithReplies(
            {}, [pause] { Keys("1{Tab}2{Tab}3{Tab}4{Alt+C}{Alt+N}10{Tab}5{Tab}1{Tab}2{Alt+C}", pause); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(results(), (Texts{"11 + 7i", "9 + 3i", "0 + 25i", "4-3i"}));
        EXPECT_EQ(Form1->EdReal1->Text(), "10");
        // Leaves the edits empty for the pass with the other pause.
        Keys("{Alt+N}");
    }
}

TEST_F(ComplejosKeyboard, AfterTheErrorBoxTheFirstRealPartIsTypedWhereItBelongs) {
    // Nothing has been typed, so the first part read is no number and raises the one error box.
    const auto boxes = WithReplies({Reply::Ok()}, [] { Keys("{Alt+C}"); });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FocusedWidget(), Form1->EdReal1->Widget());
    Keys("1{Tab}2{Tab}3{Tab}4{Alt+C}");
    EXPECT_EQ(results()[0], "4 + 6i");
}

}  // namespace
