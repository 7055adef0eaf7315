// What a screen reader gets from the library, in process: the text of every
// edit and result answered piece by piece from the whole text, the handlers'
// work told once they are done, and a context menu opened from the keyboard
// with an entry current. (The real bus and the real Orca are the shell's
// tests: they hear a grid's current cell as the grid takes the keyboard.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/ContextMenus.h"
#include "forms/Controls.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "forms/access/Announcements.h"
#include "forms/access/TextAccessible.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

// How GoogleTest shows a piece of text that differs.
std::ostream& operator<<(std::ostream& out, const TextSpan& span) {
    // The offsets are printed beside the text because two pieces can differ only in place: the
    // empty piece 9-9 at the end of a text and the -1, -1 answered for an offset outside it would
    // both show as a bare "".
    return out << '"' << span.text.toStdString() << "\" " << span.start << '-' << span.end;
}

namespace {

// The sweeps below take their boundaries from this list, so a boundary missing here is never asked
// about at every offset, only where a case names it.
constexpr QAccessible::TextBoundaryType EveryBoundary[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Words for the failure messages. The switch has no default, so a compiler that checks
// enumerations can point out a boundary without a case; the "?" after it answers for a value
// outside those listed.
std::string nameOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
        case QAccessible::CharBoundary: return "character";
        case QAccessible::WordBoundary: return "word";
        case QAccessible::SentenceBoundary: return "sentence";
        case QAccessible::ParagraphBoundary: return "paragraph";
        case QAccessible::LineBoundary: return "line";
        case QAccessible::NoBoundary: return "whole text";
    }
    return "?";
}

// Anything that is neither Before nor At reads as "after", so a further side would need its own
// branch here to be told apart.
std::string nameOf(TextSide side) {
    return side == TextSide::Before ? "before" : side == TextSide::At ? "at" : "after";
}

// One question and its answer. The text is UTF-8 and is decoded before it is asked about, so
// offsets count QString's units and not bytes: "Ana María" ends at 9 although it takes 10 bytes,
// and its "a" at 8 is one step back from there.
struct SpanCase {
    const char* text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    TextSide side;
    TextSpan expected;
};

// The table fixes the conventions the sweeps rely on. An offset of -1 stands for the end, so in
// "Ana María" it gives the same "María" 4-9 as offset 9 does, and in an empty text it gives 0-0.
// Anything lower, or past the length, gives an empty text at -1, -1. A sign between blanks stays
// with the word before it: "4 + 6i" splits into "4 + " 0-4 and "6i" 4-6.
TEST(TextPieces, EachBoundaryGivesThePieceTheTextHasThere) {
    const SpanCase cases[] = {
        // The end of the text: the last word is at it, nothing after it, no character there.
        {"Ana María", 9, QAccessible::WordBoundary, TextSide::At, {"María", 4, 9}},
        {"Ana María", 9, QAccessible::WordBoundary, TextSide::Before, {"Ana ", 0, 4}},
        {"Ana María", 9, QAccessible::WordBoundary, TextSide::After, {"", 9, 9}},
        {"Ana María", 9, QAccessible::CharBoundary, TextSide::At, {"", 9, 9}},
        {"Ana María", 9, QAccessible::CharBoundary, TextSide::Before, {"a", 8, 9}},
        {"Ana María", 9, QAccessible::SentenceBoundary, TextSide::At, {"Ana María", 0, 9}},
        {"Ana María", 9, QAccessible::LineBoundary, TextSide::At, {"Ana María", 0, 9}},
        {"Ana María", -1, QAccessible::WordBoundary, TextSide::At, {"María", 4, 9}},
        // A word keeps the blanks after it; what precedes the first word is a piece of its own.
        {"Ana María", 3, QAccessible::WordBoundary, TextSide::At, {"Ana ", 0, 4}},
        {"Ana María", 4, QAccessible::WordBoundary, TextSide::At, {"María", 4, 9}},
        {"Ana María", 0, QAccessible::WordBoundary, TextSide::Before, {"", 0, 0}},
        {"Ana María", 0, QAccessible::WordBoundary, TextSide::After, {"María", 4, 9}},
        {"  dos", 1, QAccessible::WordBoundary, TextSide::At, {"  ", 0, 2}},
        {"4 + 6i", 2, QAccessible::WordBoundary, TextSide::At, {"4 + ", 0, 4}},
        {"4 + 6i", 6, QAccessible::WordBoundary, TextSide::At, {"6i", 4, 6}},
        {"12", 1, QAccessible::CharBoundary, TextSide::At, {"2", 1, 2}},
        {"12", 0, QAccessible::CharBoundary, TextSide::After, {"2", 1, 2}},
        {"Hola. Adiós.", 12, QAccessible::SentenceBoundary, TextSide::At, {"Adiós.", 6, 12}},
        {"Hola. Adiós.", 12, QAccessible::SentenceBoundary, TextSide::Before, {"Hola. ", 0, 6}},
        {"una\ndos", 7, QAccessible::LineBoundary, TextSide::At, {"dos", 4, 7}},
        {"una\ndos", 2, QAccessible::LineBoundary, TextSide::At, {"una\n", 0, 4}},
        {"una\ndos", 2, QAccessible::ParagraphBoundary, TextSide::After, {"dos", 4, 7}},
        {"Y = 2 X + 1", 5, QAccessible::NoBoundary, TextSide::At, {"Y = 2 X + 1", 0, 11}},
        // Nothing to read, and an offset outside the text.
        {"", 0, QAccessible::WordBoundary, TextSide::At, {"", 0, 0}},
        {"", -1, QAccessible::CharBoundary, TextSide::Before, {"", 0, 0}},
        {"12", 3, QAccessible::WordBoundary, TextSide::At, {"", -1, -1}},
        {"12", -2, QAccessible::CharBoundary, TextSide::At, {"", -1, -1}},
    };
    for (const SpanCase& c : cases) {
        // The whole span is compared, so a right text with wrong offsets fails too. The message
        // names the question because the loop gives the same source line to every case.
        EXPECT_EQ(TextSpanOf(QString::fromUtf8(c.text), c.offset, c.boundary, c.side), c.expected)
            << '"' << c.text << "\" " << nameOf(c.boundary) << ' ' << nameOf(c.side) << ' ' << c.offset;
    }
}

