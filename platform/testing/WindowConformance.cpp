/*
 * Puts the one window described by the test parameter through the demands made of a window: its
 * place, its colours, its names for screen readers, the keyboard, closing and random use. SetUp
 * opens it through the parameter and TearDown destroys the forms, so each test starts with a new
 * one. The parameter gives controls as functions to call, not as pointers, because ReopenWindow
 * replaces the window in the middle of a test. Optional steps of the description are functions
 * that may be empty and are tested before the call.
 */
#include "testing/WindowConformance.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/QtBridge.h"
#include "forms/access/Captions.h"
#include "testing/Contrast.h"
#include "testing/CutResults.h"

// GoogleTest calls this to print the parameter, so a failure names the window.
void PrintTo(const WindowUnderTest& window, std::ostream* out) { *out << window.name; }

// The name is the same for every parameter, and GoogleTest wants unique ones, so an instantiation
// can hold one window only.
std::string WindowTestName(const ::testing::TestParamInfo<WindowUnderTest>&) { return "window"; }

void WindowConformance::SetUp() { GetParam().open(); }

void WindowConformance::TearDown() {
    // Done while the forms still exist.
    CloseMenus();
    Application->DestroyForms();
}

// Pointers to the form or its controls taken before this call must not be used after it; ask
// form() and the description again.
void WindowConformance::ReopenWindow() {
    Application->DestroyForms();
    SetUp();
}

// A program whose window has nothing to fill and empty has no such soak.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WindowFillings);

TEST_P(WindowConformance, OpensWhollyOnTheScreenAtItsDesignedPlaceWhenItFitsThere) {
    ExpectPlacedOnScreen(form(), window().designed);
}

TEST_P(WindowConformance, EveryTextReadsAtFourAndAHalfToOneInTheLightDarkAndHighContrastPalettes) {
    ExpectTextsReadableInEveryPalette([this]() -> TForm* {
        ReopenWindow();
        // After the reopening, which would otherwise discard the results.
        window().showResults();
        return form();
    });
}

TEST_P(WindowConformance, EveryControlsEdgeShowsAtThreeToOneInTheLightDarkAndHighContrastPalettes) {
    // Each call gives a new window with results in it, so nothing carries over from the one
    // measured before.
    ExpectEdgesShowInEveryPalette([this]() -> TForm* {
        ReopenWindow();
        window().showResults();
        return form();
    });
}

TEST_P(WindowConformance, EveryControlHasItsRoleAndNameAndEachFieldTheCaptionOfItsLabel) {
    ExpectReadableByScreenReaders(form());
    for (const auto& [field, name] : window().fieldNames) {
        // The field is looked up in the window now open. A wrong name does not end the loop, so
        // one run reports them all.
        QWidget* edit = field()->Widget();
        EXPECT_EQ(edit->accessibleName().toStdString(), name) << edit->objectName().toStdString();
    }
}

TEST_P(WindowConformance, TabWalksTheLayoutOrderAndComesBackRound) { ExpectTabWalk(window().tabOrder); }

TEST_P(WindowConformance, EnterPressesEachFocusedButtonAndNothingFromAField) {
    ExpectEnterPressesFocusedButtonsOnly(form());
}

TEST_P(WindowConformance, AltWithALetterNoButtonCarriesTypesNothing) {
    ExpectAltWithUnusedLettersDoesNothing(form());
}

TEST_P(WindowConformance, EnterAfterTypingClicksNothingAndEachAcceleratorClicksItsButton) {
    TForm* opened = form();
    // entry.back() below needs at least one element.
    ASSERT_FALSE(window().entry.empty());
    for (const auto& [field, text] : window().entry) TypeInto(field(), text);
    // No button is the default.
    QWidget* last = window().entry.back().first()->Widget();
    // No replies are supplied and no boxes expected: Return in the last field must not open one.
    EXPECT_EQ(WithReplies({}, [last] { QTest::keyClick(last, Qt::Key_Return); }), std::vector<ModalBox>{});
    window().expectNothingDone();

    // The presses share one window and the texts typed above, so each starts from what the one
    // before left, and their order matters.
    for (const AltPress& press : window().accelerators()) {
        SCOPED_TRACE("Alt+" + QKeySequence(press.key).toString().toStdString());
        if (press.first) press.first();
        // The boxes must match in number, order and content.
        EXPECT_EQ(WithReplies(press.replies, [&] { PressAlt(opened, press.key); }), press.boxes);
        if (press.expect) press.expect();
    }
}

