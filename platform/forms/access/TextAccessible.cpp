#include "forms/access/TextAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "forms/access/Accessibility.h"

namespace {

constexpr const char* WholeTextProperty = "readsWholeText";

bool endsLine(QChar c) {
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
bool endsParagraph(QChar c) { return c == '\n' || c == '\r' || c == QChar::ParagraphSeparator; }

// Where the pieces of the boundary's kind start, then the end of the text: at
// least {0, length} for a text that is not empty. Qt's finder is only asked
// for the next boundary, which it gives until the end and then -1.
std::vector<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    std::vector<int> starts{0};
    auto add = [&](qsizetype at) {
        if (at > starts.back() && at < length) starts.push_back(static_cast<int>(at));
    };
    auto findAll = [&](QTextBoundaryFinder::BoundaryType type, bool onlyStarts) {
        QTextBoundaryFinder finder(type, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary())
            if (!onlyStarts || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) add(at);
    };
    switch (boundary) {
        case QAccessible::CharBoundary: findAll(QTextBoundaryFinder::Grapheme, false); break;
        case QAccessible::WordBoundary: findAll(QTextBoundaryFinder::Word, true); break;
        case QAccessible::SentenceBoundary: findAll(QTextBoundaryFinder::Sentence, false); break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            const auto breaks = boundary == QAccessible::LineBoundary ? endsLine : endsParagraph;
            for (int i = 0; i < length; ++i) {
                if (!breaks(text[i])) continue;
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

}  // namespace

TextSpan TextSpanOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextSide side) {
    const int length = static_cast<int>(text.size());
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) return {QString(), -1, -1};
    if (length == 0) return {QString(), 0, 0};
    const std::vector<int> starts = pieceStarts(text, boundary);
    const int pieces = static_cast<int>(starts.size()) - 1;
    // The piece that holds the offset; the end belongs to the last piece, but
    // no character is there.
    int at = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    if (offset == length && boundary != QAccessible::CharBoundary) at = pieces - 1;
    const int wanted = side == TextSide::Before ? at - 1 : side == TextSide::At ? at : at + 1;
    if (wanted < 0) return {QString(), 0, 0};
    if (wanted >= pieces) return {QString(), length, length};
    const int start = starts[wanted];
    const int end = starts[wanted + 1];
    return {text.mid(start, end - start), start, end};
}

QString WholeTextInterface::answer(int offset, QAccessible::TextBoundaryType boundary, TextSide side,
                                   int* start, int* end) const {
    const TextSpan span = TextSpanOf(text(0, characterCount()), offset, boundary, side);
    *start = span.start;
    *end = span.end;
    return span.text;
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

QString WholeTextInterface::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

namespace {

// Qt's line edit interface, with the text answered from the whole text.
class EditAccessible : public QAccessibleWidget,
                       public WholeTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString shown;
        if (t == QAccessible::Value) shown = text(0, characterCount());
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
        QString value = text;
        int position = 0;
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
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    // The text interface. A hidden text (a password) is not read.
    QString text(int start, int end) const override {
        if (edit()->echoMode() != QLineEdit::Normal || start > end) return {};
        return edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    // Measured from the caret, which Qt places where it draws it.
    QRect characterRect(int offset) const override {
        const QString shown = text(0, characterCount());
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                         metrics.horizontalAdvance(shown.left(cursorPosition()));
        const QRect local(left, caret.top(), std::max(1, metrics.horizontalAdvance(shown.at(offset))),
                          metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

    // The editable text: whatever comes through it is set as the edit's text.
    void deleteText(int start, int end) override {
        edit()->setText(edit()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// An edit of ours, or one that a window of ours (a prompt) holds.
bool readsWholeText(const QObject* edit) {
    if (edit->property(WholeTextProperty).toBool()) return true;
    return edit->parent() && edit->parent()->property(WholeTextProperty).toBool();
}

QAccessibleInterface* ourEdits(const QString& className, QObject* object) {
    if (className != QLatin1String("QLineEdit") || !object || !readsWholeText(object)) return nullptr;
    return new EditAccessible(static_cast<QWidget*>(object));
}

}  // namespace

// Qt makes the interface of a widget whose text changes, listened to or not,
// and keeps it: the mark must come before the first text.
void ReadWholeText(QWidget* widget) { MarkForInterface(widget, WholeTextProperty, ourEdits); }
