#pragma once
// Window tests: open the real form, type and click as a user would, and answer
// the modal boxes that a handler opens, the way a person at the screen would.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/Forms.h"

class TButton;
class TEdit;
class TStringGrid;

// Qt's own checks report to QTest alone: inside a GoogleTest test a failed
// QVERIFY or QTRY_COMPARE returns quietly and the test passes. Here they do not
// compile; ExpectSoon waits, and GoogleTest's assertions check.
#undef QVERIFY
#undef QVERIFY2
#undef QCOMPARE
#undef QFAIL
#undef QTRY_VERIFY
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE
#undef QTRY_COMPARE_WITH_TIMEOUT
#define QT_CHECK_OUTSIDE_QTEST_ \
    static_assert(false, "Qt's checks report nothing to GoogleTest: use ExpectSoon and EXPECT_*")
#define QVERIFY(...) QT_CHECK_OUTSIDE_QTEST_
#define QVERIFY2(...) QT_CHECK_OUTSIDE_QTEST_
#define QCOMPARE(...) QT_CHECK_OUTSIDE_QTEST_
#define QFAIL(...) QT_CHECK_OUTSIDE_QTEST_
#define QTRY_VERIFY(...) QT_CHECK_OUTSIDE_QTEST_
#define QTRY_VERIFY_WITH_TIMEOUT(...) QT_CHECK_OUTSIDE_QTEST_
#define QTRY_VERIFY2(...) QT_CHECK_OUTSIDE_QTEST_
#define QTRY_VERIFY2_WITH_TIMEOUT(...) QT_CHECK_OUTSIDE_QTEST_
#define QTRY_COMPARE(...) QT_CHECK_OUTSIDE_QTEST_
#define QTRY_COMPARE_WITH_TIMEOUT(...) QT_CHECK_OUTSIDE_QTEST_

// Handles events, as the window does while the user waits, until the condition
// holds, and gives whether it did; if it still does not after `timeout`, a
// GoogleTest failure at the caller's line says what was waited for: "waited
// 5000 ms in vain for " and `what` ("the window to close").
bool ExpectSoon(const std::function<bool()>& condition, const std::string& what,
                std::chrono::milliseconds timeout = std::chrono::seconds(5),
                // The caller's place, as std::source_location would give it; the
                // builtins, since clang 14 with this libstdc++ has no such class.
                const char* file = __builtin_FILE(), int line = __builtin_LINE());

struct Reply {
    enum class Action { Ok, Cancel, CloseBox };
    Action action;
    std::string typed;  // typed into a prompt's edit before OK
    bool types = false;
    std::string keys;  // sent to a prompt's edit, as Keys() sends them, before OK

    static Reply Type(std::string text) { return {Action::Ok, std::move(text), true, {}}; }
    static Reply Ok() { return {Action::Ok, {}, false, {}}; }
    static Reply Cancel() { return {Action::Cancel, {}, false, {}}; }
    static Reply CloseBox() { return {Action::CloseBox, {}, false, {}}; }
    static Reply PressKeys(std::string keys) { return {Action::Ok, {}, false, std::move(keys)}; }
};

struct ModalBox {
    enum class Kind { Message, Error, Prompt };
    Kind kind;
    std::string title;
    std::string text;         // the message, or the prompt's label
    std::string initialText;  // a prompt's edit as it opened

    friend bool operator==(const ModalBox&, const ModalBox&) = default;
};
std::ostream& operator<<(std::ostream& out, const ModalBox& box);

ModalBox Message(std::string text);
ModalBox ErrorBox(std::string text);
ModalBox Prompt(std::string caption, std::string prompt);

// Runs the action and answers each modal box it opens with the next reply; a
// box beyond the replies is closed. Gives back every box seen, in order. A
// reply left unused (fewer boxes than replies) fails the test at the caller's line.
std::vector<ModalBox> WithReplies(std::vector<Reply> replies, const std::function<void()>& action,
                                  const char* file = __builtin_FILE(), int line = __builtin_LINE());

// The same, with each reply chosen when its box is seen.
std::vector<ModalBox> WithResponder(const std::function<Reply(const ModalBox&)>& responder,
                                    const std::function<void()>& action);

