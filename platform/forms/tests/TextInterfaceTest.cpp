// What any client of the accessibility bus may ask of an edit's and a result
// label's text interfaces, in process: any 32-bit offsets in any order, answered
// at once and inside the text, counted in characters as AT-SPI counts them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "forms/Controls.h"
#include "forms/Edit.h"
#include "forms/Forms.h"
#include "forms/QtBridge.h"
#include "forms/access/Accessibility.h"
#include "forms/access/TextAccessible.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

// Both ends of int are here because adding one to INT_MAX, or subtracting one from INT_MIN,
// overflows. The small offsets sit around the four characters of "hola": 0, 1 and 3 lie inside it,
// 6 and 7 past its end.
constexpr int Hostile[] = {INT_MIN, -1000000000, -2, -1, 0, 1, 3, 6, 7, 1000000000, INT_MAX - 1, INT_MAX};

// Each test gets a fresh window holding an edit and a label. The window owns both as their Qt
// parent, so the two raw pointers are dead once TearDown has reset it.
class TextInterfaces : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(400, 100);
        edit = new QLineEdit(window.get());
        ReadWholeText(edit);
        KeepOnOneLine(edit);
        edit->setGeometry(8, 8, 200, 21);
        label = new QLabel(window.get());
        MarkAsValue(label);
        label->setGeometry(8, 40, 200, 21);
        // A QLabel takes a selection only while its text is selectable, so without these flags the
        // selection calls on the label would exercise nothing.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        window->show();
        edit->setFocus();
    }
    void TearDown() override { window.reset(); }

    // Qt keeps the interface in its own cache and owns it, so a test must not delete what this
    // returns.
    static QAccessibleInterface* accessible(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }
    static QAccessibleTextInterface* text(QWidget* widget) { return accessible(widget)->textInterface(); }
    // Yields nullptr when the widget answers with some other text interface. The test of hostile
    // offsets asserts that first; the others dereference the result straight away.
    static WholeTextInterface* whole(QWidget* widget) {
        return dynamic_cast<WholeTextInterface*>(text(widget));
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;
    QLabel* label = nullptr;
};

// Every answer of the interface lies inside the text it holds.
void expectInside(QAccessibleTextInterface* text, const QString& whole, const std::string& what) {
    const int count = text->characterCount();
    EXPECT_GE(text->cursorPosition(), 0) << what;
    EXPECT_LE(text->cursorPosition(), count) << what;
    // An interface that leaves start and end unwritten fails the check below, since -5 is outside
    // every text. Starting from 0 would let it pass as an empty selection.
    int start = -5;
    int end = -5;
    text->selection(0, &start, &end);
    EXPECT_TRUE(0 <= start && start <= end && end <= count) << what << ": selection " << start << '-' << end;
    // Reading everything back also shows that the calls made before left the text itself
    // unchanged.
    EXPECT_EQ(text->text(0, count), whole) << what;
}

TEST_F(TextInterfaces, ASelectionReachingPastTheStartLeavesTheEditUsable) {
    edit->setText("123456");
    // The first argument is the selection's index, so the range asked for runs backwards from 6 to
    // INT_MIN. Its length, INT_MIN - 6, does not fit an int.
    text(edit)->setSelection(0, 6, INT_MIN);
    EXPECT_GE(edit->cursorPosition(), 0);
    EXPECT_LE(edit->selectionEnd(), 6);
    expectInside(text(edit), "123456", "after setSelection(0, 6, -2^31)");
    // Typing shows what was really selected. With 0-6 selected the letter replaces all six digits,
    // Backspace removes the letter, and "78" is all that is left; a collapsed selection would
    // leave digits beside it.
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "78");
    EXPECT_EQ(edit->text(), "78") << "the selection 0-6 was replaced by what was typed";
}

