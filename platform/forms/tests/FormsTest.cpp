/*
 * Tests the forms library through a small probe window that holds each kind of control, and
 * through a second window whose creation fails. The probe's layout table ties each control to a
 * member pointer, its place, its tab order and its handler, and most tests then compare the real
 * Qt widgets, accessible interfaces and clipboard with the numbers and texts of that table. The
 * tests on FormLibrary reach the window through the global Probe. Boxes block their caller until
 * they close, so a test sets up its replies or a timer first and opens the box afterwards. A test
 * that changes the application's font or palette keeps the old one and puts it back, since later
 * tests share it.
 */
#include <gtest/gtest-spi.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/FormEvents.h"
#include "forms/Forms.h"
#include "forms/Look.h"
#include "testing/ContextMenuTesting.h"
#include "testing/Contrast.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"
#include "text/DecimalSeparatorScope.h"

namespace {

// A small window that uses every kind of control the programs use.
class TProbeForm : public TForm {
public:
    explicit TProbeForm(TComponent* owner) : TForm(owner) {}

    // The layout table below names these members by pointer, so a control added here needs a row
    // there too. Grid cells are addressed column first, then row.
    TLabel* LblNombre;
    TEdit* EdNombre;
    TGroupBox* Box;
    TLabel* LblX;
    TEdit* EdX;
    TStringGrid* Grid;
    TListBox* List;
    TButton* btnAgregar;
    TButton* btnFalla;
    TLabel* lblResultado;

    // Looks at a control inside the group box and at the last row of the table: with both set, the
    // layout was built before this handler ran.
    void FormCreate(TObject*) { controlsAtCreate = EdX != nullptr && lblResultado != nullptr; }
    void btnAgregarClick(TObject*) { ++clicks; }
    // Counts the click before anything can throw, so a failed click is counted like a good one.
    // With failWith at 0 the failure comes from the text of EdX itself, which must then not be a
    // number.
    void btnFallaClick(TObject*) {
        ++clicks;
        if (failWith == 1) throw EConvertError("'abc' no es un valor de punto flotante válido");
        if (failWith == 2) throw std::runtime_error("not ours");
        StrToFloat(EdX->Text());
    }

    static const FormLayout<TProbeForm> TFORM1;

