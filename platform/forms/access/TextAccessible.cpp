/*
 * Answers the accessibility bus's text questions from a widget's whole text, where bus offsets
 * count characters, a surrogate pair as one, while Qt's widget positions count UTF-16 units.
 * WholeTextInterface converts between the two and leaves the widget's side (held text, caret,
 * selection, geometry) to hooks a subclass fills in. EditAccessible fills them in for a QLineEdit
 * and adds editing through the edit itself. ReadWholeText marks a widget, and the factory ourEdits
 * then gives that edit, or an edit directly inside it, this interface.
 */
#include "forms/access/TextAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "forms/access/Accessibility.h"

namespace {

constexpr const char* WholeTextProperty = "readsWholeText";

// The Unicode line separator ends a line but not a paragraph, the one difference from
// endsParagraph.
bool endsLine(QChar c) {
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
bool endsParagraph(QChar c) { return c == '\n' || c == '\r' || c == QChar::ParagraphSeparator; }

// Whether the UTF-16 unit at i starts a character: a low surrogate after its
// high one does not.
bool startsCharacter(const QString& text, qsizetype i) {
    // A low surrogate with no high one before it counts as a character of its own, so malformed
    // text can still be counted and walked.
    return !(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
}

// Where the pieces of the boundary's kind start, in UTF-16 units, then the end
// of the text: at least {0, length} for a text that is not empty. Qt's finder
// is only asked for the next boundary, which it gives until the end and then -1.
std::vector<qsizetype> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const qsizetype length = text.size();
    std::vector<qsizetype> starts{0};
    // Keeps the starts strictly growing and leaves out one that falls on the end, so a closing
    // line break makes no empty last piece: "a\n" gives {0, 2}, not {0, 2, 2}.
    auto add = [&](qsizetype at) {
        if (at > starts.back() && at < length) starts.push_back(at);
    };
    // Word boundaries come at the ends of words too; with onlyStarts those are passed over, and a
    // word's piece runs on to the start of the next word. "one two" gives {0, 4, 7}, so the first
    // piece is "one " with its space.
    auto findAll = [&](QTextBoundaryFinder::BoundaryType type, bool onlyStarts) {
        QTextBoundaryFinder finder(type, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary())
            if (!onlyStarts || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) add(at);
    };
    switch (boundary) {
        // A grapheme can hold several of the characters that offsets count: an "e" followed by a
        // combining accent is one piece spanning two offsets.
        case QAccessible::CharBoundary: findAll(QTextBoundaryFinder::Grapheme, false); break;
        case QAccessible::WordBoundary: findAll(QTextBoundaryFinder::Word, true); break;
        case QAccessible::SentenceBoundary: findAll(QTextBoundaryFinder::Sentence, false); break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            const auto breaks = boundary == QAccessible::LineBoundary ? endsLine : endsParagraph;
            for (qsizetype i = 0; i < length; ++i) {
                if (!breaks(text[i])) continue;
                // Without this step a carriage return and line feed would end two lines. "a\r\nb"
                // gives {0, 3, 4}: one piece with both break units, then "b".
                if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') ++i;  // one break
                add(i + 1);
            }
            break;
        }
        case QAccessible::NoBoundary: break;
    }
    starts.push_back(length);
    return starts;
}

// An offset as the bus gives it, -1 for the end, clamped to the text.
int clampOffset(int offset, int count) { return offset == -1 ? count : std::clamp(offset, 0, count); }

}  // namespace

int CharacterCount(const QString& text) { return OffsetOfUnit(text, text.size()); }

// Walks the text from its start, so the cost grows with the offset. With "a", an emoji of two
// units and "b", offset 2 gives unit 3. An offset at or beyond the count gives the text's size,
// which lets an end offset be converted like any other.
qsizetype UnitOfOffset(const QString& text, int offset) {
    if (offset <= 0) return 0;
    int seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!startsCharacter(text, i)) continue;
        if (seen == offset) return i;
        ++seen;
    }
    return text.size();
}

