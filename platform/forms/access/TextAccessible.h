#pragma once
// What a screen reader reads of a text our controls show: the edits (the
// window's and the prompts'), the result labels and any other text interface
// of ours answer every question about words, sentences, lines and characters
// from the whole text, at every offset from 0 to the end inclusive. (Qt's own
// answer for a line edit never comes back for a word or a sentence at the end
// of the text, and its attribute runs are empty, so a reader reading run by
// run loses the last character.)

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QWidget;

// A piece of a text: what it holds and where it starts and ends.
struct TextSpan {
    QString text;
    int start = 0;
    int end = 0;

    bool operator==(const TextSpan&) const = default;
};

enum class TextSide { Before, At, After };

// The piece of text of the boundary's kind at, before or after offset. Words
// and sentences run from their start to the next one's (the blanks after a
// word are the word's); a line and a paragraph run to just past their break.
// At the end of the text the piece at it is the last one (a character: the
// empty piece there), the one after it the empty piece there. An offset of -1
// is the end; one outside the text gives the empty piece at -1.
TextSpan TextSpanOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side);

// The boundary questions and the attribute runs, answered from the whole text
// (text(0, characterCount())): one run without attributes.
class WholeTextInterface : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override;
    QString attributes(int offset, int* start, int* end) const override;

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