    bool controlsAtCreate = false;
    int clicks = 0;
    // 0 converts the text of EdX, 1 throws the platform's own exception, 2 throws a standard one
    // that carries no message to the user.
    int failWith = 0;
};

// clang-format off
const FormLayout<TProbeForm> TProbeForm::TFORM1 = {
    .caption = "Prueba",
    .bounds = {100, 50, 300, 260},
    .onCreate = &TProbeForm::FormCreate,
    .controls = {
        {&TProbeForm::LblNombre, "LblNombre", {8, 8, 40, 13}, {.caption = "Nombre"}},
        {&TProbeForm::Box, "Box", {8, 40, 140, 60}, {.caption = "Datos", .tabOrder = 2}},
        {&TProbeForm::LblX, "LblX", {8, 24, 30, 13}, {.parent = &TProbeForm::Box, .caption = "   x   "}},
        {&TProbeForm::EdX, "EdX", {50, 24, 60, 21}, {.parent = &TProbeForm::Box, .tabOrder = 0}},
        {&TProbeForm::EdNombre, "EdNombre", {60, 8, 100, 21}, {.tabOrder = 1}},
        {&TProbeForm::Grid, "Grid", {8, 110, 180, 100}, {.tabOrder = 3, .style = {.colWidths = {30, 100}, .accessibleName = "Puntos"}}},
        {&TProbeForm::List, "List", {200, 110, 80, 60}, {.tabOrder = 6, .style = {.accessibleName = "Elementos"}}},
        {&TProbeForm::btnAgregar, "btnAgregar", {200, 8, 75, 25}, {.caption = "&Agregar", .tabOrder = 4, .onClick = &TProbeForm::btnAgregarClick}},
        {&TProbeForm::btnFalla, "btnFalla", {200, 40, 75, 25}, {.caption = "Falla", .tabOrder = 5, .onClick = &TProbeForm::btnFallaClick}},
        {&TProbeForm::lblResultado, "lblResultado", {8, 40, 60, 15}, {.parent = &TProbeForm::Box, .style = {.autoSize = false, .color = TColor::clHighlightText, .selectable = true}}},
    }};
// clang-format on

TProbeForm* Probe = nullptr;

// A window whose creation handler fails, as a start-up failure would.
class TFailingForm : public TForm {
public:
    explicit TFailingForm(TComponent* owner) : TForm(owner) {}
    TButton* btnSalir;
    // The text is no number, so the conversion throws EConvertError out of the creation handler.
    void FormCreate(TObject*) { StrToFloat("no es número"); }
    static const FormLayout<TFailingForm> TFORM1;
};

// clang-format off
const FormLayout<TFailingForm> TFailingForm::TFORM1 = {
    .caption = "Falla",
    .bounds = {0, 0, 200, 100},
    .onCreate = &TFailingForm::FormCreate,
    .controls = {
        {&TFailingForm::btnSalir, "btnSalir", {8, 8, 75, 25}, {.caption = "&Salir", .tabOrder = 0}},
    }};
// clang-format on

TEST(FormCreation, AFailureInOnCreateReachesTheCallerOfCreateForm) {
    // The shell's own guarded block shows it; no handler guard may swallow it.
    TFailingForm* failing = nullptr;
    // The pointer is passed by address and must be set before OnCreate runs: the checks below read
    // the form after the throw.
    EXPECT_THROW(Application->CreateForm(&failing), EConvertError);
    ASSERT_NE(failing, nullptr);
    EXPECT_NE(failing->btnSalir, nullptr) << "OnCreate runs once every control exists";
    // This test does not use the fixture, so it destroys the half-started form itself; the
    // application still holds it after the failure.
    Application->DestroyForms();
}

using FormLibrary = FormTest<TProbeForm, &Probe>;

TEST_F(FormLibrary, CreateFormBuildsTheLayoutThenFiresOnCreate) {
    EXPECT_TRUE(Probe->controlsAtCreate);
    EXPECT_EQ(Application->MainForm(), Probe);
    QWidget* window = Probe->Window();
    EXPECT_EQ(window->windowTitle(), "Prueba");
    // The first two numbers of the layout's bounds are the window's left and top.
    EXPECT_EQ(window->pos(), QPoint(100, 50));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->font().pixelSize(), 11);

    // Children sit in their parent's client area.
    EXPECT_EQ(Probe->EdX->Widget()->parentWidget(), Probe->Box->Widget());
    // The same four numbers as in the table, because they count from the group box and not from
    // the window.
    EXPECT_EQ(Probe->EdX->Widget()->geometry(), QRect(50, 24, 60, 21));
    EXPECT_EQ(Probe->btnAgregar->Caption(), "&Agregar");
    EXPECT_EQ(Probe->Box->Caption(), "Datos");
}