// Shared by the two sweeps below: an empty text, plain numbers, signs without blanks, blanks at
// both ends, two sentences and two lines. A text added here is checked at every offset and
// boundary with no expected pieces to write, since the sweeps test rules and not literal answers.
const char* const Texts[] = {"",
                             "12",
                             "abc",
                             "Ana María",
                             "4 + 6i",
                             "-2-2i",
                             "Y = 2 X + 1",
                             "0.439999997615814 + 0.0799999982118607i",
                             "Hola. Adiós.",
                             "  dos  ",
                             "una\ndos"};

// At every offset, end included: each answer is a piece of the text where it
// says it is, the piece at the offset holds it, and the pieces before and
// after stand on either side of it.
TEST(TextPieces, EveryQuestionAtEveryOffsetGetsAPieceOfTheText) {
    for (const char* utf8 : Texts) {
        const QString text = QString::fromUtf8(utf8);
        const int length = static_cast<int>(text.size());
        for (QAccessible::TextBoundaryType boundary : EveryBoundary) {
            // The end counts as an offset, which is also why the empty text is asked once, at 0,
            // instead of being passed over.
            for (int offset = 0; offset <= length; ++offset) {
                const std::string what =
                    std::string("\"") + utf8 + "\" " + nameOf(boundary) + " at " + std::to_string(offset);
                const TextSpan at = TextSpanOf(text, offset, boundary, TextSide::At);
                const TextSpan before = TextSpanOf(text, offset, boundary, TextSide::Before);
                const TextSpan after = TextSpanOf(text, offset, boundary, TextSide::After);
                for (const TextSpan& span : {at, before, after}) {
                    // These bounds stop the test at once, because the text comparison below means
                    // nothing for a span that lies outside the text. The lower bound also rejects
                    // the -1 that marks an offset out of range, as none is asked for here.
                    ASSERT_LE(0, span.start) << what;
                    ASSERT_LE(span.start, span.end) << what;
                    ASSERT_LE(span.end, length) << what;
                    EXPECT_EQ(span.text, text.mid(span.start, span.end - span.start)) << what;
                }
                EXPECT_LE(at.start, offset) << what;
                EXPECT_LE(offset, at.end) << what;
                // Inside the text the piece must hold the character at the offset, so its end lies
                // strictly beyond. Only at the very end may the two be equal: for "12" at 2, the
                // character there is the empty piece 2-2.
                if (offset < length) {
                    EXPECT_LT(offset, at.end) << what;
                }
                // Touching is allowed, overlapping is not. For the words of "Ana María" at 9 the
                // three spans are 0-4, 4-9 and 9-9, so each one starts where the one before it
                // ends.
                EXPECT_LE(before.end, at.start) << what;
                EXPECT_GE(after.start, at.end) << what;
                // Without a line break the line must be the entire text at every offset, blanks at
                // the ends included. A text such as "una\ndos" is left out for lines, where offset
                // 2 gives only "una\n".
                if (boundary == QAccessible::NoBoundary ||
                    (boundary == QAccessible::LineBoundary && !text.contains('\n'))) {
                    EXPECT_EQ(at.text, text) << what << ": the line is the whole text";
                }
            }
        }
    }
}

