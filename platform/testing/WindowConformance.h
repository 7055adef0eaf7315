#pragma once
// What every window must do, written once: open wholly on the screen, read at
// 4.5:1 in every palette, give screen readers a role and a name for every
// control, walk Tab in the layout's order, take Enter and Alt as people press
// them, close by its close button, and keep what it shows in step with its data
// through 10,000 random actions (and soaks of 100,000 actions and of a hundred
// fillings and emptyings, left to scripts/soak).
//
// A program registers its window from a description of it, a traits struct
// (see WindowDescription below for what it gives):
//
//     struct AlumnosWindowTraits {
//         using Form = TForm1;
//         static constexpr TForm1** global = &Form1;
//         static inline const std::vector<std::string> tabOrder = {"EdNombre", ...};
//         ...
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(AlumnosWindow, WindowConformance, AlumnosWindowTraits);

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "forms/Keyboard.h"
#include "forms/QtBridge.h"
#include "testing/Contrast.h"
#include "testing/CutResults.h"
#include "testing/FormTesting.h"
#include "testing/RandomUse.h"

// An edit of the form F, and a text: the name it is read by, or what is typed.
template <class F>
struct FieldText {
    TEdit* F::*field;
    std::string text;
};

// One press of Alt with a letter, in the order the user makes them.
struct AltPress {
    Qt::Key key;
    std::function<void()> first = nullptr;   // typed or focused before the press
    std::vector<Reply> replies = {};         // the answers to the boxes it opens
    std::vector<ModalBox> boxes = {};        // the boxes it opens, in order
    std::function<void()> expect = nullptr;  // what its button did
};

template <class W>
concept WindowDescription = requires(const RandomAction& action) {
    typename W::Form;
    // The global that CreateForm fills (Form1).
    { W::global } -> std::convertible_to<typename W::Form**>;
    // The controls' names in the order Tab visits them, from the one that has
    // the focus when the window opens.
    { W::tabOrder } -> std::convertible_to<std::vector<std::string>>;
    // Edits and the names a screen reader reads them by: their labels' captions.
    { W::fieldNames } -> std::convertible_to<std::vector<FieldText<typename W::Form>>>;
    // What the user types, edit by edit, before pressing Enter in the last of
    // them, and what shows that Enter clicked nothing.
    { W::entry } -> std::convertible_to<std::vector<FieldText<typename W::Form>>>;
    W::ExpectNothingDone();
    // Then Alt presses, each with what must hold after it.
    { W::Accelerators() } -> std::convertible_to<std::vector<AltPress>>;
    // The button that closes the window.
    { W::closeButton } -> std::convertible_to<TButton * W::Form::*>;
    // Data put in the window, for its texts to be measured in every palette.
    W::ShowResults();
    // What the random user types into and clicks (a button listed twice is
    // clicked twice as often), and what must hold after every action.
    { W::randomEdits } -> std::convertible_to<std::vector<TEdit * W::Form::*>>;
    { W::randomButtons } -> std::convertible_to<std::vector<TButton * W::Form::*>>;
    W::CheckAfterRandomAction(action);
    // Where the window needs them: Reset() starts the program's data afresh
    // before each opening of the window, Opened() runs after it (to note what
    // it shows, for the check), AfterRandomUse() says what 10,000 actions must
    // have done, FillAndEmpty() fills the window as a user would and empties it
    // by its own button (for the soak of such cycles).
};

// The window of the description, opened afresh for each test (Reset() before,
// Opened() after), with a random user beside it.
template <class W>
class WindowConformance : public FormTest<typename W::Form, W::global> {
    static_assert(WindowDescription<W>, "the description lacks something every window is tested by");

protected:
    using Form = typename W::Form;

    void SetUp() override {
        if constexpr (requires { W::Reset(); }) W::Reset();
        FormTest<Form, W::global>::SetUp();
        if constexpr (requires { W::Opened(); }) W::Opened();
    }

    static Form* form() { return *W::global; }

    template <class C>
    static std::vector<C*> controls(const std::vector<C * Form::*>& members) {
        std::vector<C*> found;
        for (C* Form::*member : members) found.push_back(form()->*member);
        return found;
    }