// LblNombre is designed 40 pixels wide and leaves autoSize at its default, so a longer caption
// widens it.
TEST_F(FormLibrary, LabelsSizeToTheirTextUnlessTheLayoutTurnsThatOff) {
    Probe->LblNombre->SetCaption("Un nombre bastante largo");
    EXPECT_GT(Probe->LblNombre->Widget()->width(), 40);

    // This caption is wider than the designed 60 pixels, but the layout sets autoSize to false, so
    // the size stays 60 by 15 while the caption is kept whole.
    Probe->lblResultado->SetCaption("Y = 1.33333337306976x +0");
    EXPECT_EQ(Probe->lblResultado->Widget()->size(), QSize(60, 15));
    EXPECT_EQ(Probe->lblResultado->Caption(), "Y = 1.33333337306976x +0");
    EXPECT_TRUE(Probe->lblResultado->Label()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST_F(FormLibrary, TabWalksTheLayoutOrderEnteringGroupBoxesInPlace) {
    EXPECT_EQ(FocusedWidget(), Probe->EdNombre->Widget()) << "first in the tab order has the focus";
    // The order follows tabOrder, not the rows of the table: EdNombre is 1, the box is 2 and hands
    // the focus to its EdX, then come the grid (3), the two buttons (4 and 5) and the list (6),
    // and Tab goes round to EdNombre. The result label can be selected by keyboard and still is no
    // stop.
    const std::vector<QWidget*> expected = {Probe->EdX->Widget(),        Probe->Grid->Widget(),
                                            Probe->btnAgregar->Widget(), Probe->btnFalla->Widget(),
                                            Probe->List->Widget(),       Probe->EdNombre->Widget()};
    for (QWidget* next : expected) {
        // The key goes to whatever has the focus now, so one wrong stop makes the later ones fail
        // as well; the first failure is the one to read.
        QTest::keyClick(FocusedWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusedWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(FormLibrary, EditsAreNamedForScreenReadersByTheLabelBesideThem) {
    EXPECT_EQ(Probe->EdNombre->Widget()->accessibleName(), "Nombre");
    // The label's caption is padded to "   x   "; the name taken from it is not.
    EXPECT_EQ(Probe->EdX->Widget()->accessibleName(), "x");
    EXPECT_EQ(Probe->LblNombre->Label()->buddy(), Probe->EdNombre->Widget());
}

// A screen reader announces a window that opens by its frame.
TEST_F(FormLibrary, TheWindowIsAFrameNamedByItsCaption) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Probe->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Prueba");
}

// Names carry no blanks; what is drawn keeps those of the layout.
TEST_F(FormLibrary, CaptionsAreNamedWithoutThePaddingTheyAreDrawnWith) {
    Probe->Grid->SetColCount(2);
    // Column 1, row 0 is a heading, which the Qt table holds as the header of its own column 0.
    Probe->Grid->SetCells(1, 0, " X  ");
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Probe->Grid->Widget());
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* header = nullptr;
    // The header is found by its role, because the table's accessible children mix headers and
    // cells and their positions depend on both counts.
    for (int i = 0; i < grid->childCount() && !header; ++i)
        if (grid->child(i)->role() == QAccessible::ColumnHeader) header = grid->child(i);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(QAccessible::Name), "X");
    EXPECT_EQ(Probe->Grid->Cells(1, 0), " X  ");

    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Probe->LblX->Widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "x");
    EXPECT_EQ(Probe->LblX->Caption(), "   x   ");
}

// Data reach a screen reader exactly as stored: a name " x" is not "x".
TEST_F(FormLibrary, DataAreReadWithTheirOwnBlanks) {
    // Two columns and two rows leave a single data cell, since column 0 and row 0 are headers: the
    // grid's (1, 1) is cell (0, 0) of the table interface.
    Probe->Grid->SetColCount(2);
    Probe->Grid->SetRowCount(2);
    Probe->Grid->SetCells(0, 1, " 1 ");
    Probe->Grid->SetCells(1, 1, " x");
    Probe->List->Items()->Add(" x ");
    // This label shows a result, which is data: its name keeps the leading blank, where the
    // caption label LblX loses its padding.
    Probe->lblResultado->SetCaption(" 5");
    TypeInto(Probe->EdX, " x");

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Probe->Grid->Widget());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), " x");
    QAccessibleInterface* rowHeader = nullptr;
    // Stops at the first row header, the one written as " 1 " above.
    for (int i = 0; i < grid->childCount() && !rowHeader; ++i)
        if (grid->child(i)->role() == QAccessible::RowHeader) rowHeader = grid->child(i);
    ASSERT_NE(rowHeader, nullptr);
    EXPECT_EQ(rowHeader->text(QAccessible::Name), "1") << "a header is named without its padding";

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Probe->List->Widget());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), " x ");

    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Probe->lblResultado->Widget());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(QAccessible::Name), " 5");

    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Probe->EdX->Widget());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->textInterface(), nullptr);
    // Reads the whole range from 0 to the character count, so a lost blank would show in the text
    // as well as in the count.
    EXPECT_EQ(edit->textInterface()->text(0, edit->textInterface()->characterCount()), " x");
}

TEST_F(FormLibrary, AltWithTheAcceleratorClicksTheButton) {
    QTest::keyClick(Probe->Window(), Qt::Key_A, Qt::AltModifier);
    // Qt animates a button pressed by its shortcut and sends the click a moment later, so the test
    // waits for it. The exact count afterwards catches a second click.
    ExpectSoon([] { return Probe->clicks > 0; }, "Alt+A to click Agregar");
    EXPECT_EQ(Probe->clicks, 1);
}

