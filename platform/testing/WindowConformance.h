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
//     INSTANTIATE_WINDOW_CONFORMANCE(AlumnosWindow, AlumnosWindowTraits);
//
// The tests themselves are compiled once (WindowConformance.cpp, linked into
// every program's tests): the description is turned into a WindowUnderTest,
// which they read at run time.

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <concepts>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "forms/Keyboard.h"
#include "forms/QtBridge.h"
#include "forms/access/Captions.h"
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

// A window's description as the tests read it, each control reached through
// the form that is open at the time.
struct WindowUnderTest {
    using Field = std::pair<std::function<TEdit*()>, std::string>;

    std::string name;            // the suite's, as the test names show it
    std::function<void()> open;  // the data afresh, the window created and shown
    std::function<TForm*()> form;
    Bounds designed;
    std::vector<std::string> tabOrder;
    std::vector<Field> fieldNames;
    std::vector<Field> entry;
    std::function<void()> expectNothingDone;
    std::function<std::vector<AltPress>()> accelerators;
    std::function<TButton*()> closeButton;
    std::function<void()> showResults;
    std::function<std::vector<TEdit*>()> randomEdits;
    std::function<std::vector<TButton*>()> randomButtons;
    std::function<void(const RandomAction&)> checkAfterRandomAction;
    std::function<void()> afterRandomUse;  // empty where the window says nothing
    std::function<void()> fillAndEmpty;    // empty where it has nothing to fill
};

void PrintTo(const WindowUnderTest& window, std::ostream* out);

// The window of the description, opened afresh for each test (Reset() before,
// Opened() after), with a random user beside it.
class WindowConformance : public ::testing::TestWithParam<WindowUnderTest> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window destroyed and opened afresh, as for a new test.
    void ReopenWindow();
    const WindowUnderTest& window() const { return GetParam(); }
    TForm* form() const { return GetParam().form(); }

    RandomUser user;
};

// The soak of a hundred fillings and emptyings: registered only for a window
// that fills and empties (FillAndEmpty()).
class WindowFillings : public WindowConformance {};

template <WindowDescription W>
WindowUnderTest DescribedWindow(std::string name) {
    static_assert(WindowDescription<W>, "the description lacks something every window is tested by");
    using F = typename W::Form;
    auto fields = [](const std::vector<FieldText<F>>& described) {
        std::vector<WindowUnderTest::Field> found;
        for (const FieldText<F>& field : described)
            found.push_back({[member = field.field] { return (*W::global)->*member; }, field.text});
        return found;
    };
    WindowUnderTest window;
    window.name = std::move(name);
    window.open = [] {
        if constexpr (requires { W::Reset(); }) W::Reset();
        Application->CreateForm(W::global);
        ShowAndActivate(*W::global);
        if constexpr (requires { W::Opened(); }) W::Opened();
    };
    window.form = []() -> TForm* { return *W::global; };
    window.designed = F::TFORM1.bounds;
    window.tabOrder = W::tabOrder;
    window.fieldNames = fields(W::fieldNames);
    window.entry = fields(W::entry);
    window.expectNothingDone = [] { W::ExpectNothingDone(); };
    window.accelerators = [] { return W::Accelerators(); };
    window.closeButton = [] { return (*W::global)->*W::closeButton; };
    window.showResults = [] { W::ShowResults(); };
    window.randomEdits = [] {
        std::vector<TEdit*> found;
        for (TEdit* F::*member : W::randomEdits) found.push_back((*W::global)->*member);
        return found;
    };
    window.randomButtons = [] {
        std::vector<TButton*> found;
        for (TButton* F::*member : W::randomButtons) found.push_back((*W::global)->*member);
        return found;
    };
    window.checkAfterRandomAction = [](const RandomAction& action) { W::CheckAfterRandomAction(action); };
    if constexpr (requires { W::AfterRandomUse(); }) window.afterRandomUse = [] { W::AfterRandomUse(); };
    if constexpr (requires { W::FillAndEmpty(); }) window.fillAndEmpty = [] { W::FillAndEmpty(); };
    return window;
}

// The windows of W that fill and empty: it, or none.
template <WindowDescription W>
std::vector<WindowUnderTest> FillingWindows(std::string name) {
    if constexpr (requires { W::FillAndEmpty(); })
        return {DescribedWindow<W>(std::move(name))};
    else
        return {};
}

std::string WindowTestName(const ::testing::TestParamInfo<WindowUnderTest>& info);

// Registers every window test for the window that W describes, under the
// suite name given (AlumnosWindow).
#define INSTANTIATE_WINDOW_CONFORMANCE(suite, W)                                                      \
    INSTANTIATE_TEST_SUITE_P(suite, WindowConformance, ::testing::Values(DescribedWindow<W>(#suite)), \
                             WindowTestName);                                                         \
    INSTANTIATE_TEST_SUITE_P(suite, WindowFillings, ::testing::ValuesIn(FillingWindows<W>(#suite)),   \
                             WindowTestName)