// Read piece after piece from the start, a text gives itself back whole.
TEST(TextPieces, ThePiecesOfEachBoundaryMakeUpTheWholeText) {
    for (const char* utf8 : Texts) {
        const QString text = QString::fromUtf8(utf8);
        for (QAccessible::TextBoundaryType boundary : EveryBoundary) {
            QString read;
            // Each piece's end is the next offset to ask about. At the end of the text the
            // question changes to After, because At would give the last word again and the loop
            // would not finish. "Ana María" by words: "Ana " 0-4, then "María" 4-9, then After at
            // 9 gives an empty piece and the reading stops.
            for (TextSpan piece = TextSpanOf(text, 0, boundary, TextSide::At); !piece.text.isEmpty();
                 piece = TextSpanOf(text, piece.end, boundary,
                                    piece.end == text.size() ? TextSide::After : TextSide::At)) {
                read += piece.text;
            }
            EXPECT_EQ(read, text) << utf8 << ' ' << nameOf(boundary);
        }
    }
}

// A small window with what the announcements speak of: fields in a group
// box, a result edit and a result label with their captions, a grid, a list.
class TSpokenForm : public TForm {
public:
    explicit TSpokenForm(TComponent* owner) : TForm(owner) {}

    // The box is the parent of both input edits and their labels. Its caption is what the
    // announcements use for the pair: "Datos del Punto, x" joins it to the label's caption without
    // the blanks around it.
    TGroupBox* Box;
    TLabel* LblX;
    TEdit* EdX;
    TLabel* LblY;
    TEdit* EdY;
    TLabel* LblSuma;
    TEdit* EdSuma;
    // These two names differ only in the case of their first letter. This one is the fixed caption
    // "Distancia"; the next is the selectable label that the handlers write the result to, and the
    // one the announcement tests expect to hear about.
    TLabel* LblDistancia;
    TLabel* lblDistancia;
    TStringGrid* Grid;
    TListBox* List;
    TButton* btnCalcular;
    TButton* btnAgregar;
    TButton* btnLimpiar;
    TButton* btnOrdenar;
    TButton* btnListar;
    TButton* btnAvisar;
    TButton* btnFalla;
    TButton* btnNada;

    // Row 0 holds the headings and row 1 starts empty. The headings have blanks around them on
    // purpose for the tests: the announcement is expected to say "X 1", not " X   1". Column 0
    // gets no heading, and no announcement expected below reads its cells.
    void FormCreate(TObject*) {
        Grid->SetColCount(3);
        Grid->SetRowCount(2);
        Grid->SetCells(1, 0, " X  ");
        Grid->SetCells(2, 0, " Y  ");
    }
    void btnCalcularClick(TObject*) {
        EdSuma->SetText("4 + 6i");
        lblDistancia->SetCaption("5");
    }
    // The last row is kept empty as the place for the next entry, so r is taken before the grid
    // grows. On a new window RowCount is 2: r is 1, row 1 receives "1" and both texts, and the
    // count becomes 3. The edits are read before they are cleared; the other way round the row
    // would hold blanks.
    void btnAgregarClick(TObject*) {
        const int r = Grid->RowCount() - 1;
        Grid->SetCells(0, r, IntToStr(r));
        Grid->SetCells(1, r, EdX->Text());
        Grid->SetCells(2, r, EdY->Text());
        Grid->SetRowCount(Grid->RowCount() + 1);
        EdX->Clear();
        EdY->Clear();
        EdX->SetFocus();
    }
    // Back to the headings and one empty row, as after FormCreate. Row 1 survives the smaller
    // count, so its cells have to be blanked one by one. The order of these writes matters to the
    // tests: the "Vaciado" announcement names the controls in this same order, with EdX and EdY
    // told once under their box.
    void btnLimpiarClick(TObject*) {
        Grid->SetRowCount(2);
        Grid->SetCells(0, 1, "");
        Grid->SetCells(1, 1, "");
        Grid->SetCells(2, 1, "");
        EdX->Clear();
        EdY->Clear();
        EdSuma->Clear();
        lblDistancia->SetCaption("");
        List->Items()->Clear();
        EdX->SetFocus();
    }
    // Four rows are the headings, two rows of data (1, 10, 1 and 2, 20, 2) and a last one left
    // blank. The announcement expects "2 filas", so the blank row must not be counted, and the
    // menu test uses it as the row with nothing to copy.
    void btnOrdenarClick(TObject*) {
        Grid->SetRowCount(4);
        for (int r = 1; r <= 2; ++r) {
            Grid->SetCells(0, r, IntToStr(r));
            Grid->SetCells(1, r, IntToStr(10 * r));
            Grid->SetCells(2, r, IntToStr(r));
        }
    }
    // Twelve items are two more than the announcement reads out, which is what makes it end in "y
    // 2 más". With ten or fewer that ending would go untested.
    void btnListarClick(TObject*) {
        List->Items()->Clear();
        for (int i = 1; i <= 12; ++i) List->Items()->Add(IntToStr(i));
    }
    // The result changes before the box opens, so there is something that could be announced. The
    // test expects silence all the same, because the box has already spoken.
    void btnAvisarClick(TObject*) {
        EdSuma->SetText("1");
        ShowMessage("Dato insertado");
    }
    // The caption is written before the throw, so the test can tell that work done up to the
    // failure is still announced, as "Distancia: 2".
    void btnFallaClick(TObject*) {
        lblDistancia->SetCaption("2");
        throw std::runtime_error("a mitad");
    }
    void btnNadaClick(TObject*) {}