TEST_F(FormLibrary, AnExceptionFromAHandlerIsShownAndTheWindowStaysUsable) {
    Probe->failWith = 1;
    // WithReplies answers the boxes in turn while the action runs and returns those that opened,
    // so comparing the whole list also proves that no further box appeared.
    auto boxes = WithReplies({Reply::Ok()}, [] { Click(Probe->btnFalla); });
    EXPECT_EQ(boxes, std::vector{ErrorBox("'abc' no es un valor de punto flotante válido")});

    Probe->failWith = 2;  // not a platform exception: an error box without a message
    boxes = WithReplies({Reply::Ok()}, [] { Click(Probe->btnFalla); });
    EXPECT_EQ(boxes, std::vector{ErrorBox("")});

    Probe->failWith = 0;
    TypeInto(Probe->EdX, "<b>1</b>");  // quoted as typed, never read as markup
    boxes = WithReplies({Reply::Ok()}, [] { Click(Probe->btnFalla); });
    EXPECT_EQ(boxes, std::vector{ErrorBox("'<b>1</b>' no es un valor de punto flotante válido")});

    // With no replies given, the other button must work without any box, after three failures in a
    // row.
    boxes = WithReplies({}, [] { Click(Probe->btnAgregar); });
    EXPECT_TRUE(boxes.empty());
    // Three clicks on the failing button and one on the other; each handler counts before it may
    // throw.
    EXPECT_EQ(Probe->clicks, 4);
    EXPECT_TRUE(Probe->Window()->isVisible());
}

// Two listeners hear a handler as nested scopes: starts in the order they
// listen, ends in the reverse, a failure after its error box; one that throws
// stops neither the others nor the handler, and one that is gone hears nothing.
TEST_F(FormLibrary, ListenersHearEachHandlerStartAndEndAndEachBoxBeforeItOpens) {
    std::vector<std::string> heard;
    // Each callback copies the name, since it outlives this call, and refers to the one shared
    // list, so the order of the entries is the order in which the listeners ran.
    auto listener = [&heard](std::string name) {
        return HandlerListener{
            .started = [&heard, name] { heard.push_back(name + " started"); },
            .ended = [&heard, name](
                         bool well) { heard.push_back(name + (well ? " ended well" : " ended cut short")); },
            .boxOpening = [&heard, name] { heard.push_back(name + " box"); }};
    };
    const Listening first(listener("first"));
    // Held by pointer so that the test can end this listener in the middle, while the first goes
    // on listening.
    auto second = std::make_unique<Listening>(listener("second"));
    // Sets only the start callback, which throws. The entries expected below are complete without
    // it, and the click still counts.
    const Listening failing({.started = [] { throw std::runtime_error("a listener that fails"); }});

    WithReplies({}, [] { Click(Probe->btnAgregar); });
    EXPECT_EQ(heard, (std::vector<std::string>{"first started", "second started", "second ended well",
                                               "first ended well"}));
    EXPECT_EQ(Probe->clicks, 1);

    heard.clear();
    // From here on the second listener is gone, so none of its entries may appear in the next
    // list.
    second.reset();
    Probe->failWith = 1;
    const auto boxes = WithReplies({Reply::Ok()}, [] { Click(Probe->btnFalla); });
    EXPECT_EQ(boxes.size(), 1u);
    // The box entry stands between start and end: the error box opens while the handler's scope is
    // still open, and only then is the end reported as cut short.
    EXPECT_EQ(heard, (std::vector<std::string>{"first started", "first box", "first ended cut short"}));
}

TEST_F(FormLibrary, InputBoxGivesTheTypedTextOnOkAndTheDefaultOtherwise) {
    AnsiString answer;
    // Writes into the same variable on each call, so a check must be sure that it does not read
    // the answer of the call before.
    auto ask = [&] { answer = InputBox("Ingreso", "elemento[0]:", "por omisión"); };

    auto boxes = WithReplies({Reply::Type("3,5 ñandú")}, ask);
    EXPECT_EQ(answer, "3,5 ñandú");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ModalBox::Kind::Prompt);
    EXPECT_EQ(boxes[0].title, "Ingreso");
    EXPECT_EQ(boxes[0].text, "elemento[0]:");
    EXPECT_EQ(boxes[0].initialText, "por omisión");

    // No box opened: the reply is left over, and the check says so.
    EXPECT_NONFATAL_FAILURE(WithReplies({Reply::Type("otro")}, [] {}), "1 of 1 replies left unused");
    WithReplies({Reply::Cancel()}, ask);
    EXPECT_EQ(answer, "por omisión");
    // Emptied first, or the default left there by the cancelled prompt would let the next check
    // pass without a new answer.
    answer = "";
    WithReplies({Reply::CloseBox()}, ask);
    EXPECT_EQ(answer, "por omisión");
}

