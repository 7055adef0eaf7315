// Any sequence of calls a client of the accessibility bus may make on an edit's
// and a result label's text interfaces, and of the calls by index of every
// interface the bus guard answers (a grid's, a list's, the edit's actions and
// children), each judged by the guard and, where it passes one on, done as
// Qt's bridge does it (a cell it would follow must be there), with any offsets and texts (accents,
// combining marks, emoji, right-to-left marks, NUL, line breaks): nothing
// crashes, every offset answered lies inside the text, every piece answered
// is a piece of the whole text, and the edit never holds a caret or a
// selection outside its text nor more than its maximum length.
#include <fuzzer/FuzzedDataProvider.h>

#include <QAccessible>
#include <QApplication>
#include <QDBusMessage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "forms/Edit.h"
#include "forms/access/Accessibility.h"
#include "forms/access/BusCalls.h"
#include "forms/access/TextAccessible.h"
#include "forms/access/TextOnTheBus.h"

namespace {

// The widgets under test. The window is declared first because the others take its address as
// their parent when they are constructed.
struct Window {
    QWidget window;
    QLineEdit* edit;
    QLabel* label;
    QTableWidget* grid;
    QListWidget* list;

    Window()
        : edit(new QLineEdit(&window)),
          label(new QLabel(&window)),
          grid(new QTableWidget(3, 2, &window)),
          list(new QListWidget(&window)) {
        grid->setGeometry(8, 70, 200, 100);
        list->setGeometry(8, 180, 200, 100);
        ReadWholeText(edit);
        KeepOnOneLine(edit);
        edit->setGeometry(8, 8, 200, 21);
        edit->setMaxLength(64);  // reached often, so the limit is tried
        MarkAsValue(label);
        // Random text may look like markup; as plain text the label holds it literally.
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(8, 40, 200, 21);
        // Without these flags a QLabel has no selection or caret for the calls to move.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        window.show();
    }
};

// Built on the first call and kept for the whole process, as a QApplication is made once. The
// order matters: the platform is chosen before the application exists, and the widgets are made
// after it.
Window& window() {
    static Window* made = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv as long as it lives, so they are static.
        static int argc = 1;
        static char name[] = "fuzz_text_interfaces";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        GuardTextOnTheBus();  // as the application installs it at its start
        return new Window;
    }();
    return *made;
}

// Aborting turns a broken rule into a crash, which the fuzzer reports along with the input that
// led to it.
void fail(const char* what) {
    std::fprintf(stderr, "text interface: %s\n", what);
    std::abort();
}

const char* const pieces[] = {"a",      "1", " ",  "ñ",  "€",    "e\u0301", "😀",
                              "\u200F", "ש", "\n", "\t", "Peña", "é"};

// Up to twelve pieces: a quarter of the choices give NUL, a quarter raw bytes, the rest an entry
// of the table. fromUtf8 replaces malformed bytes, so the text never starts out with half a
// surrogate pair. Once the data has run out, the count is 0 and the text empty.
QString randomText(FuzzedDataProvider& data) {
    QString text;
    for (int count = data.ConsumeIntegralInRange(0, 12); count > 0; --count) {
        switch (data.ConsumeIntegralInRange(0, 3)) {
            case 0: text += QChar(0); break;
            case 1: text += QString::fromUtf8(data.ConsumeRandomLengthString(4)); break;
            default: text += QString::fromUtf8(data.PickValueInArray(pieces));
        }
    }
    return text;
}

// An offset near the text most of the time, anything else otherwise.
int randomOffset(FuzzedDataProvider& data, int count) {
    if (data.ConsumeBool()) return data.ConsumeIntegral<int>();
    // For a text of five characters this is -2 to 7, so both ends and the first offsets beyond
    // them come up often.
    return data.ConsumeIntegralInRange(-2, count + 2);
}

QAccessible::TextBoundaryType randomBoundary(FuzzedDataProvider& data) {
    constexpr QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    return data.PickValueInArray(boundaries);
}

// What must hold of a text interface after any call.
void check(QAccessibleTextInterface* text, const QString& held) {
    // Here held is the control's own text, while the interface shows its control characters in a
    // visible form. The two may therefore differ in content, but must agree in the number of
    // characters.
    const int count = text->characterCount();
    if (count != CharacterCount(held)) fail("the count is not the held text's characters");
    const QString whole = text->text(0, count);
    if (whole != WithVisibleControls(held)) fail("the whole text is not what the control holds");
    // Checked on its own, because the comparison above would also hold if WithVisibleControls
    // itself let a NUL through.
    if (whole.contains(QChar(0))) fail("a NUL reaches the bus");
    const int caret = text->cursorPosition();
    // A caret equal to count is valid: it stands after the last character.
    if (caret < 0 || caret > count) fail("the caret is outside the text");
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    if (start < 0 || start > end || end > count) fail("the selection is outside the text");
}