TEST_F(TextInterfaces, AnyOffsetsInAnyOrderAreClampedOrRefusedAtOnce) {
    for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(label)}) {
        const std::string kind = widget == edit ? "edit" : "label";
        edit->setText("hola");
        label->setText("hola");
        QAccessibleTextInterface* asked = text(widget);
        WholeTextInterface* ours = whole(widget);
        ASSERT_NE(ours, nullptr) << kind;
        QElapsedTimer clock;
        clock.start();
        for (int a : Hostile) {
            // Twelve offsets against twelve make 144 pairs for each widget, covering backwards,
            // empty and far-off ranges. State carries over from pair to pair, so each call also
            // meets the selection left by the one before.
            for (int b : Hostile) {
                const std::string what = kind + " (" + std::to_string(a) + ", " + std::to_string(b) + ")";
                const QString piece = asked->text(a, b);
                // Every string contains the empty one, so a refused range passes here as well as a
                // clamped one.
                EXPECT_TRUE(QString("hola").contains(piece)) << what << ": " << piece.toStdString();
                asked->setSelection(0, a, b);
                expectInside(asked, "hola", what + " setSelection");
                // The pair is passed the other way round, so each step tries a forward and a
                // backward range unless a equals b.
                asked->addSelection(b, a);
                expectInside(asked, "hola", what + " addSelection");
                const QRect range = ours->rangeRect(a, b);
                // The window is 400 wide and each control 200, so a rectangle as wide as the
                // window would mean the offsets had leaked into the geometry.
                EXPECT_TRUE(range.isEmpty() || range.width() < 400) << what;
            }
            const std::string what = kind + " at " + std::to_string(a);
            asked->setCursorPosition(a);
            asked->removeSelection(a);
            expectInside(asked, "hola", what);
            const QRect character = asked->characterRect(a);
            // The rectangle must be empty exactly where no character stands: 0, 1 and 3 have one,
            // while -1 and 6 do not. The same rule holds for characterAt on the next line, with 0
            // as its empty answer.
            EXPECT_EQ(character.isEmpty(), a < 0 || a >= 4) << what;
            EXPECT_EQ(ours->characterAt(a) == 0, a < 0 || a >= 4) << what;
            for (QAccessible::TextBoundaryType boundary :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
                int start = 0;
                int end = 0;
                const QString piece = asked->textAtOffset(a, boundary, &start, &end);
                // Offsets count characters and mid counts UTF-16 units. The two agree for "hola",
                // so start and end can be used here unconverted.
                EXPECT_TRUE(piece.isEmpty() || QString("hola").mid(start, end - start) == piece) << what;
            }
            // The answer is not checked; the call has only to return, and its time counts towards
            // the limit below.
            asked->offsetAtPoint(QPoint(a, a));
        }
        // The limit covers all the pairs together. Code that walked from offset to offset would
        // take thousands of millions of steps for one pair such as INT_MIN and INT_MAX, and could
        // not meet it.
        EXPECT_LT(clock.elapsed(), 500) << kind;
    }
}

TEST_F(TextInterfaces, ALongTextIsMeasuredInOnePass) {
    // 32,000 stays below QLineEdit's default maximum length of 32,767, so setText keeps the whole
    // text and offset 31999 is its last character.
    const QString longText(32000, QLatin1Char('8'));
    edit->setText(longText);
    label->setText(longText);
    for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(label)}) {
        QElapsedTimer clock;
        clock.start();
        const QRect range = whole(widget)->rangeRect(0, 32000);
        // The last character is the costly one to place, as 31,999 others come before it.
        // Measuring every prefix anew would add up to about 512 million character steps, which the
        // time limit is there to catch.
        const QRect last = text(widget)->characterRect(31999);
        const QRect past = whole(widget)->rangeRect(0, INT_MAX);
        EXPECT_LT(clock.elapsed(), 150) << "three measures of 32,000 characters";
        EXPECT_FALSE(range.isEmpty());
        EXPECT_FALSE(last.isEmpty());
        EXPECT_EQ(past, range) << "an end past the text is the text's end";
    }
}

TEST_F(TextInterfaces, AnInsertionStaysInsideTheTextAndItsMaximumLength) {
    edit->setText("hola");
    QAccessibleEditableTextInterface* editable = accessible(edit)->editableTextInterface();
    // An offset past the end appends and one before the start prepends: INT_MAX puts x after
    // "hola", then INT_MIN puts y before it.
    editable->insertText(INT_MAX, "x");
    EXPECT_EQ(edit->text(), "holax");
    editable->insertText(INT_MIN, "y");
    EXPECT_EQ(edit->text(), "yholax");
    editable->deleteText(4, 2);
    EXPECT_EQ(edit->text(), "yholax") << "a range backwards is empty";
    // The end is clamped to 6, so characters 4 and 5 of "yholax" go and "yhol" stays.
    editable->deleteText(4, INT_MAX);
    EXPECT_EQ(edit->text(), "yhol");
    edit->setMaxLength(6);
    // Four characters are held and six allowed, so there is room for two: "12" goes in at offset
    // 2, between "yh" and "ol", and the text already there is not pushed out.
    editable->insertText(2, "123456");
    EXPECT_EQ(edit->text(), "yh12ol") << "only what fits the maximum length is inserted";
    // Both offsets clamp to the ends, so the whole text is replaced, and the new text stops at its
    // line break.
    editable->replaceText(INT_MIN, INT_MAX, "una\ndos");
    EXPECT_EQ(edit->text(), "una") << "an edit keeps one line";
    // This step comes last because the edit refuses changes through the interface from here on.
    edit->setReadOnly(true);
    editable->insertText(0, "z");
    EXPECT_EQ(edit->text(), "una") << "a read-only edit refuses";
}