// A desktop theme (qt6ct) sets its own, larger font once the program runs:
// the boxes keep the windows' font, as the windows do.
TEST_F(FormLibrary, BoxesTakeTheWindowsFontWhateverFontTheDesktopSets) {
    const QFont before = QApplication::font();
    QFont theme = before;
    // A size unlike the forms' own 11 pixels, so that a box taking the desktop's font shows up in
    // the sizes.
    theme.setPixelSize(16);
    QApplication::setFont(theme);
    std::vector<int> sizes;
    const auto measureTheBox = [&] {
        // The timer is started before the box opens and fires inside the box's own event loop;
        // code placed after ShowMessage would run only once the box had closed.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            for (QWidget* part : box->findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(part) || qobject_cast<QLineEdit*>(part) ||
                    qobject_cast<QPushButton*>(part))
                    sizes.push_back(QFontInfo(part->font()).pixelSize());
            // Without this the box would stay open and the call that opened it would never return.
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
        });
    };
    measureTheBox();
    ShowMessage("Dato no se encuentra");
    measureTheBox();
    InputBox("Ingreso", "elemento[0]:", "");
    // Put back before the assertion below, which leaves the test at once when it fails and would
    // otherwise leave the larger font to later tests.
    QApplication::setFont(before);
    // The loop below passes on an empty list, so this makes sure that parts were really measured.
    ASSERT_GE(sizes.size(), 4u) << "a message's text and button, a prompt's label, edit and buttons";
    for (int size : sizes) EXPECT_EQ(size, FormFontPixelSize);
}

TEST_F(FormLibrary, BoxesSpeakSpanish) {
    QStringList buttons;
    auto collect = [&] {
        QWidget* box = QApplication::activeModalWidget();
        for (auto* button : box->findChildren<QPushButton*>()) buttons << button->text();
        box->close();
    };
    QTimer::singleShot(50, collect);
    ShowMessage("Dato insertado");
    QTimer::singleShot(50, collect);
    InputBox("Ingreso", "elemento[0]:", "");
    QTimer::singleShot(50, collect);
    // The temporary exception lives until the end of the whole statement, which is as long as the
    // box is open.
    Application->ShowException(std::make_unique<EConvertError>("x").get());
    // Sorted, so neither the order of the boxes nor a platform's order of buttons matters: one
    // Aceptar from each of the three boxes, and Cancelar from the prompt alone.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Aceptar", "Aceptar", "Aceptar", "Cancelar"}));
}

// A window manager's caption bar shows a box's title whole: the title in a
// bold 14-pixel font (the usual desktops' title fonts are no larger) beside an
// icon and three caption buttons of 24 pixels.
TEST_F(FormLibrary, EveryBoxIsWideEnoughForItsTitleInACaptionBar) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPixelSize(14);
    const QFontMetrics title(titleFont);
    struct Shown {
        QString title;
        int width;
        int gapAfterIcon;  // from the icon to the text, where there is an icon
    };
    std::vector<Shown> shown;
    auto measure = [&] {
        QWidget* box = QApplication::activeModalWidget();
        int gap = 0;
        // These are the object names Qt gives the parts of its message box. A prompt has neither,
        // so its gap stays 0, as does that of a message whose icon is hidden.
        auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        // Both positions count from the same parent. QRect's right is the last pixel inside, so an
        // icon at 10 that is 32 wide ends at 41, and a text at 51 gives a gap of 10.
        if (icon && text && icon->isVisible()) gap = text->x() - icon->geometry().right();
        shown.push_back({box->windowTitle(), box->frameGeometry().width(), gap});
        box->close();
    };
    QTimer::singleShot(50, measure);
    ShowMessage("Dato insertado");
    QTimer::singleShot(50, measure);
    Application->ShowException(std::make_unique<Exception>("x").get());
    QTimer::singleShot(50, measure);
    InputBox("Insercion", "posicion a Insertar", "");
    QTimer::singleShot(50, measure);
    // The question is a single letter, so only the title can make this box wide.
    InputBox("Un título de cuadro más largo que su pregunta", "x", "");
    ASSERT_EQ(shown.size(), 4u);
    for (const Shown& box : shown) {
        SCOPED_TRACE(box.title.toStdString());
        // The four squares of 24 pixels are the icon and the three caption buttons: the box needs
        // 96 pixels beyond the title's own width.
        EXPECT_GE(box.width, title.horizontalAdvance(box.title) + 4 * 24);
        // The width added for the title must go after the text; put between the icon and the text,
        // it would raise this gap.
        EXPECT_LE(box.gapAfterIcon, 24) << "the room went between the icon and the text";
    }
}