// Counts the characters that start before the unit, after clamping the unit to the text. With "a",
// an emoji of two units and "b", unit 3 gives 2; unit 2, inside the pair, also counts 2 and is
// then taken back to 1, the emoji's own offset.
int OffsetOfUnit(const QString& text, qsizetype unit) {
    const qsizetype end = std::clamp<qsizetype>(unit, 0, text.size());
    int offset = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (startsCharacter(text, i)) ++offset;
    // A position inside a pair belongs to the pair's character.
    if (end > 0 && end < text.size() && !startsCharacter(text, end)) --offset;
    return offset;
}

QString WithVisibleControls(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        // The control pictures lie in the same order as the codes, so a tab (0x09) becomes U+2409;
        // delete stands apart and has its own. One unit replaces one unit, so an offset means the
        // same place in the held and the shown text, which characterAt relies on.
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
        else if (c.unicode() == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return shown;
}

// The span's text is as held, with its control characters unchanged, and its ends are character
// offsets. For "one two" by words at offset 5, At is "two" from 4 to 7, Before is "one " from 0 to
// 4, and After is empty at 7. An offset outside the text gives -1 for both ends.
TextSpan TextSpanOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side) {
    const int length = CharacterCount(text);
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) return {QString(), -1, -1};
    if (length == 0) return {QString(), 0, 0};
    const std::vector<qsizetype> starts = pieceStarts(text, boundary);
    const int pieces = static_cast<int>(starts.size()) - 1;
    // The piece that holds the offset; the end belongs to the last piece, but
    // no character is there.
    const qsizetype unit = UnitOfOffset(text, offset);
    // The first start beyond the unit follows the piece sought. At the end of the text no start
    // lies beyond, so this gives the number of pieces, one past the last.
    int at = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), unit) - starts.begin()) - 1;
    // By characters the end stays past the last piece, so At answers empty and Before the last
    // character; by larger pieces, At answers the last word, sentence or line.
    if (offset == length && boundary != QAccessible::CharBoundary) at = pieces - 1;
    const int wanted = side == TextSide::Before ? at - 1 : side == TextSide::At ? at : at + 1;
    if (wanted < 0) return {QString(), 0, 0};
    if (wanted >= pieces) return {QString(), length, length};
    const qsizetype start = starts[wanted];
    const qsizetype end = starts[wanted + 1];
    return {text.mid(start, end - start), OffsetOfUnit(text, start), OffsetOfUnit(text, end)};
}

// ---- WholeTextInterface ----

QString WholeTextInterface::text(int start, int end) const {
    const QString held = heldText();
    const int count = CharacterCount(held);
    start = clampOffset(start, count);
    end = clampOffset(end, count);
    if (start >= end) return {};
    // The cut is made in the held text by units, so a surrogate pair is taken whole or not at all.
    const qsizetype from = UnitOfOffset(held, start);
    return WithVisibleControls(held.mid(from, UnitOfOffset(held, end) - from));
}

int WholeTextInterface::characterCount() const { return CharacterCount(heldText()); }

QString WholeTextInterface::answer(int offset, QAccessible::TextBoundaryType boundary, TextSide side,
                                   int* start, int* end) const {
    // The ends are written in every case, also when the offset is refused (-1 and -1) or the piece
    // is missing.
    const TextSpan span = TextSpanOf(heldText(), offset, boundary, side);
    *start = span.start;
    *end = span.end;
    return WithVisibleControls(span.text);
}

QString WholeTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                             int* end) const {
    return answer(offset, boundary, TextSide::Before, start, end);
}

QString WholeTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                         int* end) const {
    return answer(offset, boundary, TextSide::At, start, end);
}

QString WholeTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                            int* end) const {
    return answer(offset, boundary, TextSide::After, start, end);
}

// One run without attributes: the whole text.
QString WholeTextInterface::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

