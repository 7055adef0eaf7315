// Keyboard entry at full speed: accelerators, Enter on buttons, the focus after
// a box, line breaks pasted into edits, and the grid's Ctrl+A and Ctrl+C.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/Controls.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "forms/Keyboard.h"
#include "forms/access/Captions.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

// What Alt presses and what a screen reader reads of a caption, from the one
// reading of "&" that the keyboard, the names and the tests share.
TEST(Accelerators, ACaptionGivesItsLetterAndItsReadText) {
    // The letter comes back in upper case, beyond ASCII too: "&élite" gives É. Pairs are read from
    // the left, so "&&&Salir" is one literal "&" and then a marker on the S. Outer spaces are
    // trimmed, and a final "&" with nothing after it is dropped. A caption without a marker yields
    // a null QChar.
    const struct {
        const char* caption;
        QChar letter;
        const char* read;
    } cases[] = {
        {"&Agregar", 'A', "Agregar"},
        {"Orden de &Mérito", 'M', "Orden de Mérito"},
        {"&élite", QChar(0xc9), "élite"},
        {"Copiar && pegar", {}, "Copiar & pegar"},
        {"&&&Salir", 'S', "&Salir"},
        {"  &x  ", 'X', "x"},
        {"fin&", {}, "fin"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(AcceleratorOf(caption), c.letter);
        EXPECT_EQ(WithoutAccelerator(caption), QString::fromUtf8(c.read));
    }
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// Two fields and an add button that empties them and puts the caret back in
// the first, as the programs' add buttons do; two buttons sharing a letter.
class TEntryForm : public TForm {
public:
    explicit TEntryForm(TComponent* owner) : TForm(owner) {}

    // Nothing in the class assigns these pointers. TFORM1 names each one by member pointer, along
    // with its bounds and, where it has one, its tab order, so a new control needs both a field
    // here and an entry there.
    TLabel* Label1;
    TLabel* Label2;
    TEdit* EdNombre;
    TEdit* EdNota;
    TStringGrid* Grid;
    TButton* btnAgregar;
    TButton* btnIngresar;
    TButton* btnInsertar;
    TButton* btnFalla;
    TButton* btnAvisar;

    // The texts must be recorded before the fields are cleared. The focus moves last, so the next
    // keys typed land in EdNombre.
    void btnAgregarClick(TObject*) {
        added.emplace_back(EdNombre->Text().str(), EdNota->Text().str());
        EdNombre->Clear();
        EdNota->Clear();
        EdNombre->SetFocus();
    }
    void btnIngresarClick(TObject*) { ++ingresar; }
    void btnInsertarClick(TObject*) { ++insertar; }
    // The converted number is dropped; the conversion is here for its failure. An "x" in EdNota
    // makes it fail, and the failure reaches the user as a box.
    void btnFallaClick(TObject*) { StrToFloat(EdNota->Text()); }
    // A box, then the handler chooses the focus itself.
    void btnAvisarClick(TObject*) {
        ShowMessage("Aviso");
        EdNota->SetFocus();
    }

    static const FormLayout<TEntryForm> TFORM1;

    // One pair for each press of btnAgregar, name first and note second. Tests compare the whole
    // list, so an extra or missing click shows up as well as a wrong text.
    Entries added;
    int ingresar = 0;
    int insertar = 0;
};

// clang-format off
const FormLayout<TEntryForm> TEntryForm::TFORM1 = {
    .caption = "Entrada",
    .bounds = {100, 50, 420, 300},
    .controls = {
        {&TEntryForm::Label1, "Label1", {8, 8, 40, 13}, {.caption = "Nombre"}},
        {&TEntryForm::Label2, "Label2", {8, 40, 40, 13}, {.caption = "Nota"}},
        {&TEntryForm::EdNombre, "EdNombre", {60, 8, 100, 21}, {.tabOrder = 0}},
        {&TEntryForm::EdNota, "EdNota", {60, 40, 100, 21}, {.tabOrder = 1}},
        {&TEntryForm::Grid, "Grid", {8, 80, 250, 150}, {.tabOrder = 2, .style = {.accessibleName = "Alumnos"}}},
        {&TEntryForm::btnAgregar, "btnAgregar", {300, 8, 75, 25}, {.caption = "&Agregar", .tabOrder = 3, .onClick = &TEntryForm::btnAgregarClick}},
        {&TEntryForm::btnIngresar, "btnIngresar", {300, 40, 75, 25}, {.caption = "&Ingresar", .tabOrder = 4, .onClick = &TEntryForm::btnIngresarClick}},
        {&TEntryForm::btnInsertar, "btnInsertar", {300, 72, 75, 25}, {.caption = "&Insertar", .tabOrder = 5, .onClick = &TEntryForm::btnInsertarClick}},
        {&TEntryForm::btnFalla, "btnFalla", {300, 104, 75, 25}, {.caption = "&Falla", .tabOrder = 6, .onClick = &TEntryForm::btnFallaClick}},
        {&TEntryForm::btnAvisar, "btnAvisar", {300, 136, 75, 25}, {.caption = "A&visar", .tabOrder = 7, .onClick = &TEntryForm::btnAvisarClick}},
    }};
// clang-format on

TEntryForm* Entry = nullptr;

using Keyboard = FormTest<TEntryForm, &Entry>;

TEST_F(Keyboard, AnAcceleratorClicksBeforeTheNextKeySoTypingGoesOnWhereTheHandlerLeftTheFocus) {
    for (int pause : {0, 30}) {  // straight on, and as fast as a held key repeats
        SCOPED_TRACE(pause);
        // Both rounds share one form, so each starts with an empty list; the Clear at the end of
        // the loop keeps "Luis" from running into the next "Ana".
        Entry->added.clear();
        // The first {Alt+A} must store {"Ana", "8.5"} and move the focus before the B arrives.
        // Were the click to run later, "Bob" would go into EdNota behind the 8.5. "Luis" has no
        // {Alt+A} after it, so it stays in the field and is not in the list.
        Keys("Ana{Tab}8.5{Alt+A}Bob{Tab}7{Alt+A}Ñandú{Tab}9{Alt+A}Luis", pause);
        EXPECT_EQ(Entry->added, (Entries{{"Ana", "8.5"}, {"Bob", "7"}, {"Ñandú", "9"}}));
        EXPECT_EQ(Entry->EdNombre->Text(), "Luis");
        EXPECT_EQ(Entry->EdNota->Text(), "");
        EXPECT_EQ(FocusedWidget(), Entry->EdNombre->Widget());
        Entry->EdNombre->Clear();
    }
}

TEST_F(Keyboard, AnAcceleratorWithShiftHeldClicksToo) {
    Keys("Ana{Tab}8");
    // The event carries Alt and Shift together, so a match on Alt alone as the exact modifier
    // would miss it.
    QTest::keyClick(FocusedWidget(), Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Entry->added, (Entries{{"Ana", "8"}}));
}

TEST_F(Keyboard, ButtonsSharingALetterTakeTheFocusInTurnAndEnterPressesTheOneFocused) {
    QWidget* ingresar = Entry->btnIngresar->Widget();
    QWidget* insertar = Entry->btnInsertar->Widget();
    Keys("{Alt+I}");
    QWidget* first = FocusedWidget();
    // Which of the two comes first is left open; what is fixed is that the second press reaches
    // the other one.
    EXPECT_TRUE(first == ingresar || first == insertar);
    Keys("{Alt+I}");
    EXPECT_EQ(FocusedWidget(), first == ingresar ? insertar : ingresar);
    EXPECT_EQ(Entry->ingresar + Entry->insertar, 0) << "a shared letter only moves the focus";
    Keys("{Return}");
    EXPECT_EQ(FocusedWidget() == ingresar ? Entry->ingresar : Entry->insertar, 1);
    EXPECT_EQ(Entry->EdNombre->Text(), "") << "nothing typed";
}

TEST_F(Keyboard, AHiddenOrDisabledButtonDoesNotShareItsLetter) {
    Entry->btnInsertar->Widget()->hide();
    Keys("{Alt+I}x");
    EXPECT_EQ(Entry->ingresar, 1);
    EXPECT_EQ(Entry->EdNombre->Text(), "x") << "the click does not take the focus";

    Entry->btnInsertar->Widget()->show();
    // The roles are now swapped, with disabling in place of hiding. The counters are not reset, so
    // ingresar staying at 1 shows that the disabled button was not pressed again.
    Entry->btnIngresar->Widget()->setEnabled(false);
    Keys("{Alt+I}");
    EXPECT_EQ(Entry->insertar, 1);
    EXPECT_EQ(Entry->ingresar, 1);
}

TEST_F(Keyboard, AltWithALetterNoButtonCarriesTypesNothing) { ExpectAltWithUnusedLettersDoesNothing(Entry); }

TEST_F(Keyboard, EnterPressesAFocusedButtonButNothingFromAnEdit) {
    ExpectEnterPressesFocusedButtonsOnly(Entry);
}

TEST_F(Keyboard, AHeldAltOrAHeldKeyPressesItsButtonOnce) {
    // A repeat of Alt+A taken as a new press would add a pair of empty texts, because the first
    // press has already cleared both fields.
    Keys("Ana{Tab}8{Alt down}{Alt held}{Alt held}{Alt+A}{Alt+A held}{Alt+A held}{Alt held}{Alt up}Bob");
    EXPECT_EQ(Entry->added, (Entries{{"Ana", "8"}}));
    EXPECT_EQ(Entry->EdNombre->Text(), "Bob");

    Entry->btnIngresar->SetFocus();
    // The empty reply list goes with a run in which no box may open. Of the four keys only the
    // first Return counts; the repeats of Return and of Space leave the counter at 1.
    const auto boxes = WithReplies({}, [] { Keys("{Return}{Return held}{Return held}{Space held}"); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Entry->ingresar, 1);
}

TEST_F(Keyboard, TheFieldThatHadTheFocusHasItAgainOnceABoxCloses) {
    // An error box over a handler's failure, closed as soon as it shows.
    Keys("{Tab}x");
    auto boxes = WithReplies({Reply::Ok()}, [] { Keys("{Alt+F}"); });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), Entry->Window());
    EXPECT_EQ(FocusedWidget(), Entry->EdNota->Widget());
    // Real keys confirm what FocusedWidget reports: Backspace removes the "x" typed before the
    // box, and the 8 takes its place.
    Keys("{Backspace}8");
    EXPECT_EQ(Entry->EdNota->Text(), "8");

    // A message and a prompt, from wherever the focus is.
    Entry->btnIngresar->SetFocus();
    WithReplies({Reply::Ok()}, [] { ShowMessage("Dato insertado"); });
    EXPECT_EQ(FocusedWidget(), Entry->btnIngresar->Widget());
    Entry->EdNombre->SetFocus();
    WithReplies({Reply::Type("3")}, [] { InputBox("Ingreso", "elemento[0]:", ""); });
    EXPECT_EQ(FocusedWidget(), Entry->EdNombre->Widget());
    // Cancelling is a separate way out of the prompt, and the focus has to return after it just as
    // after an answer.
    WithReplies({Reply::Cancel()}, [] { InputBox("Ingreso", "elemento[0]:", ""); });
    EXPECT_EQ(FocusedWidget(), Entry->EdNombre->Widget());
}

TEST_F(Keyboard, AHandlerThatMovesTheFocusAfterItsBoxKeepsItsChoice) {
    // The start is EdNombre and the handler picks EdNota, so a focus restored too late, after the
    // handler's own SetFocus, would show up here.
    Entry->EdNombre->SetFocus();
    WithReplies({Reply::Ok()}, [] { Keys("{Alt+V}"); });
    EXPECT_EQ(FocusedWidget(), Entry->EdNota->Widget());
}

// Texts pasted, dropped or inserted into an edit holding "ab", with the caret
// after the "a" or with both letters selected; of each only its first line
// arrives.
struct Pasted {
    const char* what;
    const char* text;
    // The part of text expected to arrive; empty when the text opens with a break.
    const char* line;
    bool replacesAll;

    // The edit's whole text afterwards: "8.5\n" at the caret gives "a8.5b", while "uno\rdos" over
    // the selection gives just "uno".
    QString after() const {
        return replacesAll ? QString::fromUtf8(line) : "a" + QString::fromUtf8(line) + "b";
    }
    // Run before each use of the edit, since the previous case has changed both its text and its
    // caret.
    void prepare(QLineEdit* edit) const {
        edit->setText("ab");
        if (replacesAll)
            edit->selectAll();
        else
            edit->setCursorPosition(1);
    }
};
// The texts beginning with "b" resemble the "ab" already in the edit, so what arrived cannot be
// told by comparing letters: "b\nc" over the selection leaves "b", and "b\na" at the caret leaves
// "abb". "\nSegunda" at the caret leaves "ab" untouched.
const Pasted pastes[] = {
    {"a trailing break, as a spreadsheet cell copies", "8.5\n", "8.5", false},
    {"an inner break", "Primera\nSegunda", "Primera", true},
    {"CR LF", "8.5\r\n", "8.5", false},
    {"a lone CR", "uno\rdos", "uno", true},
    {"a Unicode line separator", "uno\u2028dos", "uno", true},
    {"a tab, which is no break", "8.5\t9", "8.5\t9", true},
    {"a break first: the first line is empty", "\nSegunda", "", false},
    {"a text that starts like the one it replaces", "b\nc", "b", true},
    {"a text whose start repeats the edit's text", "b\na", "b", false},
    {"two breaks", "x\n\ny\n", "x", false},
    {"no break at all", "Ñandú", "Ñandú", false},
};

TEST_F(Keyboard, APastedTextKeepsItsFirstLineInAWindowsEdit) {
    QLineEdit* edit = Entry->EdNombre->LineEdit();
    edit->setFocus();
    for (const Pasted& paste : pastes) {
        SCOPED_TRACE(paste.what);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.text));
        paste.prepare(edit);
        Keys("{Ctrl+V}z");
        // Typing goes on right after what arrived, and the rest of the edit stays.
        QString expected = paste.after();
        // The z marks where the caret ended. For "8.5\n" the index is 1 + 3 = 4, giving "a8.5zb";
        // for "uno\rdos" over the selection it is 0 + 3, giving "unoz".
        expected.insert((paste.replacesAll ? 0 : 1) + QString::fromUtf8(paste.line).size(), 'z');
        EXPECT_EQ(edit->text(), expected);
    }
}