    static const FormLayout<TSpokenForm> TFORM1;
};

// clang-format off
const FormLayout<TSpokenForm> TSpokenForm::TFORM1 = {
    .caption = "Hablada",
    .bounds = {100, 50, 420, 320},
    .onCreate = &TSpokenForm::FormCreate,
    .controls = {
        {&TSpokenForm::Box, "Box", {8, 8, 150, 70}, {.caption = "Datos del Punto", .tabOrder = 0}},
        {&TSpokenForm::LblX, "LblX", {8, 20, 20, 13}, {.parent = &TSpokenForm::Box, .caption = "   x   "}},
        {&TSpokenForm::EdX, "EdX", {50, 20, 60, 21}, {.parent = &TSpokenForm::Box, .tabOrder = 0}},
        {&TSpokenForm::LblY, "LblY", {8, 44, 20, 13}, {.parent = &TSpokenForm::Box, .caption = "   y   "}},
        {&TSpokenForm::EdY, "EdY", {50, 44, 60, 21}, {.parent = &TSpokenForm::Box, .tabOrder = 1}},
        {&TSpokenForm::LblSuma, "LblSuma", {170, 8, 40, 13}, {.caption = "Suma"}},
        {&TSpokenForm::EdSuma, "EdSuma", {220, 8, 100, 21}, {.tabOrder = 1, .style = {.result = true}}},
        {&TSpokenForm::LblDistancia, "LblDistancia", {170, 40, 45, 13}, {.caption = "Distancia"}},
        {&TSpokenForm::lblDistancia, "lblDistancia", {220, 40, 100, 21}, {.style = {.autoSize = false, .color = TColor::clHighlightText, .selectable = true}}},
        {&TSpokenForm::Grid, "Grid", {8, 90, 190, 120}, {.tabOrder = 2, .style = {.accessibleName = "Puntos"}}},
        {&TSpokenForm::List, "List", {210, 90, 80, 120}, {.tabOrder = 3, .style = {.accessibleName = "Elementos"}}},
        {&TSpokenForm::btnCalcular, "btnCalcular", {300, 90, 75, 25}, {.caption = "&Calcular", .tabOrder = 4, .onClick = &TSpokenForm::btnCalcularClick}},
        {&TSpokenForm::btnAgregar, "btnAgregar", {300, 120, 75, 25}, {.caption = "&Agregar", .tabOrder = 5, .onClick = &TSpokenForm::btnAgregarClick}},
        {&TSpokenForm::btnLimpiar, "btnLimpiar", {300, 150, 75, 25}, {.caption = "&Limpiar", .tabOrder = 6, .onClick = &TSpokenForm::btnLimpiarClick}},
        {&TSpokenForm::btnOrdenar, "btnOrdenar", {300, 180, 75, 25}, {.caption = "&Ordenar", .tabOrder = 7, .onClick = &TSpokenForm::btnOrdenarClick}},
        {&TSpokenForm::btnListar, "btnListar", {300, 210, 75, 25}, {.caption = "Lis&tar", .tabOrder = 8, .onClick = &TSpokenForm::btnListarClick}},
        {&TSpokenForm::btnAvisar, "btnAvisar", {300, 240, 75, 25}, {.caption = "A&visar", .tabOrder = 9, .onClick = &TSpokenForm::btnAvisarClick}},
        {&TSpokenForm::btnFalla, "btnFalla", {220, 240, 75, 25}, {.caption = "&Falla", .tabOrder = 10, .onClick = &TSpokenForm::btnFallaClick}},
        {&TSpokenForm::btnNada, "btnNada", {140, 240, 75, 25}, {.caption = "&Nada", .tabOrder = 11, .onClick = &TSpokenForm::btnNadaClick}},
    }};