// When the held text is empty because the edit hides it, any caret position is clamped to 0, so it
// gives away nothing of the length.
int WholeTextInterface::cursorPosition() const { return OffsetOfUnit(heldText(), caret()); }

void WholeTextInterface::setCursorPosition(int position) { moveCaret(position); }

bool WholeTextInterface::moveCaret(int offset) {
    const QString held = heldText();
    // Here -1 is refused and does not stand for the end, unlike in the ranges and selections that
    // go through clampOffset.
    if (!hasCaret() || offset < 0 || offset > CharacterCount(held)) return false;
    placeCaret(static_cast<int>(UnitOfOffset(held, offset)));
    // Success is judged by reading the caret back, since the widget has the last word on where it
    // goes.
    return cursorPosition() == offset;
}

void WholeTextInterface::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    // Both ends are already zero here, so an index other than 0, or no selection, answers an empty
    // range.
    const auto [from, to] = selected();
    if (index != 0 || from == to) return;
    const QString held = heldText();
    *start = OffsetOfUnit(held, from);
    *end = OffsetOfUnit(held, to);
}

int WholeTextInterface::selectionCount() const {
    const auto [from, to] = selected();
    return from != to ? 1 : 0;
}

void WholeTextInterface::addSelection(int start, int end) {
    // There is at most one selection; a request while one exists is ignored and does not replace
    // it.
    if (selectionCount() == 0) setSelection(0, start, end);
}

void WholeTextInterface::removeSelection(int index) {
    if (index != 0 || selectionCount() == 0) return;
    // Selecting from the caret to itself drops the selection and leaves the caret where it was.
    const int at = caret();
    select(at, at);
}

// The anchor is start and the caret end, both clamped to the text.
void WholeTextInterface::setSelection(int index, int start, int end) {
    if (index != 0) return;
    const QString held = heldText();
    const int count = CharacterCount(held);
    // The order of the two is kept, so a start after the end selects backwards and leaves the
    // caret at the lower position.
    select(static_cast<int>(UnitOfOffset(held, clampOffset(start, count))),
           static_cast<int>(UnitOfOffset(held, clampOffset(end, count))));
}

QRect WholeTextInterface::characterRect(int offset) const {
    // INT_MAX is turned away because adding 1 to it would overflow. An offset equal to the count
    // needs no test: both ends clamp to the same place and rangeRect answers an empty rectangle.
    if (offset < 0 || offset == INT_MAX) return {};
    return rangeRect(offset, offset + 1);
}

QRect WholeTextInterface::rangeRect(int start, int end) const {
    const QString held = heldText();
    const int count = CharacterCount(held);
    start = clampOffset(start, count);
    end = clampOffset(end, count);
    if (start >= end) return {};
    const int left = leftOf(held, static_cast<int>(UnitOfOffset(held, start)));
    const int right = leftOf(held, static_cast<int>(UnitOfOffset(held, end)));
    const QRect box = lineBox();
    // The right edge can lie left of the left one in right-to-left text, hence the smaller edge
    // and the absolute width. At least one pixel is kept, so a character without width still has a
    // place.
    const QRect local(std::min(left, right), box.top(), std::max(1, std::abs(right - left)), box.height());
    return QRect(drawnIn()->mapToGlobal(local.topLeft()), local.size());
}

int WholeTextInterface::offsetAtPoint(const QPoint& point) const {
    const QString held = heldText();
    const QPoint local = drawnIn()->mapFromGlobal(point);
    const QRect box = lineBox();
    // Only the height is tested: a point beside the text, but level with its line, still gets a
    // position.
    if (held.isEmpty() || local.y() < box.top() || local.y() > box.bottom()) return -1;
    return OffsetOfUnit(held, positionAt(held, local));
}