TEST_F(Keyboard, ADroppedOrInsertedTextKeepsItsFirstLine) {
    QLineEdit* edit = Entry->EdNota->LineEdit();
    for (const Pasted& paste : pastes) {
        SCOPED_TRACE(paste.what);
        // Dropping into an empty edit leaves the first line alone as the result, wherever the drop
        // point puts the caret.
        edit->clear();
        QMimeData data;
        data.setText(QString::fromUtf8(paste.text));
        const QPoint at(2, edit->height() / 2);
        // Enter, move and drop are sent in the order of a real drag. The events only point to
        // data, which therefore has to outlive all three.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(edit->text(), QString::fromUtf8(paste.line));

        paste.prepare(edit);
        // insert() replaces a selection as a paste does, so after() holds for both kinds of case.
        edit->insert(QString::fromUtf8(paste.text));
        EXPECT_EQ(edit->text(), paste.after());
    }
}

TEST_F(Keyboard, TextSetFromCodeKeepsItsFirstLine) {
    Entry->EdNombre->SetText("Primera\r\nSegunda");
    EXPECT_EQ(Entry->EdNombre->Text(), "Primera");
    // Only line breaks cut the text: the tab and the trailing space survive.
    Entry->EdNombre->SetText("8.5\t9 ");
    EXPECT_EQ(Entry->EdNombre->Text(), "8.5\t9 ");
}