// clang-format on

TSpokenForm* Spoken = nullptr;
using ScreenReader = FormTest<TSpokenForm, &Spoken>;

// Null means that the widget has no accessible interface or that its interface offers no text.
// Callers either assert on it or test it before use.
QAccessibleTextInterface* textOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->textInterface() : nullptr;
}

// The text controls of the window, each holding a text.
std::vector<std::pair<std::string, QWidget*>> textControls() {
    // The texts are set here so that each control has words, blanks and signs to be asked about.
    // The window must already be open, since the controls are reached through Spoken. The kinds
    // differ in how they are made (an input edit, an edit with the result style, a selectable
    // label), yet the tests hold them to the same answers.
    Spoken->EdX->SetText("Ana María");
    Spoken->EdSuma->SetText("0.439999997615814 + 0.0799999982118607i");
    Spoken->lblDistancia->SetCaption("Y = 1.33333337306976x +0");
    return {{"an edit", Spoken->EdX->Widget()},
            {"a result edit", Spoken->EdSuma->Widget()},
            {"a result label", Spoken->lblDistancia->Widget()}};
}

// TextSpanOf serves as the reference here, its own answers being checked by the TextPieces tests.
// What is under test is that each control's accessible interface passes on the same text and the
// same offsets.
TEST_F(ScreenReader, EveryBoundaryQuestionAtEveryOffsetIsAnsweredAtOnceFromTheWholeText) {
    for (const auto& [what, widget] : textControls()) {
        QAccessibleTextInterface* text = textOf(widget);
        ASSERT_NE(text, nullptr) << what;
        const QString whole = text->text(0, text->characterCount());
        QElapsedTimer clock;
        clock.start();
        for (QAccessible::TextBoundaryType boundary : EveryBoundary) {
            for (int offset = 0; offset <= whole.size(); ++offset) {
                // -2 is never a valid answer, while -1 is one, so offsets that the first call
                // leaves unset show up as a mismatch.
                int start = -2;
                int end = -2;
                const QString at = text->textAtOffset(offset, boundary, &start, &end);
                EXPECT_EQ(TextSpan({at, start, end}), TextSpanOf(whole, offset, boundary, TextSide::At))
                    << what << ' ' << nameOf(boundary) << " at " << offset;
                const QString before = text->textBeforeOffset(offset, boundary, &start, &end);
                EXPECT_EQ(TextSpan({before, start, end}),
                          TextSpanOf(whole, offset, boundary, TextSide::Before))
                    << what << ' ' << nameOf(boundary) << " before " << offset;
                const QString after = text->textAfterOffset(offset, boundary, &start, &end);
                EXPECT_EQ(TextSpan({after, start, end}), TextSpanOf(whole, offset, boundary, TextSide::After))
                    << what << ' ' << nameOf(boundary) << " after " << offset;
            }
        }
        // The limit is for the whole sweep of one control. The longest text has 39 characters, so
        // it takes 40 offsets by 6 boundaries by 3 sides, 720 questions, and the comparisons are
        // timed with them.
        EXPECT_LT(clock.elapsed(), 500) << what;
    }
}

// A screen reader reads a value run of attributes by run (Orca does, to pick
// each run's language): the runs must cover it to its last character.
QString readRunByRun(QAccessibleTextInterface* text) {
    QString read;
    const int length = text->characterCount();
    // The step is made in the body. Reading starts at the later of start and offset, so a run that
    // began earlier is not read twice, and the offset moves on by at least one, so a run that ends
    // too soon cannot hold the loop. If "12" reported the run 0-1 at both offsets, only "1" would
    // be read and the comparison with the whole value would fail.
    for (int offset = 0; offset < length;) {
        int start = 0;
        int end = 0;
        text->attributes(offset, &start, &end);
        read += text->text(std::max(start, offset), end);
        offset = std::max(end, offset + 1);
    }
    return read;
}

TEST_F(ScreenReader, AValueReadRunByRunIsReadWhole) {
    for (const auto& [what, widget] : textControls()) {
        QAccessibleTextInterface* text = textOf(widget);
        ASSERT_NE(text, nullptr) << what;
        EXPECT_EQ(readRunByRun(text), text->text(0, text->characterCount())) << what;
    }
    // EdY is not among the text controls above; it adds a short number inside the group box, where
    // a run that misses one character loses half the value.
    Spoken->EdY->SetText("12");
    EXPECT_EQ(readRunByRun(textOf(Spoken->EdY->Widget())), "12");
}