// An astral character is one character however the edit comes to hold it
// (typed, pasted, set, cut at its maximum length): no half of one is ever
// held or answered, at any boundary, side or offset (0xFFFFFFFF, -1, the end).
TEST_F(TextInterfaces, AnAstralCharacterIsNeverHalvedByACutOrAnAnswer) {
    const QString smile = QString::fromUtf8("😀");
    // Tells whether each high surrogate is followed by a low one and each low one preceded by a
    // high one. Inside this test the name hides the fixture's whole(), so the text interface is
    // reached through text() alone.
    const auto whole = [](const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
                return false;
            if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate())) return false;
        }
        return true;
    };
    // The limit counts UTF-16 units and each emoji takes two, so an odd limit can fall inside a
    // pair. Four emojis set into an empty edit are 8 units, and a plain cut at 5 would keep two
    // and a half. After "a" the limit falls between two emojis instead, and between "a" and "b"
    // there is room for 3 units, one and a half.
    edit->setMaxLength(5);
    const struct {
        const char* how;
        std::function<void()> write;
    } ways[] = {
        {"set", [&] { edit->setText(smile.repeated(4)); }},
        {"typed after one",
         [&] {
             edit->setText("a");
             edit->end(false);
             edit->insert(smile.repeated(3));
         }},
        {"pasted in the middle",
         [&] {
             edit->setText("ab");
             edit->setCursorPosition(1);
             QApplication::clipboard()->setText(smile.repeated(3));
             edit->paste();
         }},
        {"replaced through the bus",
         [&] { accessible(edit)->editableTextInterface()->replaceText(0, -1, smile.repeated(3)); }},
    };
    constexpr QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Each way starts from an empty edit; otherwise text left by the previous way would change
        // how much room there is and where the cut falls.
        edit->clear();
        way.write();
        EXPECT_TRUE(whole(edit->text())) << "the edit holds half a character";
        EXPECT_LE(edit->text().size(), 5);
        QAccessibleTextInterface* asked = text(edit);
        const int count = asked->characterCount();
        // The cast gives -1, the signed form of an offset sent as 0xFFFFFFFF. The last three
        // offsets straddle the end of the text.
        for (int offset : {static_cast<int>(0xFFFFFFFFu), -1, 0, 1, count - 1, count, count + 1}) {
            for (QAccessible::TextBoundaryType boundary : boundaries) {
                int start = 0;
                int end = 0;
                // The three calls write to the same start and end, which are not read afterwards;
                // only the pieces are judged.
                for (const QString& piece : {asked->textAtOffset(offset, boundary, &start, &end),
                                             asked->textBeforeOffset(offset, boundary, &start, &end),
                                             asked->textAfterOffset(offset, boundary, &start, &end)})
                    EXPECT_TRUE(whole(piece)) << "at " << offset << ": " << piece.toStdString();
            }
        }
    }
}

// The text is UTF-8, while count and offset are in Unicode characters, neither bytes nor UTF-16
// units.
struct CharacterCase {
    const char* text;
    int count;
    int offset;
    char32_t character;
    const char* grapheme;  // the character piece at offset
};