// Ctrl+V on the control (a grid or a list), as a user pastes, with the text on
// the clipboard; returns once the paste and what it leaves for after it (the
// scroll to its rows) are done, its boxes answered as WithReplies answers them.
std::vector<ModalBox> PasteInto(TControl* control, const std::string& text, std::vector<Reply> replies = {},
                                const char* file = __builtin_FILE(), int line = __builtin_LINE());

// Shows the form's window and waits until it is active, so focus is real.
void ShowAndActivate(TForm* form);

// Closes every open context menu, as Escape would.
void CloseMenus();

// The fixture of every window test: the program's real window, created through
// CreateForm into its global (Form1), shown and active for each test, and
// destroyed after it (its menus closed first), also when an assertion failed.
template <class F, F** Global>
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Global);
        ShowAndActivate(*Global);
    }
    void TearDown() override {
        CloseMenus();
        Application->DestroyForms();
    }

    // The window destroyed and opened afresh, as for a new test.
    void ReopenWindow() {
        Application->DestroyForms();
        SetUp();
    }
};

// The same fixture after the program's globals are put back as at a fresh
// start (startAfresh), so no test sees another's data.
template <class F, F** Global, void (*startAfresh)()>
class FreshFormTest : public FormTest<F, Global> {
protected:
    void SetUp() override {
        startAfresh();
        FormTest<F, Global>::SetUp();
    }
};

// The window opened whole on the available area of its screen, unshrunk, and
// at its designed place where all of it fits there.
void ExpectPlacedOnScreen(TForm* form, Bounds designed);

// The tooltip that hovering at the point of the widget shows ("" for none).
std::string ToolTipAt(QWidget* widget, QPoint at);
// The text of the tooltip shown now, Qt's or a chart's own ("" for none).
std::string ShownToolTip();

// Whether the text drawn in the widget ends clear of its right edge, as a text
// that ends with an ellipsis does, and not cut off by the edge.
bool TextEndsClearOfRightEdge(QWidget* widget, QRect area);

// A grid's rows below the header, each as the texts of all its cells.
std::vector<std::vector<std::string>> GridRows(TStringGrid* grid);

// The keyboard on the grid, on the cell of the row and the column (both from
// 1, below the header), its row selected alone, as the arrows leave it.
void KeyboardOnCell(TStringGrid* grid, int row, int col);

// Alt with the key on the form's window, as the user presses an accelerator;
// returns once its button's click has run (boxes it opened included), or, where
// several buttons share the letter, once the focus has moved to the next one.
void PressAlt(TForm* form, Qt::Key key);

void Click(TButton* button);
// Replaces the edit's text by typing, key by key.
void TypeInto(TEdit* edit, const std::string& text);
// The widget that holds the keyboard focus now.
QWidget* FocusedWidget();

// Sends keys as a keyboard does: each to whatever holds the focus when it
// arrives (with no window active it is lost), `pause` milliseconds apart; 0
// sends the next key before any other event is handled. Text is typed as it
// stands; a name in braces is one key: {Tab}, {Backtab}, {Return}, {Enter}
// (the keypad's), {Space}, {Backspace}, {Escape}, {Left}, {Right}, {Home},
// {End}, {Up}, {Down}, {F2}, {Delete}, or a letter or one of those
// with Alt+, Ctrl+ or Shift+ ({Alt+A}, {Ctrl+V}, {Ctrl+Shift+Z}). A held key: {Alt down} and {Alt up},
// and " held" after a key for the repeats it sends ({Alt held}, {Alt+A held}).
void Keys(const std::string& keys, int pause = 0);

// Enter, and the keypad's Enter, on each focused button of the window press it
// once, as Space does; Enter in an edit presses nothing. Boxes the buttons open
// are closed; a button that closes the window is pressed last.
void ExpectEnterPressesFocusedButtonsOnly(TForm* form);

// Alt with a letter or digit that no button of the window carries types
// nothing into any edit, clicks nothing and opens nothing.
void ExpectAltWithUnusedLettersDoesNothing(TForm* form);

// Walks every control of the window through Qt's accessibility interface, as
// a screen reader meets them: each has the role of its kind and a name (an
// edit its label's caption, a button its caption without the "&").
void ExpectReadableByScreenReaders(TForm* form);

// Tab, from the control that has the focus (the first given), visits the
// given controls in order and comes back round.
void ExpectTabWalk(const std::vector<std::string>& tabOrder);