TEST_F(ScreenReader, APromptsEditIsReadFromTheWholeTextToo) {
    QString read;
    int start = 0;
    int end = 0;
    // A word the prompt cannot give, so the test fails if the reader never got to ask.
    QString wordAtEnd = "unanswered";
    // Read once the prompt is up, then cancelled.
    QTimer reader;
    // InputBox does not return while its dialog is open, so the questions have to come from a
    // timer that runs inside the dialog's own event loop. It tries every 10 ms until the active
    // modal widget is the input dialog, and stops itself before asking so that it reads only once.
    // The dialog is rejected even when no text interface was found; otherwise the test would hang
    // instead of failing.
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        reader.stop();
        if (QAccessibleTextInterface* text = textOf(dialog->findChild<QLineEdit*>())) {
            read = readRunByRun(text);
            wordAtEnd = text->textAtOffset(text->characterCount(), QAccessible::WordBoundary, &start, &end);
        }
        dialog->reject();
    });
    reader.start(10);
    InputBox("Insercion", "Dato a insertar", "4 + 6i");
    EXPECT_EQ(read, "4 + 6i");
    EXPECT_EQ(wordAtEnd, "6i");
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 6);
}

// Everything Qt's own interface for a line edit offers, ours offers the same.
TEST_F(ScreenReader, AnEditOffersWhatQtsLineEditOffers) {
    QLineEdit* ours = Spoken->EdY->LineEdit();
    // The plain edit shares the parent, accessible name and text of ours, so that a difference
    // found below comes from the interface and not from the surroundings. It must be shown
    // explicitly: a child added to a window already visible stays hidden, and its state would
    // differ for that reason alone.
    auto* plain = new QLineEdit(ours->parentWidget());
    plain->setAccessibleName(ours->accessibleName());
    plain->show();
    plain->setText("12");
    ours->setText("12");
    QAccessibleInterface* mine = QAccessible::queryAccessibleInterface(ours);
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(plain);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(qts, nullptr);
    EXPECT_EQ(mine->role(), qts->role());
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_EQ(mine->text(kind), qts->text(kind)) << kind;
    for (QAccessible::InterfaceType kind :
         {QAccessible::TextInterface, QAccessible::EditableTextInterface, QAccessible::ActionInterface,
          QAccessible::ValueInterface, QAccessible::TableInterface}) {
        // Only presence is compared, in both directions: an interface that Qt's edit lacks must be
        // missing from ours as well, since a screen reader decides how to treat a control by what
        // it offers.
        EXPECT_EQ(mine->interface_cast(kind) != nullptr, qts->interface_cast(kind) != nullptr) << kind;
    }
    EXPECT_EQ(mine->actionInterface()->actionNames(), qts->actionInterface()->actionNames());
    QAccessible::State a = mine->state();
    QAccessible::State b = qts->state();
    // The keyboard can be in one edit at most, so this flag may differ between the two and is
    // levelled first. The comparison after it covers all the other flags at once, without naming
    // them.
    a.focused = b.focused = false;
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "the states differ";
    EXPECT_EQ(mine->parent()->object(), qts->parent()->object());
    // Its label names it through a relation as well.
    const auto relations = mine->relations(QAccessible::Label);
    ASSERT_FALSE(relations.isEmpty());
    EXPECT_EQ(relations.front().first->object(), Spoken->LblY->Label());
    QAccessibleTextInterface* text = mine->textInterface();
    EXPECT_EQ(text->characterCount(), 2);
    // The first argument is the number of the selection, the other two its start and end. An edit
    // has a single selection, number 0, so 0 to 2 selects all of "12" and the count goes from 1 to
    // 0 once it is removed.
    text->setSelection(0, 0, 2);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(1);
    EXPECT_EQ(text->cursorPosition(), 1);
    // The parent would delete it with the window in any case; deleting it here leaves the form
    // with its own controls only.
    delete plain;
}

TEST_F(ScreenReader, TypingThroughTheEditableTextKeepsTheEditsRules) {
    QLineEdit* edit = Spoken->EdX->LineEdit();
    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // Ends are exclusive and each step builds on the last. Replacing 0 to 0 inserts into the empty
    // edit; "0" inserted at 1 gives "40 + 6i"; deleting 0 to 1 takes away the "4"; and 0 to 6 then
    // covers all of "0 + 6i", so nothing of it remains beside the new text.
    editable->replaceText(0, 0, "4 + 6i");
    EXPECT_EQ(edit->text(), "4 + 6i");
    editable->insertText(1, "0");
    EXPECT_EQ(edit->text(), "40 + 6i");
    editable->deleteText(0, 1);
    EXPECT_EQ(edit->text(), "0 + 6i");
    editable->replaceText(0, 6, "una\ndos");
    EXPECT_EQ(edit->text(), "una") << "an edit keeps one line";
    QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, "Ana");
    EXPECT_EQ(edit->text(), "Ana");
}

