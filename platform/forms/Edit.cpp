#include "forms/Edit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "forms/ContextMenus.h"
#include "forms/QtBridge.h"
#include "forms/WholeText.h"
#include "forms/access/Announcements.h"
#include "forms/access/TextAccessible.h"

namespace {

bool isLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == QChar(0x85) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

qsizetype firstLineBreak(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isLineBreak(text[i])) return i;
    return -1;
}

// Sees every change of the edit's text. The edit had no line break before the
// change, and its caret stands right after what the change put in, so the new
// text is the old beginning, the inserted text and the old end; of the
// inserted text only its first line stays.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(QLineEdit* edit) : QValidator(edit), before_(edit->text()) {}

    State validate(QString& input, int& pos) const override {
        if (firstLineBreak(input) >= 0) {
            const qsizetype caret = std::clamp<qsizetype>(pos, 0, input.size());
            const QStringView end = QStringView(input).mid(caret);
            if (end.size() <= before_.size() && QStringView(before_).endsWith(end)) {
                // Where the insertion starts matters only up to characters equal in both
                // texts, and those hold no line break.
                const qsizetype limit = std::min(caret, before_.size() - end.size());
                qsizetype start = 0;
                while (start < limit && input[start] == before_[start]) ++start;
                QString inserted = input.mid(start, caret - start);
                inserted.truncate(firstLineBreak(inserted));
                input = input.left(start) + inserted + end.toString();
                pos = static_cast<int>(start + inserted.size());
            } else {
                input.truncate(firstLineBreak(input));  // a change of another shape: keep the first line
                pos = std::min(pos, static_cast<int>(input.size()));
            }
        }
        dropHalfCharacters(input, pos);
        before_ = input;
        return Acceptable;
    }

private:
    // The edit cuts a text longer than its maximum length at a UTF-16 unit,
    // which may halve an astral character (an emoji): the half left goes,
    // since it is no character a reader or the bus could give.
    static void dropHalfCharacters(QString& input, int& pos) {
        qsizetype kept = 0;
        int caret = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            const bool half =
                (c.isHighSurrogate() && (i + 1 == input.size() || !input[i + 1].isLowSurrogate())) ||
                (c.isLowSurrogate() && (i == 0 || !input[i - 1].isHighSurrogate()));
            if (half) {
                if (i < pos) --caret;
                continue;
            }
            input[kept++] = c;
        }
        if (kept == input.size()) return;
        input.truncate(kept);
        pos = std::clamp(caret, 0, static_cast<int>(kept));
    }

    mutable QString before_;
};

// A field the program writes while it has the keyboard with its text selected:
// a screen reader takes the old text gone for the user's own deletion of the
// selection ("Selection deleted") or, told the selection went first, for an
// unselection ("Text unselected"); neither is true, and the handler's note
// tells what it did. So the bus hears nothing of that change; a reader asks
// the field for its text when it reads it.
template <class Write>
void writeQuietly(QLineEdit* edit, Write write) {
    if (!edit->hasFocus() || !edit->hasSelectedText()) {
        write();
        return;
    }
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    write();
    QAccessible::installUpdateHandler(previous);
}

}  // namespace

void KeepOnOneLine(QLineEdit* edit) {
    edit->setText(edit->text());  // what it holds already is cut too
    edit->setValidator(new OneLineValidator(edit));
}

TEdit::TEdit(QWidget* parent, const ControlSettings& settings)
    : TControl(settings.style.result ? NewCutMarkingEdit(parent) : NewTypingEdit(parent), settings) {
    ReadWholeText(LineEdit());
    KeepOnOneLine(LineEdit());
    ShowWholeTextOnHover(LineEdit());
    SetText(settings.caption);
    // A result is there to be read and copied: its menu is the window's, not
    // the editor's; the fields the user types into keep the editor's own entries.
    if (settings.style.result) {
        QLineEdit* edit = LineEdit();
        InstallContextMenu(
            edit,
            [edit] {
                return CopiedText{edit->selectedText(), "Copiado: " + edit->selectedText()};
            },
            [edit] {
                return CopiedText{edit->text(), "Copiado: " + edit->text()};
            });
    } else {
        InstallEditorMenu(LineEdit());
    }
}
QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }
AnsiString TEdit::Text() const { return FromQString(LineEdit()->text()); }
// A text the program writes (a result) shows its beginning: its sign and first
// digits, which a reader needs, not its last digits.
void TEdit::SetText(const AnsiString& text) {
    writeQuietly(LineEdit(), [&] {
        LineEdit()->setText(ToQString(text));
        LineEdit()->setCursorPosition(0);
    });
    NoteText(LineEdit());
}
// Emptied, an edit starts its undo history anew: Qt's clear() keeps every key
// typed so far, and a window emptied again and again would grow for ever.
// (clear() empties it as a screen reader expects to hear it; setting the
// empty text then only drops the history.)
void TEdit::Clear() {
    writeQuietly(LineEdit(), [&] {
        LineEdit()->clear();
        LineEdit()->setText(QString());
    });
    NoteText(LineEdit());
}