// A number typed too long for its field: once the keyboard moves on, the field
// shows its beginning, shortened inside its digits, never its last digits
// alone ("6789e30" of "-1,23456789e30"). The window losing the keyboard and
// getting it back leaves the caret where the typing was.
TEST_P(WindowConformance, ANumberTooLongForItsFieldShowsItsBeginningOnceTheKeyboardLeaves) {
    for (const auto& entry : window().entry) {
        TEdit* edit = entry.first();
        QLineEdit* line = edit->LineEdit();
        SCOPED_TRACE(line->objectName().toStdString());
        line->setFocus(Qt::TabFocusReason);
        // The window system may hand over the keyboard later than it is asked, hence the wait here
        // and after each change of window.
        ExpectSoon([line] { return line->hasFocus(); }, "the field to take the keyboard");
        TypeInto(edit, "-1.2345678901234567890123456789e30");
        // Read back from the field, so the comparisons below hold whatever the field made of the
        // typed text.
        const QString typed = line->text();

        QWidget other;
        other.show();
        other.activateWindow();
        ExpectSoon([&other] { return other.isActiveWindow(); }, "another window to take the keyboard");
        form()->Window()->activateWindow();
        ExpectSoon([line] { return line->hasFocus(); }, "the keyboard back in the field");
        EXPECT_EQ(line->cursorPosition(), typed.size()) << "the caret left where the typing was";
        // Shows that the typing simply goes on: a selected text would have been replaced by the 7,
        // and a caret elsewhere would have put it inside the number.
        QTest::keyClicks(line, "7");
        EXPECT_EQ(line->text(), typed + "7");
        // Takes the 7 out again, so the field is left with the number as first typed.
        QTest::keyClick(line, Qt::Key_Backspace);

        // This time the keyboard moves on within the window, and only now may the field go back to
        // its beginning.
        QTest::keyClick(line, Qt::Key_Tab);
        ExpectSoon([line] { return !line->hasFocus(); }, "Tab to move on");
        EXPECT_EQ(line->cursorPosition(), 0) << "the beginning is what shows";
        ExpectCutMarkedAndWhole(edit);
    }
}

TEST_P(WindowConformance, TheCloseButtonClosesTheWindowByItsAcceleratorAndByAClick) {
    const auto closes = [this](const char* how, const std::function<void(TButton*)>& press) {
        SCOPED_TRACE(how);
        // The button is looked up at each call, because the window is reopened between the two
        // ways of closing.
        press(window().closeButton());
        ExpectSoon([this] { return !form()->Window()->isVisible(); }, "the window to close");
    };
    const QString caption = ToQString(window().closeButton()->Caption());
    if (const QChar letter = AcceleratorOf(caption); !letter.isNull()) {
        // Qt's key codes for Latin capitals equal their Unicode values: "C" is 0x43, and so is
        // Qt::Key_C. A caption without an accelerator leaves only the click to test.
        const Qt::Key key = Qt::Key(letter.unicode());
        closes("by its accelerator", [this, key](TButton*) { PressAlt(form(), key); });
        // The accelerator has closed the window, and the click needs an open one.
        ReopenWindow();
    }
    closes("by a click", [](TButton* button) { Click(button); });
}

TEST_P(WindowConformance, TenThousandRandomActionsKeepWhatItShowsInStepWithItsData) {
    // The lists are taken once, which is enough here because the window is not reopened during the
    // run.
    user.Run(form(), window().randomEdits(), window().randomButtons(), 10000,
             window().checkAfterRandomAction);
    if (window().afterRandomUse) window().afterRandomUse();
}

// Outside the normal run (scripts/soak): add_form_tests leaves out *.Soak*.
TEST_P(WindowConformance, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    // Edits and buttons go in as functions, not lists, so the soak can fetch them again after each
    // reopening. Its first step already replaces the window that SetUp opened.
    user.Soak({[this]() -> TForm* {
                   ReopenWindow();
                   return form();
               },
               window().randomEdits, window().randomButtons},
              window().checkAfterRandomAction);
}

// A hundred fillings of the window, each emptied by its button: what was typed
// and emptied leaves nothing behind (scripts/soak too).
TEST_P(WindowFillings, SoakOfAHundredFillingsAndEmptyingsStaysFlat) {
    // The first 10 fillings are the warm-up; the other 90 may add less than 1 MiB together, about
    // 11 KiB each.
    SoakInCycles(form()->Caption(), 100, window().fillAndEmpty, 1.0);
}