TEST_F(Keyboard, APastedTextKeepsItsFirstLineInAPrompt) {
    for (const Pasted& paste : pastes) {
        SCOPED_TRACE(paste.what);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.text));
        AnsiString answer;
        // The prompt opens holding "ab"; the keys put the caret after the "a" or select all.
        const Reply reply = Reply::PressKeys(paste.replacesAll ? "{Ctrl+A}{Ctrl+V}" : "{End}{Left}{Ctrl+V}");
        // Each case opens a new prompt with "ab" as its default, so the starting state comes from
        // the default and the keys rather than from prepare().
        WithReplies({reply}, [&] { answer = InputBox("Ingreso", "elemento[0]:", "ab"); });
        EXPECT_EQ(answer.str(), paste.after().toStdString());
    }
    AnsiString answer;
    WithReplies({Reply::Ok()}, [&] { answer = InputBox("Ingreso", "elemento[0]:", "uno\ndos"); });
    EXPECT_EQ(answer, "uno") << "a default of two lines shows, and gives back, its first";
}

TEST_F(Keyboard, AHundredKilobytesOfLinesPastedStayResponsiveAndKeepTheFirstLine) {
    QString text;
    for (int i = 0; text.size() < 100 * 1024; ++i) text += QString("línea %1 de la lista\r\n").arg(i);
    QGuiApplication::clipboard()->setText(text);
    QElapsedTimer clock;
    // Started after the text is built and on the clipboard, so only the handling of the keys is
    // timed.
    clock.start();
    Keys("{Ctrl+V}{Tab}8{Alt+A}Bob");
    EXPECT_LT(clock.elapsed(), 2000) << "milliseconds for the paste and the add";
    EXPECT_EQ(Entry->added, (Entries{{"línea 0 de la lista", "8"}}));
    EXPECT_EQ(Entry->EdNombre->Text(), "Bob");
}