void checkPiece(const QString& whole, const QString& piece, int start, int end) {
    if (start == -1 && end == -1 && piece.isEmpty()) return;  // an offset outside the text
    const int count = CharacterCount(whole);
    if (start < 0 || start > end || end > count) fail("a piece lies outside the text");
    // Offsets count characters, but QString is indexed in UTF-16 units. In "😀a" the piece from 1
    // to 2 is "a", which lies at units 2 to 3.
    const qsizetype from = UnitOfOffset(whole, start);
    if (whole.mid(from, UnitOfOffset(whole, end) - from) != piece)
        fail("a piece is not that piece of the text");
}

// Looks at the widget directly, in UTF-16 units, so it does not depend on the interface being
// tested.
void checkEdit(const QLineEdit* edit) {
    const qsizetype length = edit->text().size();
    if (length > edit->maxLength()) fail("the edit holds more than its maximum length");
    if (edit->cursorPosition() < 0 || edit->cursorPosition() > length)
        fail("the edit's caret is outside its text");
    // Without a selection selectionStart is -1, so the bounds are compared only when there is one.
    if (edit->hasSelectedText() && (edit->selectionStart() < 0 || edit->selectionEnd() > length))
        fail("the edit's selection is outside its text");
    const QString held = edit->text();
    // A high surrogate needs a low one right after it, and a low one a high one right before.
    // Cutting at the maximum length or deleting by unit could leave one alone.
    for (qsizetype i = 0; i < held.size(); ++i)
        if ((held[i].isHighSurrogate() && (i + 1 == held.size() || !held[i + 1].isLowSurrogate())) ||
            (held[i].isLowSurrogate() && (i == 0 || !held[i - 1].isHighSurrogate())))
            fail("the edit holds half a character");
}

// A call by index of the bus, judged by the guard; one it passes on is done as
// Qt's bridge does it, and must find what it follows.
void busCall(FuzzedDataProvider& data, Window& shown) {
    QWidget* widgets[] = {shown.grid, shown.list, shown.edit, &shown.window};
    QWidget* widget = data.PickValueInArray(widgets);
    // Changes the list between calls, so that an index valid a step ago may now name nothing. It
    // outlives the single input, hence the clearing once it passes 20 items.
    if (widget == shown.list && data.ConsumeBool()) {
        if (data.ConsumeBool() || shown.list->count() > 20)
            shown.list->clear();
        else
            shown.list->addItem(QStringLiteral("1"));
    }
    // The columns stay at two while the rows vary from 0 to 4; with no rows, no cell exists to be
    // passed on.
    if (widget == shown.grid && data.ConsumeBool())
        shown.grid->setRowCount(data.ConsumeIntegralInRange(0, 4));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const char* const members[] = {"Table.GetAccessibleAt",
                                   "Table.GetIndexAt",
                                   "Table.GetRowExtentAt",
                                   "Table.GetColumnExtentAt",
                                   "Table.IsSelected",
                                   "Table.GetRowHeader",
                                   "Table.GetColumnHeader",
                                   "Table.GetRowAtIndex",
                                   "Table.GetColumnAtIndex",
                                   "Table.GetRowColumnExtentsAtIndex",
                                   "Accessible.GetChildAtIndex",
                                   "Action.GetName",
                                   "Action.DoAction"};
    const QString called = QString::fromLatin1(data.PickValueInArray(members));
    // Half the draws span the full int range, the other half stay near the few rows and columns
    // there are.
    const int a = data.ConsumeBool() ? data.ConsumeIntegral<int>() : data.ConsumeIntegralInRange(-2, 12);
    const int b = data.ConsumeBool() ? data.ConsumeIntegral<int>() : data.ConsumeIntegralInRange(-2, 12);
    // The message is built but not sent; the guard judges it directly. "Table.GetIndexAt" becomes
    // the interface org.a11y.atspi.Table and the member GetIndexAt, and the path names the object
    // by its accessible id.
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral(":1.1"),
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.") + called.section(QLatin1Char('.'), 0, 0),
        called.section(QLatin1Char('.'), 1));
    // Two numbers go with every member, also with those that are followed below by the first
    // alone.
    message.setArguments({a, b});
    if (JudgeBusCall(message, QStringLiteral(":1.1")).kind != BusVerdict::PassOn) return;
    QAccessibleTableInterface* table = accessible->tableInterface();
    const QString member = called.section(QLatin1Char('.'), 1);
    // Also fails where the widget has no table interface: a cell call on the edit or the window
    // must not get past the guard.
    const auto cellAt = [&](int row, int column) {
        QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
        if (!cell || !cell->tableCellInterface())
            fail("the guard passed on a cell Qt's bridge would not find");
        return cell->tableCellInterface();
    };
    // Calls with a row and a column need that very cell; a header call needs the first cell of its
    // row or column. A cell index is split by the column count: with two columns, 5 is row 2,
    // column 1. Action calls match no branch, so for them the verdict alone is exercised.
    if (member == QLatin1String("GetRowExtentAt") || member == QLatin1String("GetColumnExtentAt") ||
        member == QLatin1String("IsSelected") || member == QLatin1String("GetAccessibleAt") ||
        member == QLatin1String("GetIndexAt"))
        cellAt(a, b);
    else if (member == QLatin1String("GetRowHeader"))
        cellAt(a, 0);
    else if (member == QLatin1String("GetColumnHeader"))
        cellAt(0, a);
    else if (member == QLatin1String("GetRowColumnExtentsAtIndex"))
        cellAt(a / table->columnCount(), a % table->columnCount());
    else if (member == QLatin1String("GetRowAtIndex") || member == QLatin1String("GetColumnAtIndex")) {
        if (!accessible->child(a)) fail("the guard passed on a child Qt's bridge would not find");
    } else if (member == QLatin1String("GetChildAtIndex")) {
        if (!accessible->child(a)) fail("the guard passed on a child that is not there");
    }
}

}  // namespace