// The actions capture nothing and reach the window through Spoken when they run, so they work on
// the window opened for their own case and not on one that existed when the table was built.
struct Spoken_ {
    const char* what;
    std::function<void()> act;
    QString announced;  // "" for nothing announced
};

TEST_F(ScreenReader, AHandlersWorkIsToldOnceItIsDone) {
    const Spoken_ cases[] = {
        {"results, after their captions, in one breath", [] { Click(Spoken->btnCalcular); },
         "Suma: 4 + 6i; Distancia: 5"},
        {"the row added, and where the keyboard went",
         [] {
             // Typed values are needed because the handler copies the edits into the row: 1 and 3
             // come back as "X 1; Y 3". The clearing of both edits is not told, only the row and
             // the new focus.
             TypeInto(Spoken->EdX, "1");
             TypeInto(Spoken->EdY, "3");
             Click(Spoken->btnAgregar);
         },
         "Puntos, fila 1: X 1; Y 3. Foco en Datos del Punto, x"},
        {"what was emptied, by its group box or its own name",
         [] {
             // The first three clicks give the results, the grid and the list something to lose.
             // Each click has its own announcement, and only the last one, from btnLimpiar, is
             // compared.
             Click(Spoken->btnCalcular);
             Click(Spoken->btnOrdenar);
             Click(Spoken->btnListar);
             Click(Spoken->btnLimpiar);
         },
         "Vaciado: Puntos, Datos del Punto, Suma, Distancia, Elementos. Foco en Datos del Punto, x"},
        {"several rows: how many, and the first", [] { Click(Spoken->btnOrdenar); },
         "Puntos, 2 filas; fila 1: X 10; Y 1"},
        {"a long list: its first lines and how many more", [] { Click(Spoken->btnListar); },
         "Elementos: 1; 2; 3; 4; 5; 6; 7; 8; 9; 10; y 2 más"},
        {"nothing done, nothing told", [] { Click(Spoken->btnNada); }, ""},
        {"a handler with a box has said it in the box",
         [] { WithReplies({Reply::Ok()}, [] { Click(Spoken->btnAvisar); }); }, ""},
        {"a handler cut short tells what it showed before its error box",
         [] { WithReplies({Reply::Ok()}, [] { Click(Spoken->btnFalla); }); }, "Distancia: 2"},
        {"the program's own writes outside a handler are not told", [] { Spoken->EdSuma->SetText("7"); }, ""},
    };
    for (const Spoken_& c : cases) {
        // A new window for every case puts the grid back to its empty row and keeps an earlier
        // announcement from passing for this one, which matters most for the cases that expect
        // none.
        ReopenWindow();
        c.act();
        EXPECT_EQ(LastAnnouncement(Spoken->Window()), c.announced) << c.what;
    }
}

TEST_F(ScreenReader, TheAnnouncementIsHeardInAdditionAndNothingIsShownForIt) {
    // The list is taken before anything is typed and compared as a whole afterwards, so a hidden
    // helper widget added anywhere in the window would be noticed as well.
    const QList<QWidget*> before = Spoken->Window()->findChildren<QWidget*>();
    TypeInto(Spoken->EdX, "1");
    TypeInto(Spoken->EdY, "3");
    Click(Spoken->btnAgregar);
    EXPECT_FALSE(LastAnnouncement(Spoken->Window()).isEmpty());
    EXPECT_EQ(Spoken->Window()->findChildren<QWidget*>(), before) << "no control was added for it";
    EXPECT_EQ(FocusedWidget(), Spoken->EdX->Widget()) << "the keyboard went where the handler put it";
    EXPECT_EQ(Spoken->EdSuma->Text(), "");
}

// The first entry that can be chosen: "Copiar" needs a row to copy (one
// selected, or the one the keyboard is on), "Copiar todo" some data.
TEST_F(ScreenReader, AMenuOpenedFromTheKeyboardHasItsFirstChoosableEntryCurrent) {
    Click(Spoken->btnOrdenar);
    QTableWidget* table = Spoken->Grid->Table();
    const int emptyRow = table->rowCount() - 1;
    struct Case {
        MenuWay way;
        bool selected;
        int keyboardRow;
        const char* current;  // nullptr: none
    };
    const Case cases[] = {{MenuWay::ShiftF10, false, emptyRow, "Copiar todo"},
                          {MenuWay::MenuKey, false, emptyRow, "Copiar todo"},
                          {MenuWay::MenuKey, false, 0, "Copiar"},
                          {MenuWay::MenuKeyAlone, false, 0, "Copiar"},
                          {MenuWay::ShiftF10, true, 0, "Copiar"},
                          {MenuWay::RightClick, true, 0, nullptr}};
    for (const Case& c : cases) {
        table->clearSelection();
        // NoUpdate moves the keyboard's cell without selecting it. A plain setCurrentCell would
        // change the selection too, and the cases meant to have none would no longer test the row
        // the keyboard is on.
        table->setCurrentCell(c.keyboardRow, 0, QItemSelectionModel::NoUpdate);
        if (c.selected) table->selectRow(0);
        QMenu* menu = OpenMenu(table, c.way);
        ASSERT_NE(menu, nullptr) << NameOf(c.way);
        QAction* active = menu->activeAction();
        if (c.current)
            EXPECT_EQ(active ? active->text() : QString("none"), c.current) << NameOf(c.way);
        else
            EXPECT_EQ(active, nullptr) << NameOf(c.way) << ": a mouse chooses for itself";
        CloseMenus();
    }
}