    // The window as a soak uses it: reopened afresh, as for a new test.
    RandomUser::SoakedWindow Soaked() {
        return {[this]() -> TForm* {
                    this->ReopenWindow();
                    return form();
                },
                [] { return controls(W::randomEdits); }, [] { return controls(W::randomButtons); }};
    }

    RandomUser user;
};

TYPED_TEST_SUITE_P(WindowConformance);

TYPED_TEST_P(WindowConformance, OpensWhollyOnTheScreenAtItsDesignedPlaceWhenItFitsThere) {
    ExpectPlacedOnScreen(this->form(), TypeParam::Form::TFORM1.bounds);
}

TYPED_TEST_P(WindowConformance, EveryTextReadsAtFourAndAHalfToOneInTheLightDarkAndHighContrastPalettes) {
    ExpectTextsReadableInEveryPalette([this]() -> TForm* {
        this->ReopenWindow();
        TypeParam::ShowResults();
        return this->form();
    });
}

TYPED_TEST_P(WindowConformance, EveryControlsEdgeShowsAtThreeToOneInTheLightDarkAndHighContrastPalettes) {
    ExpectEdgesShowInEveryPalette([this]() -> TForm* {
        this->ReopenWindow();
        TypeParam::ShowResults();
        return this->form();
    });
}

TYPED_TEST_P(WindowConformance, EveryControlHasItsRoleAndNameAndEachFieldTheCaptionOfItsLabel) {
    ExpectReadableByScreenReaders(this->form());
    for (const auto& [field, name] : TypeParam::fieldNames) {
        QWidget* edit = (this->form()->*field)->Widget();
        EXPECT_EQ(edit->accessibleName().toStdString(), name) << edit->objectName().toStdString();
    }
}

TYPED_TEST_P(WindowConformance, TabWalksTheLayoutOrderAndComesBackRound) {
    ExpectTabWalk(TypeParam::tabOrder);
}

TYPED_TEST_P(WindowConformance, EnterPressesEachFocusedButtonAndNothingFromAField) {
    ExpectEnterPressesFocusedButtonsOnly(this->form());
}

TYPED_TEST_P(WindowConformance, AltWithALetterNoButtonCarriesTypesNothing) {
    ExpectAltWithUnusedLettersDoesNothing(this->form());
}

TYPED_TEST_P(WindowConformance, EnterAfterTypingClicksNothingAndEachAcceleratorClicksItsButton) {
    TForm* form = this->form();
    ASSERT_FALSE(TypeParam::entry.empty());
    for (const auto& [field, text] : TypeParam::entry) TypeInto(this->form()->*field, text);
    // No button is the default.
    QWidget* last = (this->form()->*TypeParam::entry.back().field)->Widget();
    EXPECT_EQ(WithReplies({}, [last] { QTest::keyClick(last, Qt::Key_Return); }), std::vector<ModalBox>{});
    TypeParam::ExpectNothingDone();

    for (const AltPress& press : TypeParam::Accelerators()) {
        SCOPED_TRACE("Alt+" + QKeySequence(press.key).toString().toStdString());
        if (press.first) press.first();
        EXPECT_EQ(WithReplies(press.replies, [&] { PressAlt(form, press.key); }), press.boxes);
        if (press.expect) press.expect();
    }
}

// A number typed too long for its field: once the keyboard moves on, the field
// shows its beginning, shortened inside its digits, never its last digits
// alone ("6789e30" of "-1,23456789e30"). The window losing the keyboard and
// getting it back leaves the caret where the typing was.
TYPED_TEST_P(WindowConformance, ANumberTooLongForItsFieldShowsItsBeginningOnceTheKeyboardLeaves) {
    for (const auto& entry : TypeParam::entry) {
        TEdit* edit = this->form()->*entry.field;
        QLineEdit* line = edit->LineEdit();
        SCOPED_TRACE(line->objectName().toStdString());
        line->setFocus(Qt::TabFocusReason);
        ExpectSoon([line] { return line->hasFocus(); }, "the field to take the keyboard");
        TypeInto(edit, "-1.2345678901234567890123456789e30");
        const QString typed = line->text();

        QWidget other;
        other.show();
        other.activateWindow();
        ExpectSoon([&other] { return other.isActiveWindow(); }, "another window to take the keyboard");
        this->form()->Window()->activateWindow();
        ExpectSoon([line] { return line->hasFocus(); }, "the keyboard back in the field");
        EXPECT_EQ(line->cursorPosition(), typed.size()) << "the caret left where the typing was";
        QTest::keyClicks(line, "7");
        EXPECT_EQ(line->text(), typed + "7");
        QTest::keyClick(line, Qt::Key_Backspace);

        QTest::keyClick(line, Qt::Key_Tab);
        ExpectSoon([line] { return !line->hasFocus(); }, "Tab to move on");
        EXPECT_EQ(line->cursorPosition(), 0) << "the beginning is what shows";
        ExpectCutMarkedAndWhole(edit);
    }
}