// Each input is played as a series of calls on the edit or the label, and the rules are checked
// after every one, so a failure points at the step that caused it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    Window& shown = window();
    // The widgets live on from the input before, so both texts are emptied first.
    shown.edit->setText(QString());
    shown.label->setText(QString());
    // An exhausted provider keeps giving the lowest values, so the steps end with the data, and
    // after 64 at the latest.
    for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
        const bool onEdit = data.ConsumeBool();
        QWidget* widget = onEdit ? static_cast<QWidget*>(shown.edit) : static_cast<QWidget*>(shown.label);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QAccessibleTextInterface* text = accessible->textInterface();
        // moveCaret, rangeRect and characterAt are called through this type, and the cast gives
        // null if another interface answers for the control.
        auto* whole = dynamic_cast<WholeTextInterface*>(text);
        if (!whole) fail("the control reads through another interface");
        const int count = text->characterCount();
        // The two offsets are drawn independently, so b may well lie before a.
        const int a = randomOffset(data, count);
        const int b = randomOffset(data, count);
        int start = 0;
        int end = 0;
        switch (data.ConsumeIntegralInRange(0, 18)) {
            case 18: busCall(data, shown); break;
            case 0:  // pasted, or written by the program
                if (onEdit)
                    shown.edit->setText(randomText(data));
                else
                    shown.label->setText(randomText(data));
                break;
            case 1: {
                const QString piece = text->text(a, b);
                // An empty piece is contained in any text, so a range outside the text may answer
                // with nothing.
                if (!text->text(0, count).contains(piece)) fail("a range is not a piece of the text");
                break;
            }
            case 2: {
                const QString piece = text->textAtOffset(a, randomBoundary(data), &start, &end);
                checkPiece(text->text(0, count), piece, start, end);
                break;
            }
            case 3: {
                const QString piece = text->textBeforeOffset(a, randomBoundary(data), &start, &end);
                checkPiece(text->text(0, count), piece, start, end);
                break;
            }
            case 4: {
                const QString piece = text->textAfterOffset(a, randomBoundary(data), &start, &end);
                checkPiece(text->text(0, count), piece, start, end);
                break;
            }
            case 5: text->setSelection(data.ConsumeIntegralInRange(-1, 2), a, b); break;
            case 6: text->addSelection(a, b); break;
            case 7: text->removeSelection(data.ConsumeIntegralInRange(-1, 2)); break;
            case 8: text->setCursorPosition(a); break;
            case 9:
                // The move must succeed on the edit for 0 to count, the end included, and be
                // refused everywhere on the label, even though its text can be selected.
                if (whole->moveCaret(a) != (onEdit && a >= 0 && a <= count))
                    fail("a caret move answered wrongly");
                break;
            case 10: text->characterRect(a); break;
            case 11: whole->rangeRect(a, b); break;
            case 12: {
                const char32_t character = whole->characterAt(a);
                const bool inside = a >= 0 && a < count;
                // Zero can stand for "no character" because check lets no NUL into the text.
                if (!inside && character != 0) fail("a character outside the text");
                if (inside) {
                    // One offset step must be one whole code point: an emoji has to come back as a
                    // single value, not as half of its pair.
                    const QList<uint> read = text->text(a, a + 1).toUcs4();
                    if (read.size() != 1 || read.front() != character) fail("a character is not the text's");
                }
                break;
            }
            // The remainder keeps the sign, so the points reach up to 999 sideways and 99 up or
            // down, well outside the control too.
            case 13: text->offsetAtPoint(widget->mapToGlobal(QPoint(a % 1000, b % 100))); break;
            case 14:
                // A control that offers no editing interface skips the step.
                if (auto* editable = accessible->editableTextInterface())
                    editable->insertText(a, randomText(data));
                break;
            case 15:
                if (auto* editable = accessible->editableTextInterface()) editable->deleteText(a, b);
                break;
            case 16:
                if (auto* editable = accessible->editableTextInterface())
                    editable->replaceText(a, b, randomText(data));
                break;
            default: accessible->setText(QAccessible::Value, randomText(data)); break;
        }
        // Compared with the text the control holds now, after the call, since several of the calls
        // change it.
        check(text, onEdit ? shown.edit->text() : shown.label->text());
        // Checked after steps on the label and on the bus as well, which must leave the edit in
        // order too.
        checkEdit(shown.edit);
        // Line breaks are among the random pieces, so they do get offered to the edit and must not
        // stay in it.
        if (shown.edit->text().contains(QLatin1Char('\n'))) fail("the edit holds a line break");
    }
    return 0;
}