// What a screen reader reads of each entry of a menu: its name, its key after
// a tab where it has one (as Qt names its own editing entries), and its place
// among the menu's entries. The window's own entry sits in the menus of every
// control; each menu has its own, read in that menu, whatever was opened before.
std::vector<std::string> readEntries(QMenu* menu) {
    std::vector<std::string> read;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    if (!accessible) return read;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* entry = accessible->child(i);
        // Separators have another role and are passed over in the result, but they still take up a
        // place, so the index checked below counts them.
        if (!entry || entry->role() != QAccessible::MenuItem) continue;
        // An entry is in its place when the menu finds it at the index it was fetched from, its
        // parent is this very menu, and the action at that index is the one it stands for. value()
        // gives null for an index out of range, so a place of -1 is reported and does not break
        // the test. The note added to the name makes the failure visible in the compared lists.
        const int place = accessible->indexOfChild(entry);
        const bool inPlace = place == i && entry->parent() && entry->parent()->object() == menu &&
                             actions.value(place) == entry->object();
        read.push_back(entry->text(QAccessible::Name).toStdString() + (inPlace ? "" : " (out of place)"));
    }
    return read;
}

TEST_F(ScreenReader, EveryMenuEntryIsReadWithItsKeyInItsOwnMenuInEveryOrderOfOpening) {
    SetWindowEntry(Spoken->Window(), QStringLiteral("Gráfica…"), QKeySequence(Qt::Key_F11), [] {});
    Click(Spoken->btnOrdenar);  // a grid with rows to copy
    QTableWidget* table = Spoken->Grid->Table();
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    // The key's name is asked of Qt and not written out, because it depends on the platform and on
    // the translation loaded. The tab joins it to the entry as Qt does in its own menus.
    const QString copy = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    const std::vector<std::string> gridEntries = {"Copiar\t" + copy.toStdString(), "Copiar todo",
                                                  "Gráfica…\tF11"};
    // The button has no entries of its own, so its menu holds only the window's entry. That same
    // entry also closes the grid's menu, which makes it the one that could be left tied to the
    // menu opened before.
    const std::vector<std::string> buttonEntries = {"Gráfica…\tF11"};
    QWidget* grid = table;
    QWidget* button = Spoken->btnNada->Widget();
    // The orders in which a user met a silent entry: a control's menu opened
    // again after another's, by each way, and the same control twice.
    struct Opening {
        QWidget* control;
        MenuWay way;
    };
    // Each inner list is played from start to end within the same window, without reopening it
    // between lists, so every menu is read after others have come and gone.
    const std::vector<std::vector<Opening>> orders = {
        {{button, MenuWay::ShiftF10}, {grid, MenuWay::ShiftF10}, {button, MenuWay::ShiftF10}},
        {{grid, MenuWay::MenuKey}, {button, MenuWay::MenuKey}, {grid, MenuWay::MenuKey}},
        {{grid, MenuWay::RightClick}, {grid, MenuWay::RightClick}, {button, MenuWay::MenuKeyAlone}},
        {{button, MenuWay::RightClick},
         {grid, MenuWay::MenuKeyAlone},
         {button, MenuWay::ShiftF10},
         {grid, MenuWay::ShiftF10}},
    };
    for (size_t order = 0; order < orders.size(); ++order) {
        for (size_t step = 0; step < orders[order].size(); ++step) {
            const Opening& opening = orders[order][step];
            SCOPED_TRACE("order " + std::to_string(order) + ", step " + std::to_string(step) + ", " +
                         NameOf(opening.way));
            QMenu* menu = OpenMenu(opening.control, opening.way);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(readEntries(menu), opening.control == grid ? gridEntries : buttonEntries);
            // Closed before the next step, so that the next menu is opened from the control and
            // not over one still on screen.
            CloseMenus();
        }
    }
}

}  // namespace