TYPED_TEST_P(WindowConformance, TheCloseButtonClosesTheWindowByItsAcceleratorAndByAClick) {
    const auto closes = [this](const char* how, const std::function<void(TButton*)>& press) {
        SCOPED_TRACE(how);
        press(this->form()->*TypeParam::closeButton);
        ExpectSoon([this] { return !this->form()->Window()->isVisible(); }, "the window to close");
    };
    const QString caption = ToQString((this->form()->*TypeParam::closeButton)->Caption());
    if (const QChar letter = AcceleratorOf(caption); !letter.isNull()) {
        const Qt::Key key = Qt::Key(letter.unicode());
        closes("by its accelerator", [this, key](TButton*) { PressAlt(this->form(), key); });
        this->ReopenWindow();
    }
    closes("by a click", [](TButton* button) { Click(button); });
}

TYPED_TEST_P(WindowConformance, TenThousandRandomActionsKeepWhatItShowsInStepWithItsData) {
    this->user.Run(this->form(), this->controls(TypeParam::randomEdits),
                   this->controls(TypeParam::randomButtons), 10000, TypeParam::CheckAfterRandomAction);
    if constexpr (requires { TypeParam::AfterRandomUse(); }) TypeParam::AfterRandomUse();
}

// Outside the normal run (scripts/soak): add_form_tests leaves out *.Soak*.
TYPED_TEST_P(WindowConformance, SoakOfAHundredThousandActionsNeitherGrowsNorSlows) {
    this->user.Soak(this->Soaked(), TypeParam::CheckAfterRandomAction);
}

// A hundred fillings of the window, each emptied by its button: what was typed
// and emptied leaves nothing behind (scripts/soak too).
TYPED_TEST_P(WindowConformance, SoakOfAHundredFillingsAndEmptyingsStaysFlat) {
    if constexpr (requires { TypeParam::FillAndEmpty(); })
        SoakInCycles(
            this->form()->Caption(), 100, [] { TypeParam::FillAndEmpty(); }, 1.0);
    else
        GTEST_SKIP() << "the window has nothing to fill and empty";
}

REGISTER_TYPED_TEST_SUITE_P(WindowConformance, OpensWhollyOnTheScreenAtItsDesignedPlaceWhenItFitsThere,
                            EveryTextReadsAtFourAndAHalfToOneInTheLightDarkAndHighContrastPalettes,
                            EveryControlsEdgeShowsAtThreeToOneInTheLightDarkAndHighContrastPalettes,
                            EveryControlHasItsRoleAndNameAndEachFieldTheCaptionOfItsLabel,
                            TabWalksTheLayoutOrderAndComesBackRound,
                            EnterPressesEachFocusedButtonAndNothingFromAField,
                            AltWithALetterNoButtonCarriesTypesNothing,
                            EnterAfterTypingClicksNothingAndEachAcceleratorClicksItsButton,
                            ANumberTooLongForItsFieldShowsItsBeginningOnceTheKeyboardLeaves,
                            TheCloseButtonClosesTheWindowByItsAcceleratorAndByAClick,
                            TenThousandRandomActionsKeepWhatItShowsInStepWithItsData,
                            SoakOfAHundredThousandActionsNeitherGrowsNorSlows,
                            SoakOfAHundredFillingsAndEmptyingsStaysFlat);