class GridCopy : public Keyboard {
protected:
    void SetUp() override {
        // Has to come first, as the lines below already use Entry.
        Keyboard::SetUp();
        TStringGrid* grid = Entry->Grid;
        grid->SetColCount(3);
        grid->SetRowCount(4);  // header, two students, the empty row that always follows
        grid->SetCells(1, 0, "Nombre");
        grid->SetCells(2, 0, "Nota");
        // The name of three spaces and the long decimal must come out of the copy exactly as
        // stored, neither trimmed nor rounded.
        const char* rows[][3] = {{"1", "Ana", "8.5"}, {"2", "   ", "7.09999990463257"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) grid->SetCells(c, r + 1, rows[r][c]);
        grid->Table()->setFocus();
        // A marker text: if it is still there after Ctrl+C, nothing was copied.
        QGuiApplication::clipboard()->setText("antes");
    }
    // When the grid copies nothing this returns the earlier clipboard content, so a test expecting
    // that must have "antes" in place beforehand.
    static std::string copied() {
        Keys("{Ctrl+C}");
        return QGuiApplication::clipboard()->text().toStdString();
    }
    // Gives grid row numbers. The table does not count the header, so its row 0 is grid row 1.
    // Sorting makes the result independent of the order in which the selection lists its rows.
    static std::vector<int> selectedRows() {
        std::vector<int> rows;
        for (const QModelIndex& index : Entry->Grid->Table()->selectionModel()->selectedRows())
            rows.push_back(index.row() + 1);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(GridCopy, CtrlASelectsTheDataRowsAndTheCopyBeginsWithTheHeaders) {
    Keys("{Ctrl+A}");
    EXPECT_EQ(selectedRows(), (std::vector<int>{1, 2})) << "the empty bottom row is not data";
    // The text starts with a tab because the header cell of column 0 was never filled. Rows are
    // joined by line breaks, with none after the last.
    EXPECT_EQ(copied(), "\tNombre\tNota\n1\tAna\t8.5\n2\t   \t7.09999990463257");
}

TEST_F(GridCopy, ASelectionTakesOnlyItsDataRowsAndOnlyAllOfThemBringTheHeaders) {
    QTableWidget* table = Entry->Grid->Table();
    table->selectAll();  // as a mouse sweep over every row, the empty one included
    EXPECT_EQ(copied(), "\tNombre\tNota\n1\tAna\t8.5\n2\t   \t7.09999990463257");

    table->clearSelection();
    // Table row 1 is grid row 2, one of the two data rows, so the headers stay out.
    table->selectRow(1);
    EXPECT_EQ(copied(), "2\t   \t7.09999990463257");

    // The copies above have overwritten the marker, so it is put back before the case that must
    // leave it alone.
    QGuiApplication::clipboard()->setText("antes");
    table->clearSelection();
    table->selectRow(2);  // the empty row alone
    EXPECT_EQ(copied(), "antes") << "nothing to copy leaves the clipboard as it was";
}

TEST_F(GridCopy, CtrlAOnAGridWithoutDataSelectsNothing) {
    Entry->Grid->SetRowCount(2);
    for (int c = 0; c < 3; ++c) Entry->Grid->SetCells(c, 1, "");
    // Starting with a selected row shows that Ctrl+A drops an existing selection here instead of
    // merely adding nothing to it.
    Entry->Grid->Table()->selectRow(0);
    Keys("{Ctrl+A}");
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(copied(), "antes");
}

}  // namespace