TEST_F(FormLibrary, ShowMessageIsTitledWithTheProgramFileName) {
    EXPECT_EQ(Application->Title(), "platform_forms_tests");
    auto boxes = WithReplies({Reply::Ok()}, [] { ShowMessage("Dato insertado"); });
    EXPECT_EQ(boxes, std::vector{Message("Dato insertado")});
    // Checked apart from the comparison above, so the title is tested against the plain file name
    // and not against what Message fills in.
    EXPECT_EQ(boxes[0].title, "platform_forms_tests");
}

// A Wayland compositor finds the window's desktop entry, and so its icon, by
// this name; the program file and its entry are named alike.
TEST_F(FormLibrary, TheDesktopFileIsNamedAfterTheProgramFile) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), "platform_forms_tests");
    EXPECT_EQ(QCoreApplication::applicationName(), "platform_forms_tests");
}

TEST_F(FormLibrary, GridKeepsRowAndColumnZeroAsFixedHeaders) {
    TStringGrid* grid = Probe->Grid;
    EXPECT_EQ(grid->ColCount(), 5);  // the platform's default
    EXPECT_EQ(grid->RowCount(), 5);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetCells(1, 0, "Nombre");
    grid->SetCells(0, 1, "1");
    grid->SetCells(2, 1, "8.5");
    EXPECT_EQ(grid->Cells(1, 0), "Nombre");
    EXPECT_EQ(grid->Cells(0, 1), "1");
    EXPECT_EQ(grid->Cells(2, 1), "8.5");
    EXPECT_EQ(grid->Cells(1, 1), "") << "a cell never written shows nothing";
    EXPECT_EQ(grid->Cells(0, 0), "");

    QTableWidget* table = grid->Table();
    // Grid and table count differently: the grid's column 1 is the table's column 0, and likewise
    // for rows, because the headers are no part of the table's cells.
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Nombre");
    EXPECT_EQ(table->verticalHeaderItem(0)->text(), "1");
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The layout gives colWidths 30 and 100. The first is the grid's column 0, shown as the
    // vertical header, and the second is the table's column 0.
    EXPECT_EQ(table->verticalHeader()->width(), 30) << "column 0 keeps its designed width";
    EXPECT_EQ(table->columnWidth(0), 100);

    grid->SetRowCount(4);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 3), "") << "a new row's number cell starts empty, not numbered by Qt";
    // Table row 2 is the grid's row 3. Qt draws a number in a header that has no item, so a new
    // row needs an item with empty text.
    EXPECT_EQ(table->verticalHeaderItem(2)->text(), "");
    // Taken down to the heading and one row, then given one more: the row added again reads as
    // empty.
    grid->SetRowCount(2);
    grid->SetRowCount(3);
    EXPECT_EQ(grid->Cells(2, 2), "");
}