// The last position whose left edge is at or left of the point: the
// positions' edges grow along a line of left-to-right text.
int WholeTextInterface::positionAt(const QString& held, const QPoint& local) const {
    int low = 0;
    int high = static_cast<int>(held.size());
    while (low < high) {
        // Rounding up makes each round shrink the range; rounded down, low and high one apart
        // would give low again and the loop could never end. With edges at 0, 10, 20 and 30 and a
        // point at 14, middle is 2 (too far), then 1 (fits), and the answer is 1.
        const int middle = (low + high + 1) / 2;
        if (leftOf(held, middle) <= local.x())
            low = middle;
        else
            high = middle - 1;
    }
    // A point beyond the last edge gets the last unit, not the end. The text must not be empty, or
    // this would be -1; offsetAtPoint has checked that.
    return std::min(low, static_cast<int>(held.size()) - 1);
}

// Does nothing unless overridden, as EditAccessible does.
void WholeTextInterface::scrollToSubstring(int, int) {}

char32_t WholeTextInterface::characterAt(int offset) const {
    const QString held = heldText();
    if (offset < 0 || offset >= CharacterCount(held)) return 0;
    const QString shown = WithVisibleControls(held);
    const qsizetype unit = UnitOfOffset(shown, offset);
    const QChar c = shown[unit];
    if (c.isHighSurrogate() && unit + 1 < shown.size() && shown[unit + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, shown[unit + 1]);
    // A surrogate without its partner is given as its bare unit value.
    return c.unicode();
}

namespace {

// Qt's line edit interface, with the text answered from the whole text.
class EditAccessible : public QAccessibleWidget,
                       public WholeTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {
        // Objects connected to either of these signals are reported by Qt as controlled by this
        // edit.
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets an untyped pointer, so each cast must pick the right base first: with
        // several bases, their addresses within the object differ.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using WholeTextInterface::text;
    QString text(QAccessible::Text t) const override {
        QString shown;
        if (t == QAccessible::Value) shown = WholeTextInterface::text(0, characterCount());
        // Each source is tried only while the one before gave nothing, so a description that was
        // set wins over the placeholder.
        if (shown.isEmpty()) shown = QAccessibleWidget::text(t);
        if (shown.isEmpty() && t == QAccessible::Description) shown = edit()->placeholderText();
        return shown;
    }

    // A value set through the bus passes the edit's own rules, as typing would.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (edit()->isReadOnly()) return;
        QString value = text;
        int position = 0;
        // A validator may rewrite what it is given, so it gets a copy, and that copy is what is
        // set. A value that is merely unfinished is refused too: "5" where the range is 10 to 99.
        if (edit()->validator() && edit()->validator()->validate(value, position) != QValidator::Acceptable)
            return;
        edit()->setText(value);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        // The same test as in heldText, so an edit is called a password edit exactly when its text
        // is withheld.
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    void scrollToSubstring(int start, int end) override {
        const QString held = heldText();
        const int count = CharacterCount(held);
        // The edit scrolls to keep its caret in view, so the caret is moved to show the range. The
        // start comes last: the caret remains there, and any selection is gone.
        edit()->setCursorPosition(static_cast<int>(UnitOfOffset(held, clampOffset(end, count))));
        edit()->setCursorPosition(static_cast<int>(UnitOfOffset(held, clampOffset(start, count))));
    }

    // The editable text types as the user would: through the edit's own rules
    // (one line) and within its maximum length, each change one step of its
    // undo history. A range given backwards is empty; a read-only edit refuses.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        // Read from the edit and not from heldText, which is empty for a hidden text: every offset
        // would then clamp to 0, and a password could not be edited in place.
        const QString held = edit()->text();
        const int count = CharacterCount(held);
        start = clampOffset(start, count);
        end = clampOffset(end, count);
        if (start > end) return;
        const int from = static_cast<int>(UnitOfOffset(held, start));
        const int to = static_cast<int>(UnitOfOffset(held, end));
        edit()->setSelection(from, to - from);
        // An empty range selects nothing, and insert writes at the caret, so the caret has to be
        // put there first.
        if (from == to) edit()->setCursorPosition(from);
        // Inserting replaces the selection, so an empty text deletes the range. What is replaced
        // makes room: with a maximum of 10 and 8 units held, replacing 3 keeps 5 and lets in 5
        // more.
        edit()->insert(fitting(text, held.size() - (to - from)));
    }

protected:
    QString heldText() const override {
        // With an empty text here, the count, pieces, rectangles and points of a hidden text all
        // answer as for an empty edit.
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }
    int caret() const override { return edit()->cursorPosition(); }
    bool hasCaret() const override { return true; }
    void placeCaret(int position) override { edit()->setCursorPosition(position); }
    std::pair<int, int> selected() const override {
        if (!edit()->hasSelectedText()) return {0, 0};
        const int start = edit()->selectionStart();
        return {start, edit()->selectionEnd()};
    }
    void select(int anchor, int caret) override {
        // A caret before the anchor gives a negative length, which keeps the caret at that end:
        // anchor 5 and caret 2 select 2 to 5 with the caret at 2. Equal positions become a plain
        // caret move, which drops the selection.
        if (anchor == caret)
            edit()->setCursorPosition(caret);
        else
            edit()->setSelection(anchor, caret - anchor);
    }
    QWidget* drawnIn() const override { return edit(); }
    QRect lineBox() const override {
        // The caret's rectangle tells how high the line stands in the edit; its width is not used,
        // since the box spans the whole edit.
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return QRect(0, caret.top(), edit()->width(), edit()->fontMetrics().height());
    }
    // Measured from the caret, which Qt places where it draws it (the edit
    // scrolls its text), over the characters between the caret and position.
    int leftOf(const QString& held, int position) const override {
        const int at = std::min(edit()->cursorPosition(), static_cast<int>(held.size()));
        const int caretX = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const QFontMetrics metrics = edit()->fontMetrics();
        // With the caret at position 4 and x 40, position 6 is 40 plus the width of characters 4
        // and 5, and position 1 is 40 minus the width of characters 1 to 3.
        if (position >= at) return caretX + metrics.horizontalAdvance(held.mid(at, position - at));
        return caretX - metrics.horizontalAdvance(held.mid(position, at - position));
    }
    int positionAt(const QString& held, const QPoint& local) const override {
        // The edit knows how far its text is scrolled, so it is asked directly in place of the
        // inherited search over measured edges.
        return std::min(edit()->cursorPositionAt(local), static_cast<int>(held.size()));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // What of an insertion fits the edit's maximum length beside the rest it
    // keeps, never half a character.
    QString fitting(const QString& text, qsizetype kept) const {
        const qsizetype room = std::max<qsizetype>(0, edit()->maxLength() - kept);
        if (text.size() <= room) return text;
        qsizetype cut = room;
        // With room for 3 units and a text of "ab" and an emoji, the cut would fall between the
        // emoji's halves, so it moves back and "ab" is inserted.
        if (cut > 0 && text[cut - 1].isHighSurrogate()) --cut;
        return text.left(cut);
    }
};

// An edit of ours, or one that a window of ours (a prompt) holds.
bool readsWholeText(const QObject* edit) {
    if (edit->property(WholeTextProperty).toBool()) return true;
    // Only the direct parent is looked at; an edit nested deeper in a marked widget needs its own
    // mark.
    return edit->parent() && edit->parent()->property(WholeTextProperty).toBool();
}

QAccessibleInterface* ourEdits(const QString& className, QObject* object) {
    // Qt asks with each class name up the object's hierarchy, so a subclass of QLineEdit also
    // arrives under this name, which makes the cast below valid. Answering nullptr leaves the
    // widget to other factories and Qt's own interface.
    if (className != QLatin1String("QLineEdit") || !object || !readsWholeText(object)) return nullptr;
    return new EditAccessible(static_cast<QWidget*>(object));
}

}  // namespace

// Qt makes the interface of a widget whose text changes, listened to or not,
// and keeps it: the mark must come before the first text.
void ReadWholeText(QWidget* widget) { MarkForInterface(widget, WholeTextProperty, ourEdits); }
