#pragma once
// What a screen reader reads of a text our controls show: the edits (the
// window's and the prompts'), the result labels and any other text interface
// of ours answer every question about words, sentences, lines and characters
// from the whole text, at every offset from 0 to the end inclusive. (Qt's own
// answer for a line edit never comes back for a word or a sentence at the end
// of the text, and its attribute runs are empty, so a reader reading run by
// run loses the last character.)
//
// Any process of the session may ask, with any offsets in any order: every
// offset is clamped to the text or refused, answers take time that grows
// with the text only, and no caret or selection is ever set outside the text.
// Offsets count what AT-SPI counts, Unicode characters (code points), so an
// emoji is one; control characters reach the bus as their visible pictures
// (U+0000 as U+2400), since a D-Bus text would end at a NUL.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <utility>

class QFontMetrics;
class QWidget;

// A piece of a text: what it holds and where it starts and ends.
struct TextSpan {
    QString text;
    int start = 0;
    int end = 0;

    bool operator==(const TextSpan&) const = default;
};

enum class TextSide { Before, At, After };

// The text's length in characters (code points).
int CharacterCount(const QString& text);
// Where the character at offset starts in the text's UTF-16 units; an offset
// outside the text is clamped to it.
qsizetype UnitOfOffset(const QString& text, int offset);
// The offset of the character that holds the UTF-16 position.
int OffsetOfUnit(const QString& text, qsizetype unit);

// The text as the bus carries it: each control character (C0, DEL) shown as
// its visible picture (U+2400 to U+2421), one for one, so offsets stay.
QString WithVisibleControls(const QString& text);

// The piece of text of the boundary's kind at, before or after offset, all in
// characters. Words and sentences run from their start to the next one's (the
// blanks after a word are the word's); a line and a paragraph run to just past
// their break; a character keeps its combining marks (a grapheme). At the end
// of the text the piece at it is the last one (a character: the empty piece
// there), the one after it the empty piece there. An offset of -1 is the end;
// one outside the text gives the empty piece at -1.
TextSpan TextSpanOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side);

// The text interface of a control of ours, answered from the whole text the
// control holds, in characters. A control gives its text, its caret and
// selection in UTF-16 positions, and where it draws; the rest is here.
class WholeTextInterface : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const final;
    int characterCount() const final;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const final;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const final;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const final;
    QString attributes(int offset, int* start, int* end) const final;

    int cursorPosition() const final;
    void setCursorPosition(int position) final;
    void selection(int index, int* start, int* end) const final;
    int selectionCount() const final;
    void addSelection(int start, int end) final;
    void removeSelection(int index) final;
    void setSelection(int index, int start, int end) final;

    QRect characterRect(int offset) const final;
    int offsetAtPoint(const QPoint& point) const final;
    void scrollToSubstring(int start, int end) override;

    // What the bus asks beyond Qt's interface. The screen rectangle of the
    // characters from start to end (-1: the end), clamped to the text; empty
    // for an empty range.
    QRect rangeRect(int start, int end) const;
    // The character at offset as its code point (as the bus reads it); 0
    // outside the text.
    char32_t characterAt(int offset) const;
    // Moves the caret to offset; whether it stands there now (false for an
    // offset outside the text or a control without a caret).
    bool moveCaret(int offset);

protected:
    // The text the control holds, whole, as typed; the bus reads
    // WithVisibleControls of it. Empty for a text not to be read (a password).
    virtual QString heldText() const = 0;
    // The caret in UTF-16 positions; a control without one answers 0 and
    // ignores placing it.
    virtual int caret() const = 0;
    virtual bool hasCaret() const = 0;
    virtual void placeCaret(int position) = 0;
    // The selection as UTF-16 positions [start, end); equal for none.
    virtual std::pair<int, int> selected() const = 0;
    // Selects from anchor to caret, both inside the text; equal: none.
    virtual void select(int anchor, int caret) = 0;
    // Where the control draws: the widget, the box of the text's
    // line (its top and height, in the widget's coordinates) and the left
    // edge of the UTF-16 position in the held text.
    virtual QWidget* drawnIn() const = 0;
    virtual QRect lineBox() const = 0;
    virtual int leftOf(const QString& held, int position) const = 0;
    // The UTF-16 position nearest to a point in the widget's coordinates.
    virtual int positionAt(const QString& held, const QPoint& local) const;

private:
    QString answer(int offset, QAccessible::TextBoundaryType boundary, TextSide side, int* start,
                   int* end) const;
};

// A line edit of ours, or one inside a dialog of ours (a prompt), reads
// through this interface instead of Qt's; it offers what Qt's offers (the
// role, the states, the text, typing through the editable text, the focus
// action and the label relations). Given the edit, or the dialog before its
// edit is made.
void ReadWholeText(QWidget* widget);