// Every kind of control's edge shows at 3:1 against what is around it, as
// WCAG asks of a control's boundary, in each test palette; one row per kind
// and palette.
TEST_F(FormLibrary, EveryControlsEdgeShowsAtThreeToOneInTheLightDarkAndHighContrastPalettes) {
    const QPalette before = QApplication::palette();
    // Each of these must turn up among the measurements; a kind that was missed would otherwise
    // pass, since no ratio of it would be there to fail.
    const std::vector<std::string> kinds = {"edit",         "grid",       "grid cell lines",
                                            "grid headers", "list",       "group box",
                                            "button",       "scroll bar", "scroll bar handle"};
    for (const NamedPalette& named : TestPalettes()) {
        SCOPED_TRACE(named.name + " palette");
        QApplication::setPalette(named.palette);
        // Opened again under the new palette, so the edges measured are those drawn with it; the
        // grid and the list are filled after that.
        ReopenWindow();
        Probe->Grid->SetColCount(3);
        Probe->Grid->SetRowCount(3);
        // Twenty items do not fit in a list 60 pixels high, which brings up the scroll bar and the
        // handle that are measured.
        for (int i = 0; i < 20; ++i) Probe->List->Items()->Add(IntToStr(i));
        ASSERT_TRUE(Probe->EdNombre->Widget()->hasFocus()) << "a focused field's frame is measured too";
        std::map<std::string, double> lowest;
        for (const EdgeContrast& edge : MeasureEdgeContrast(Probe->Window())) {
            EXPECT_GE(edge.ratio, 3.0) << edge.kind << " " << edge.where;
            // The count is asked first because reading a missing key of a map creates it with 0,
            // and no ratio would ever be lower than that.
            if (!lowest.count(edge.kind) || edge.ratio < lowest[edge.kind]) lowest[edge.kind] = edge.ratio;
        }
        for (const std::string& kind : kinds) {
            EXPECT_TRUE(lowest.count(kind)) << kind << " not measured";
            std::cout << "[ edges ] " << named.name << ", " << kind << ": " << lowest[kind] << ":1\n";
        }
    }
    QApplication::setPalette(before);
}

TEST_F(FormLibrary, ListBoxItemsStayInTheOrderAdded) {
    TStrings* items = Probe->List->Items();
    items->Add("7");
    items->Add("3");
    // The same text again: a list keeps duplicates and does not sort.
    items->Add("7");
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Strings(0), "7");
    EXPECT_EQ(items->Strings(1), "3");
    items->Clear();
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(FormLibrary, GridsAndListsWithoutALabelAreNamedByTheLayout) {
    EXPECT_EQ(Probe->Grid->Widget()->accessibleName(), "Puntos");
    EXPECT_EQ(Probe->List->Widget()->accessibleName(), "Elementos");
}

TEST_F(FormLibrary, TheKeypadDecimalKeyTypesTheLocalesSeparator) {
    for (const char* separator : {",", "."}) {
        DecimalSeparatorScope scope(separator);
        Probe->EdX->Clear();
        QWidget* edit = Probe->EdX->Widget();
        QTest::keyClick(edit, Qt::Key_1);
        // Whatever the layout sends for the keypad key, period or comma.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Period, '.', Qt::KeypadModifier);
        QTest::keyClick(edit, Qt::Key_5);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Comma, ',', Qt::KeypadModifier);
        // With a comma the four keys give "1,5,", with a period "1.5.": both keypad keys follow
        // the separator, whichever character the event carries. The edit takes a second separator,
        // as it does not check numbers while typing.
        EXPECT_EQ(Probe->EdX->Text(), std::string("1") + separator + "5" + separator);
        // The main keyboard's keys type what they show.
        QTest::keyClick(edit, Qt::Key_Period);
        // Without the keypad modifier the period stays a period, also in the round where the
        // separator is a comma.
        EXPECT_EQ(Probe->EdX->Text().str().back(), '.');
    }
}