TEST_F(TextInterfaces, OffsetsCountCharactersAndGraphemesKeepTheirMarks) {
    const CharacterCase cases[] = {
        {"Muñoz Peña €", 12, 2, U'ñ', "ñ"}, {"Muñoz Peña €", 12, 11, U'€', "€"},
        {"Muñoz Peña €", 12, 9, U'a', "a"}, {"a😀b", 3, 1, U'😀', "😀"},
        {"a😀b", 3, 2, U'b', "b"},           {"e\u0301x", 3, 0, U'e', "e\u0301"},
        {"\u200Fשלום", 5, 1, U'ש', "ש"},
    };
    for (const CharacterCase& c : cases) {
        const QString held = QString::fromUtf8(c.text);
        for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(label)}) {
            edit->setText(held);
            label->setText(held);
            const std::string what = std::string(c.text) + " at " + std::to_string(c.offset);
            QAccessibleTextInterface* asked = text(widget);
            EXPECT_EQ(asked->characterCount(), c.count) << what;
            EXPECT_EQ(whole(widget)->characterAt(c.offset), c.character) << what;
            int start = 0;
            int end = 0;
            const QString piece = asked->textAtOffset(c.offset, QAccessible::CharBoundary, &start, &end);
            EXPECT_EQ(piece.toStdString(), c.grapheme) << what;
            // The bounds handed back must work as input to text(), which holds only if both calls
            // count in the same unit.
            EXPECT_EQ(asked->text(start, end), piece) << what;
            EXPECT_EQ(asked->text(0, c.count), held) << what;
        }
    }
}

TEST_F(TextInterfaces, TheCaretMovesOnlyInsideTheTextAndSaysWhetherItDid) {
    edit->setText("a😀b");
    WholeTextInterface* ours = whole(edit);
    EXPECT_TRUE(ours->moveCaret(2));
    EXPECT_EQ(edit->cursorPosition(), 3) << "past the emoji's two UTF-16 units";
    EXPECT_EQ(ours->cursorPosition(), 2);
    // The text has three characters, so the caret may stand at 0 to 3: 4 is refused here, while 3,
    // the end, is accepted below.
    EXPECT_FALSE(ours->moveCaret(4));
    EXPECT_FALSE(ours->moveCaret(INT_MAX));
    EXPECT_FALSE(ours->moveCaret(-1));
    EXPECT_EQ(ours->cursorPosition(), 2) << "a refused move leaves the caret";
    EXPECT_TRUE(ours->moveCaret(3));
    EXPECT_FALSE(whole(label)->moveCaret(0)) << "a label has no caret";
}

TEST_F(TextInterfaces, AControlCharacterIsShownAndNeverCutsTheText) {
    // The null is joined on as a QChar because a string literal would end at it.
    const QString pasted = QString("12") + QChar(0) + "34";
    edit->setText(pasted);
    EXPECT_EQ(edit->text(), pasted) << "the edit keeps what was pasted";
    // A control character is shown as the symbol at 0x2400 plus its code: 0 gives U+2400 and a
    // tab, 9, gives U+2409. Delete, 0x7F, lies outside that run and has U+2421. One character
    // stands for one, so offsets do not shift.
    const QString shown = QString("12") + QChar(0x2400) + "34";
    EXPECT_EQ(text(edit)->text(0, 5), shown);
    EXPECT_EQ(accessible(edit)->text(QAccessible::Value), shown);
    EXPECT_EQ(whole(edit)->characterAt(2), U'\u2400');
    label->setText(QString("a") + QChar(0x7F) + QChar('\t'));
    EXPECT_EQ(accessible(label)->text(QAccessible::Name), QString("a\u2421\u2409"));
}

TEST_F(TextInterfaces, AControlCharacterInTheErrorBoxsQuoteIsShownAndCutsNothing) {
    edit->setText(QString("12") + QChar(0) + "34");
    // The text is no number, so the conversion fails inside RunGuarded, whose message box is
    // answered with Ok and handed back for inspection.
    const std::vector<ModalBox> boxes =
        WithReplies({Reply::Ok()}, [this] { RunGuarded([this] { StrToFloat(FromQString(edit->text())); }); });
    // An ASSERT, because the next line indexes the first box and must not run without one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "'12\u240034' no es un valor de punto flotante válido");
}

TEST(EditHistory, EmptyingAnEditLeavesNoUndoHistory) {
    QWidget window;
    // Declared after the window, so it is destroyed before the window it was built on.
    TEdit edit(&window, ControlSettings{.name = "EdX", .bounds = {8, 8, 100, 21}});
    window.show();
    QTest::keyClicks(edit.LineEdit(), "1234");
    // Checks that typing did leave something to undo; without it the check after Clear could pass
    // on an edit that never had a history.
    EXPECT_TRUE(edit.LineEdit()->isUndoAvailable());
    edit.Clear();
    EXPECT_FALSE(edit.LineEdit()->isUndoAvailable());
    EXPECT_EQ(edit.LineEdit()->text(), "");
}

}  // namespace