TEST_F(FormLibrary, CtrlCCopiesTheSelectedRowsWithTabsBetweenCells) {
    TStringGrid* grid = Probe->Grid;
    grid->SetColCount(3);
    grid->SetRowCount(4);
    for (int r = 1; r <= 3; ++r) {
        grid->SetCells(0, r, IntToStr(r));
        grid->SetCells(1, r, "x" + IntToStr(r));
        grid->SetCells(2, r, "y" + IntToStr(r));
    }
    QTableWidget* table = grid->Table();
    table->setFocus();
    table->selectRow(2);  // rows 3 and 1 of the grid, in whatever order chosen
    // Adds row 0 of the table to the selection without clearing row 2, so the rows are chosen in
    // the reverse of their order in the grid.
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // Rows come out from top to bottom, each with its number cell from the header first. The
    // unselected row 2 is left out, and no line break follows the last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\tx1\ty1\n3\tx3\ty3");

    TStrings* items = Probe->List->Items();
    items->Add("4");
    items->Add("0.100000001490116");
    Probe->List->List()->selectAll();
    QTest::keyClick(Probe->List->Widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4\n0.100000001490116");
}

// "Copiar" in a grid's, list's or result's menu shows the key that copies the
// same, as the editor's menu does, and the key does copy what the entry copies.
TEST_F(FormLibrary, CopiarShowsTheKeyThatCopiesTheSame) {
    TStringGrid* grid = Probe->Grid;
    grid->SetColCount(2);
    grid->SetRowCount(3);
    for (int r = 1; r <= 2; ++r) {
        grid->SetCells(0, r, IntToStr(r));
        grid->SetCells(1, r, "x" + IntToStr(r));
    }
    Probe->List->Items()->Add("0.100000001490116");
    Probe->lblResultado->SetCaption("2.23606797749979");
    QTableWidget* table = grid->Table();
    QListWidget* list = Probe->List->List();
    auto* label = static_cast<QLabel*>(Probe->lblResultado->Widget());
    // Each control is paired with its own way of selecting, run twice below: once for the menu and
    // once for the key.
    const std::vector<std::pair<QWidget*, std::function<void()>>> controls = {
        {table, [table] { table->selectRow(1); }},
        {list, [list] { list->selectAll(); }},
        {label, [label] { label->setSelection(0, static_cast<int>(label->text().size())); }},
    };
    for (const auto& [control, select] : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        select();
        QMenu* menu = OpenMenu(control);
        ASSERT_NE(menu, nullptr);
        QAction* copy = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "Copiar") copy = action;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
        // Qt can hide shortcuts in context menus, so having the key on the action does not yet
        // mean that the user sees it.
        EXPECT_TRUE(copy->isShortcutVisibleInContextMenu());
        // Closed here because CopyFromMenu opens the menu for itself.
        CloseMenus();
        const std::string chosen = CopyFromMenu(control, "Copiar");
        ASSERT_FALSE(chosen.empty());
        // Emptied so that the key has to fill it; what the menu left there would satisfy the
        // comparison. The check above that the menu copied something keeps two empty texts from
        // passing as equal.
        QGuiApplication::clipboard()->clear();
        control->setFocus();
        select();
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), chosen);
    }
}

TEST_F(FormLibrary, CloseEndsTheWindow) {
    Probe->Close();
    EXPECT_FALSE(Probe->Window()->isVisible());
}

TEST(WindowPlacement, AWindowOpensWhereDesignedWhenItFitsElseMovedWholeOntoTheScreen) {
    const QRect screen(0, 0, 910, 512);  // 1366x768 at a scale factor of 1.5
    // Each axis is placed by itself. A window 454 high at 147 would end at 601, beyond 512, so it
    // moves up to 512 - 454 = 58; one 442 wide at 700 moves left to 910 - 442 = 468.
    const struct {
        const char* what;
        // Need not start at 0, 0: the screen to the left spans -1280 to 0, so a window 442 wide
        // must end at 0 and opens at -442, and a panel 27 high pushes the top down to 27.
        QRect available;
        QRect designed;
        // Where the window is larger than the area, its top or left edge goes to the start of the
        // area, so the caption bar stays in reach and the far side runs over.
        QPoint opens;
    } cases[] = {
        {"fits", screen, {283, 147, 342, 300}, {283, 147}},
        {"bottom beyond the screen", screen, {283, 147, 342, 454}, {283, 58}},
        {"right side beyond the screen", screen, {700, 10, 442, 343}, {468, 10}},
        {"both", screen, {800, 300, 442, 343}, {468, 169}},
        {"taller than the screen", screen, {283, 147, 342, 600}, {283, 0}},
        {"wider and taller", {0, 0, 300, 200}, {50, 50, 442, 343}, {0, 0}},
        {"a panel above the screen's area", {0, 27, 910, 485}, {10, 0, 300, 200}, {10, 27}},
        {"a second screen left of the first", {-1280, 0, 1280, 1024}, {-100, 100, 442, 343}, {-442, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceOnScreen(c.designed, c.available), c.opens) << c.what;
}

}  // namespace
