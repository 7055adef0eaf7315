/*
 * Plays a user at the array window: it types a count, clicks or presses keys, answers the prompts,
 * and compares the boxes that opened, in order, with those expected. Each test then looks at three
 * things that must agree: the list's lines, the count n and the floats in datos. The array and its
 * count are globals, so a test relies on the fixture's fresh start, and those that loop over cases
 * must leave or restore the state the next case needs. ArregloWindowTraits, at the end, hands the
 * same window to the shared conformance tests.
 */
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "testing/CutResults.h"
#include "testing/FormTesting.h"
#include "testing/WindowConformance.h"
#include "text/Conversions.h"

namespace {

using Items = std::vector<std::string>;
using Boxes = std::vector<ModalBox>;

const char* const CountOutOfRange = "El número de elementos debe estar entre 0 y 100";
const char* const ArrayFull = "No se pueden insertar más de 100 elementos";

// Quotes the text exactly as typed. An empty text gives '' between the quotes, which is also what
// a cancelled or closed prompt leads to in the tests below.
std::string notAFloat(const std::string& text) {
    return "'" + text + "' no es un valor de punto flotante válido";
}
std::string notAnInteger(const std::string& text) { return "'" + text + "' no es un valor entero válido"; }
std::string beyondFloat(const std::string& text) {
    return "Desbordamiento de punto flotante: '" + text +
           "' excede el rango de los números reales de precisión simple";
}

// The search, the deletion and the change all title their first prompt "Buscar", so only the
// prompt's text tells them apart in a comparison.
const ModalBox BuscarPrompt = Prompt("Buscar", "Dato a buscar : ");
const ModalBox EliminarPrompt = Prompt("Buscar", "Dato a eliminar : ");
const ModalBox ModificarPrompt = Prompt("Buscar", "Dato a modificar : ");
const ModalBox NuevoDatoPrompt = Prompt("Modificar", "Nuevo dato : ");
const ModalBox InsertarValuePrompt = Prompt("Insercion", "Dato a insertar");
const ModalBox InsertarPositionPrompt = Prompt("Insercion", "posicion a Insertar");

// The labels count from 0: elementPrompts(3) ends with "elemento[2]:", and a count of 0 gives no
// prompt at all.
Boxes elementPrompts(int count) {
    Boxes out;
    for (int i = 0; i < count; ++i) out.push_back(Prompt("Ingreso", "elemento[" + std::to_string(i) + "]:"));
    return out;
}

Boxes followedBy(Boxes boxes, const ModalBox& last) {
    boxes.push_back(last);
    return boxes;
}

// With the default, no reply is prepared: that is for a click expected to open no box.
Boxes click(TButton* button, std::vector<Reply> replies = {}) {
    return WithReplies(std::move(replies), [button] { Click(button); });
}

// A fill that must go through: one answer per element, no other box.
void fillWith(const std::vector<std::string>& answers) {
    // The count typed is the number of answers, so the prompts and the replies run out together. A
    // failed ASSERT leaves only this helper; the calling test goes on with whatever was filled.
    const int count = static_cast<int>(answers.size());
    ASSERT_EQ(fill(std::to_string(count), typing(answers)), elementPrompts(count));
    ASSERT_EQ(n, count);
}

// Reads the list's own lines, not datos, so that a change made to the array but not shown is
// noticed.
Items items() {
    Items out;
    TStrings* lines = Form1->LstNum->Items();
    for (int i = 0; i < lines->Count(); ++i) out.push_back(lines->Strings(i).str());
    return out;
}

// Pointers do not convert to float, so the braces pick the constructor from a range and copy the
// first n elements. It needs n between 0 and the array's capacity.
std::vector<float> inUse() { return {datos, datos + n}; }

Boxes pressAlt(Qt::Key key, std::vector<Reply> replies) {
    return WithReplies(std::move(replies), [key] { PressAlt(Form1, key); });
}

using ArregloWindow = FreshWindow;

TEST_F(ArregloWindow, OpensEmptyWithTheCaretInTheCount) {
    EXPECT_EQ(Form1->Caption(), "Operaciones Basicas en un Arreglo");
    EXPECT_EQ(Form1->edN->Text(), "");
    EXPECT_EQ(items(), Items{});
    EXPECT_EQ(FocusedWidget(), Form1->edN->Widget());
}

TEST_F(ArregloWindow, EachAnswerIsStoredAsAFloatAndListedAsStored) {
    // Each answer shows one effect of storing a float: 0.1 gains digits when listed; 16777217 is
    // 2^24 + 1, which a float cannot hold, and becomes 16777216; the blanks around -2.5 are
    // accepted, unlike those around a count.
    const Boxes boxes = fill("5", typing({"0.1", "16777217", " -2.5 ", "1e-7", "7"}));
    EXPECT_EQ(boxes, elementPrompts(5)) << "a prompt per element, from 0, and no message";
    EXPECT_EQ(items(), (Items{"0.100000001490116", "16777216", "-2.5", "1.0000000116861E-7", "7"}));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(datos[0], 0.1f);
    EXPECT_EQ(Form1->edN->Text(), "5") << "the count stays typed";
}

TEST_F(ArregloWindow, ANewFillReplacesTheListAndAHexadecimalCountIsAccepted) {
    fillWith({"9", "8", "7"});
    // A shorter fill follows a longer one: had the new lines been added to the old, or n kept at
    // 3, the list would show it. The $ marks a hexadecimal number, here 2.
    EXPECT_EQ(fill("$2", typing({"1", "2"})), elementPrompts(2));
    EXPECT_EQ(items(), (Items{"1", "2"}));
    EXPECT_EQ(n, 2);
}

TEST_F(ArregloWindow, ACountOfZeroEmptiesTheListAndAsksNothing) {
    fillWith({"7", "3"});
    EXPECT_EQ(fill("0", {}), Boxes{});
    EXPECT_EQ(items(), Items{});
    EXPECT_EQ(n, 0);
    // 7 was the first element before the count of zero, so finding it now would mean the search
    // looks beyond n.
    EXPECT_EQ(click(Form1->btnBuscar, typing({"7"})), (Boxes{BuscarPrompt, Message("Dato no se encuentra")}));
}

TEST_F(ArregloWindow, ARefusedCountShowsItsBoxBeforeAnyPromptAndChangesNothing) {
    fillWith({"7", "3"});
    // There are two kinds of refusal. Text that is no integer gets the conversion's error, and so
    // does 2147483648, one more than a 32-bit int holds. A whole number outside 0 to 100 gets the
    // window's own message: 101 and -1 are the nearest such values, and $65 is 101 in hexadecimal.
    const struct {
        const char* count;
        ModalBox box;
    } refused[] = {
        {"", ErrorBox(notAnInteger(""))},
        {"abc", ErrorBox(notAnInteger("abc"))},
        {"2.5", ErrorBox(notAnInteger("2.5"))},
        {"2147483648", ErrorBox(notAnInteger("2147483648"))},
        {"101", Message(CountOutOfRange)},
        {"$65", Message(CountOutOfRange)},
        {"-1", Message(CountOutOfRange)},
        {"-3", Message(CountOutOfRange)},
        // A blank is not part of a whole number: no fill of 3 starts.
        {" 3", ErrorBox(notAnInteger(" 3"))},
        {"3 ", ErrorBox(notAnInteger("3 "))},
        {" $1", ErrorBox(notAnInteger(" $1"))},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.count);
        // The comparison is with a list of one box, so a prompt opened before or after the refusal
        // fails it too.
        EXPECT_EQ(fill(c.count, {Reply::Ok()}), Boxes{c.box});
        EXPECT_EQ(n, 2);
        EXPECT_EQ(inUse(), (std::vector<float>{7, 3}));
        EXPECT_EQ(items(), (Items{"7", "3"}));
    }
    // The fixture zeroed the array and the fill wrote two elements, so anything but zero here was
    // written by a refused count. Sorting afterwards confirms that n is still 2, since a larger n
    // would bring zeros into the list.
    EXPECT_EQ(datos[2], 0.0f);
    EXPECT_EQ(click(Form1->brnOrdenar), Boxes{});
    EXPECT_EQ(items(), (Items{"3", "7"}));
}

TEST_F(ArregloWindow, AFillCutShortCountsOnlyTheElementsStoredAndListed) {
    // Cancelling, closing the box and answering nothing all end in the same error, for an empty
    // text. 1e39 is a well-formed number, but the largest float is about 3.4e38, so it gets the
    // range error instead. The comma's error carries an extra hint with the corrected number.
    const struct {
        const char* name;
        Reply third;
        std::string error;
    } endings[] = {
        {"Cancel", Reply::Cancel(), notAFloat("")},
        {"close box", Reply::CloseBox(), notAFloat("")},
        {"empty answer", Reply::Type(""), notAFloat("")},
        {"letters", Reply::Type("abc"), notAFloat("abc")},
        {"comma", Reply::Type("4,5"), notAFloat("4,5") + "; se espera el punto decimal: 4.5"},
        {"beyond the float range", Reply::Type("1e39"), beyondFloat("1e39")},
    };
    for (const auto& c : endings) {
        SCOPED_TRACE(c.name);
        // The cases share one window, and the fixture's fresh start comes only once per test. The
        // elements after the second must be zero again for the sort and the search below to prove
        // anything.
        std::fill(std::begin(datos), std::end(datos), 0.0f);
        // The count promises five elements but the third answer is bad, so the last reply is for
        // the error box, not for a fourth prompt.
        const Boxes boxes = fill("5", {Reply::Type("4"), Reply::Type("6"), c.third, Reply::Ok()});
        EXPECT_EQ(boxes, followedBy(elementPrompts(3), ErrorBox(c.error)))
            << "no prompt after the rejected one";
        EXPECT_EQ(items(), (Items{"4", "6"}));
        EXPECT_EQ(n, 2);

        // If n had stayed at 5, the sort would take in the three zeros and list them before 4 and
        // 6.
        EXPECT_EQ(click(Form1->brnOrdenar), Boxes{});
        EXPECT_EQ(items(), (Items{"4", "6"})) << "elements never entered are not in use";
        // The unused elements hold 0, so a search for 0 succeeds if it reads past n.
        EXPECT_EQ(click(Form1->btnBuscar, typing({"0"})),
                  (Boxes{BuscarPrompt, Message("Dato no se encuentra")}));
    }
}

TEST_F(ArregloWindow, BuscarReportsTheFirstPositionOfWhatNarrowsToTheSameFloat) {
    fillWith({"7", "3", "7", "0.1", "1"});
    // The sought text is narrowed to a float before comparing. Floats just above 1 lie about
    // 1.2e-7 apart, so 1.00000001 becomes 1 and is found at 3 + 1 = 4. Near 0.1 they lie about
    // 7.5e-9 apart, so 0.10000001 becomes the float after the stored one and is not found. 7 is
    // there twice, and position 0 wins.
    const struct {
        const char* sought;
        std::string message;
    } searches[] = {
        {"7", "Dato se encuentra en posicon 0"},   {"3", "Dato se encuentra en posicon 1"},
        {"0.1", "Dato se encuentra en posicon 3"}, {"1.00000001", "Dato se encuentra en posicon 4"},
        {"0.10000001", "Dato no se encuentra"},    {"5", "Dato no se encuentra"},
    };
    for (const auto& c : searches) {
        SCOPED_TRACE(c.sought);
        EXPECT_EQ(click(Form1->btnBuscar, typing({c.sought})), (Boxes{BuscarPrompt, Message(c.message)}));
    }
    EXPECT_EQ(n, 5);
    EXPECT_EQ(items(), (Items{"7", "3", "7", "0.100000001490116", "1"}));
}

TEST_F(ArregloWindow, ARejectedAnswerEndsTheActionAndChangesNothing) {
    fillWith({"7", "3", "7"});
    // The button is kept as a pointer to member and looked up in the current Form1 when clicked.
    // The cases reject the first answer as well as the second, because an action must not change
    // anything until both have been accepted: in Modificar the 7 has already been found when the
    // new value fails.
    const struct {
        const char* name;
        TButton* TForm1::*button;
        std::vector<Reply> replies;
        Boxes boxes;
    } rejected[] = {
        {"Buscar cancelled", &TForm1::btnBuscar, {Reply::Cancel()}, {BuscarPrompt, ErrorBox(notAFloat(""))}},
        {"Buscar beyond the range",
         &TForm1::btnBuscar,
         typing({"-4e38"}),
         {BuscarPrompt, ErrorBox(beyondFloat("-4e38"))}},
        {"Eliminar letters",
         &TForm1::btnEliminar,
         typing({"siete"}),
         {EliminarPrompt, ErrorBox(notAFloat("siete"))}},
        {"Eliminar closed",
         &TForm1::btnEliminar,
         {Reply::CloseBox()},
         {EliminarPrompt, ErrorBox(notAFloat(""))}},
        {"Modificar first answer beyond the range",
         &TForm1::btnModificar,
         typing({"1e39"}),
         {ModificarPrompt, ErrorBox(beyondFloat("1e39"))}},
        {"Modificar new value cancelled",
         &TForm1::btnModificar,
         {Reply::Type("7"), Reply::Cancel()},
         {ModificarPrompt, NuevoDatoPrompt, ErrorBox(notAFloat(""))}},
        {"Modificar new value beyond the range",
         &TForm1::btnModificar,
         typing({"7", "1e39"}),
         {ModificarPrompt, NuevoDatoPrompt, ErrorBox(beyondFloat("1e39"))}},
        {"Insertar value cancelled",
         &TForm1::Button3,
         {Reply::Cancel()},
         {InsertarValuePrompt, ErrorBox(notAFloat(""))}},
        {"Insertar value beyond the range",
         &TForm1::Button3,
         typing({"4e38"}),
         {InsertarValuePrompt, ErrorBox(beyondFloat("4e38"))}},
        {"Insertar position not whole",
         &TForm1::Button3,
         typing({"5", "1.5"}),
         {InsertarValuePrompt, InsertarPositionPrompt, ErrorBox(notAnInteger("1.5"))}},
        {"Insertar position with a blank",
         &TForm1::Button3,
         typing({"5", " 2"}),
         {InsertarValuePrompt, InsertarPositionPrompt, ErrorBox(notAnInteger(" 2"))}},
        {"Insertar position cancelled",
         &TForm1::Button3,
         {Reply::Type("5"), Reply::Cancel()},
         {InsertarValuePrompt, InsertarPositionPrompt, ErrorBox(notAnInteger(""))}},
    };
    for (const auto& c : rejected) {
        SCOPED_TRACE(c.name);
        // The case is const, so its replies are copied before one more is added for the error box
        // that ends it.
        std::vector<Reply> replies = c.replies;
        replies.push_back(Reply::Ok());
        EXPECT_EQ(click(Form1->*c.button, replies), c.boxes);
        EXPECT_EQ(n, 3);
        EXPECT_EQ(inUse(), (std::vector<float>{7, 3, 7}));
        EXPECT_EQ(items(), (Items{"7", "3", "7"}));
    }
}

TEST_F(ArregloWindow, EliminarRemovesOnlyTheFirstEqualElement) {
    fillWith({"7", "3", "7"});
    // The elements after the removed one move down: {7, 3, 7} becomes {3, 7}, and the second 7
    // stays.
    EXPECT_EQ(click(Form1->btnEliminar, typing({"7"})), (Boxes{EliminarPrompt, Message("Dato eliminado")}));
    EXPECT_EQ(items(), (Items{"3", "7"}));
    EXPECT_EQ(n, 2);

    EXPECT_EQ(click(Form1->btnEliminar, typing({"9"})),
              (Boxes{EliminarPrompt, Message("Dato no se encuentra")}));
    EXPECT_EQ(items(), (Items{"3", "7"}));

    // Deleting down to nothing covers the removal of a last element and of an only one; n must
    // come to 0, not below.
    click(Form1->btnEliminar, typing({"7"}));
    click(Form1->btnEliminar, typing({"3"}));
    EXPECT_EQ(items(), Items{});
    EXPECT_EQ(n, 0);
}

TEST_F(ArregloWindow, ModificarAsksForTheNewValueOnlyWhenTheOldOneIsFound) {
    fillWith({"1", "2", "3", "2"});
    // Only the old value is asked for. A prompt for the new one would show up between the two
    // expected boxes.
    EXPECT_EQ(click(Form1->btnModificar, typing({"5"})),
              (Boxes{ModificarPrompt, Message("Dato no se encuentra")}));
    EXPECT_EQ(items(), (Items{"1", "2", "3", "2"}));

    // 2 stands at positions 1 and 3. Only position 1 changes, and it keeps its place instead of
    // moving to the end.
    EXPECT_EQ(click(Form1->btnModificar, typing({"2", "0.1"})),
              (Boxes{ModificarPrompt, NuevoDatoPrompt, Message("Dato modificado")}));
    EXPECT_EQ(items(), (Items{"1", "0.100000001490116", "3", "2"})) << "the first equal one, in its place";
    EXPECT_EQ(n, 4);
}

TEST_F(ArregloWindow, InsertarPutsTheValueAtTheTypedPosition) {
    fillWith({"4", "5", "6"});
    // With three elements, position 3 is just past the last one, so the value is appended.
    EXPECT_EQ(click(Form1->Button3, typing({"9", "3"})),
              (Boxes{InsertarValuePrompt, InsertarPositionPrompt, Message("Dato insertado")}));
    EXPECT_EQ(items(), (Items{"4", "5", "6", "9"}));
    // Position 0 moves every element up by one. The 8.3 is listed as the float nearest to it.
    click(Form1->Button3, typing({"8.3", "0"}));
    EXPECT_EQ(items(), (Items{"8.30000019073486", "4", "5", "6", "9"}));
    // A negative number is refused as a position but is fine as a value. Positions, like counts,
    // may be hexadecimal.
    click(Form1->Button3, typing({"-1", "$2"}));
    EXPECT_EQ(items(), (Items{"8.30000019073486", "4", "-1", "5", "6", "9"}));
    EXPECT_EQ(n, 6);
}

TEST_F(ArregloWindow, InsertarAtAPositionOutsideTheArrayIsRefusedAfterBothPrompts) {
    fillWith({"4", "5", "6"});
    // Positions 0 to 3 are valid here, so -1 and 4 are the nearest ones outside. 2147483647 is the
    // largest 32-bit int: it passes the conversion and must be stopped by the range check.
    for (const char* position : {"-1", "4", "2147483647"}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(click(Form1->Button3, typing({"9", position})),
                  (Boxes{InsertarValuePrompt, InsertarPositionPrompt, Message("Posicion no valida")}));
        EXPECT_EQ(items(), (Items{"4", "5", "6"}));
        EXPECT_EQ(n, 3);
    }
}

TEST_F(ArregloWindow, WithAHundredElementsInsertarIsRefusedBeforeItsPrompts) {
    std::vector<std::string> answers;
    for (int i = 0; i < capacidadDatos; ++i) answers.push_back(std::to_string(i));
    fillWith(answers);
    ASSERT_EQ(items().size(), 100u);

    // The single box shows that the room is checked first, so the user is not asked for a value
    // that cannot be stored.
    EXPECT_EQ(click(Form1->Button3, {Reply::Ok()}), Boxes{Message(ArrayFull)});
    EXPECT_EQ(n, 100);
    EXPECT_EQ(items().size(), 100u);
    EXPECT_EQ(items().back(), "99");

    // With room again, the same insertion goes through.
    click(Form1->btnEliminar, typing({"0"}));
    // The deletion leaves 99 elements, so position 99 is the end. The array is full again, from 1,
    // now in front, to the new 5.
    EXPECT_EQ(click(Form1->Button3, typing({"5", "99"})),
              (Boxes{InsertarValuePrompt, InsertarPositionPrompt, Message("Dato insertado")}));
    EXPECT_EQ(n, 100);
    EXPECT_EQ(items().front(), "1");
    EXPECT_EQ(items().back(), "5");
}

TEST_F(ArregloWindow, OrdenarListsTheElementsAscendingWithoutAMessage) {
    fillWith({"5", "-1", "2.5"});
    EXPECT_EQ(click(Form1->brnOrdenar), Boxes{});
    EXPECT_EQ(items(), (Items{"-1", "2.5", "5"}));
}

TEST_F(ArregloWindow, LimpiarEmptiesTheCountAndTheListAndStartsTheArrayAfresh) {
    fillWith({"7", "3"});
    EXPECT_EQ(click(Form1->btnLimpiar), Boxes{});
    EXPECT_EQ(Form1->edN->Text(), "");
    EXPECT_EQ(items(), Items{});
    EXPECT_EQ(FocusedWidget(), Form1->edN->Widget());
    EXPECT_EQ(n, 0);

    // In an empty array 0 is the only valid position. Position 1 would be accepted if n still
    // counted the two old elements.
    EXPECT_EQ(click(Form1->Button3, typing({"5", "1"})),
              (Boxes{InsertarValuePrompt, InsertarPositionPrompt, Message("Posicion no valida")}));
    click(Form1->Button3, typing({"5", "0"}));
    EXPECT_EQ(items(), (Items{"5"}));
    EXPECT_EQ(n, 1);
}

// Ingresar and Insertar share the I: Alt+I goes from one to the other and
// clicks neither, and Space clicks the one it reached.
TEST_F(ArregloWindow, AltIGoesBetweenIngresarAndInsertarAndSpaceClicksTheOneReached) {
    Form1->edN->SetFocus();
    EXPECT_EQ(pressAlt(Qt::Key_I, {}), Boxes{});
    EXPECT_EQ(FocusedWidget(), Form1->btnIngresar->Widget());
    EXPECT_EQ(pressAlt(Qt::Key_I, {}), Boxes{});
    EXPECT_EQ(FocusedWidget(), Form1->Button3->Widget());
    // The wait runs the event loop inside the call, so what the key leaves pending is handled
    // before the boxes are compared. The third reply closes the final message.
    EXPECT_EQ(WithReplies({Reply::Type("5"), Reply::Type("0"), Reply::Ok()},
                          [] {
                              QTest::keyClick(FocusedWidget(), Qt::Key_Space);
                              QTest::qWait(250);
                          }),
              (Boxes{InsertarValuePrompt, InsertarPositionPrompt, Message("Dato insertado")}));
    EXPECT_EQ(items(), Items{"5"});
}

TEST_F(ArregloWindow, ALongValueIsShortenedInsideItsDigitsInTheListAndTheNewLineIsInView) {
    // The long value comes last of 100, so the list has to scroll down to show it and its width is
    // tested on a line that was just added.
    std::vector<std::string> answers(100, "1");
    answers[99] = "-1.17549435E-38";
    fillWith(answers);
    QListWidget* list = Form1->LstNum->List();
    // Once the events of the fill are handled, as the user sees it.
    ExpectSoon([&] { return list->viewport()->rect().contains(list->visualItemRect(list->item(99))); },
               "the line just added to come into view", std::chrono::seconds(2));
    // A maximum of 0 means that there is nothing to scroll to sideways. The item must still hold
    // its whole text: only what is drawn is shortened.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
    EXPECT_EQ(list->item(99)->text(), "-1.17549435082229E-38");
    const QString shown = ExpectItemShortenedAndWhole(list, list->model()->index(99, 0));
    // The cut falls among the middle digits. Losing the end would turn a tiny number into one that
    // reads as about -1.17.
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("≈-1.1"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("E-38"))) << "the exponent is lost: " << shown.toStdString();
    // The line above holds just "1", which fits, so it needs no tooltip.
    EXPECT_EQ(ToolTipAt(list->viewport(), list->visualItemRect(list->item(98)).center()), "");
}

}  // namespace

// What every window must do (testing/WindowConformance.h), described for this one;
// outside the anonymous namespace, as CTest puts its name in the tests' names.
struct ArregloWindowTraits {
    using Form = TForm1;
    // The address of the global is a compile-time constant, while the window it points to is
    // created at run time.
    static constexpr TForm1** global = &Form1;
    static void Reset() { startAfresh(); }

    static inline const std::vector<std::string> tabOrder = {
        "edN",      "LstNum",      "btnIngresar",  "btnBuscar", "brnOrdenar",
        "btnSalir", "btnEliminar", "btnModificar", "Button3",   "btnLimpiar",
    };
    static inline const std::vector<FieldText<TForm1>> fieldNames = {{&TForm1::edN, "Numero de Elementos"}};

    static inline const std::vector<FieldText<TForm1>> entry = {{&TForm1::edN, "2"}};
    // Typing a count is not enough to fill anything: the array and the list stay empty until
    // Ingresar is clicked.
    static void ExpectNothingDone() {
        EXPECT_EQ(n, 0);
        EXPECT_EQ(items(), Items{});
    }
    // The presses build on each other, so their order matters. The first one fills in 7 and 3 and
    // finds 3 at position 1; the cancelled Modificar leaves both there; Eliminar then needs that
    // 7; the last press clears what remains.
    static std::vector<AltPress> Accelerators() {
        return {
            {.key = Qt::Key_B,
             .first =
                 [] {
                     fillWith({"7", "3"});
                     Form1->edN->SetFocus();
                 },
             .replies = typing({"3"}),
             .boxes = {BuscarPrompt, Message("Dato se encuentra en posicon 1")}},
            {.key = Qt::Key_M,
             .replies = {Reply::Cancel(), Reply::Ok()},
             .boxes = {ModificarPrompt, ErrorBox(notAFloat(""))}},
            {.key = Qt::Key_E,
             .replies = typing({"7"}),
             .boxes = {EliminarPrompt, Message("Dato eliminado")}},
            {.key = Qt::Key_L,
             .expect =
                 [] {
                     EXPECT_EQ(n, 0);
                     EXPECT_EQ(items(), Items{});
                 }},
        };
    }
    // Salir carries no accelerator: it is clicked.
    static constexpr TButton* TForm1::*closeButton = &TForm1::btnSalir;

    // A whole number, a negative fraction and a very small value, which no float holds exactly and
    // which is therefore listed with many digits and an exponent.
    static void ShowResults() { fillWith({"7", "-2.5", "1e-20"}); }

    // Its edit and its buttons.
    static inline const std::vector<TEdit* TForm1::*> randomEdits = {&TForm1::edN};
    // Salir is left out: it closes the window, and the check after each action still has to read
    // it.
    static inline const std::vector<TButton* TForm1::*> randomButtons = {
        &TForm1::btnIngresar,  &TForm1::btnBuscar, &TForm1::brnOrdenar, &TForm1::btnEliminar,
        &TForm1::btnModificar, &TForm1::Button3,   &TForm1::btnLimpiar};

    // After every action, whatever was typed or answered: the count within the
    // array, and the list showing exactly the elements in use.
    static void CheckAfterRandomAction(const RandomAction&) {
        // The order matters: a failed ASSERT returns at once, so the loop runs only when n is
        // within the array and equals the number of lines, and it reads past neither.
        ASSERT_GE(n, 0);
        ASSERT_LE(n, capacidadDatos);
        TStrings* lines = Form1->LstNum->Items();
        ASSERT_EQ(lines->Count(), n);
        for (int i = 0; i < n; ++i) ASSERT_EQ(lines->Strings(i), FloatToStr(datos[i])) << "element " << i;
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(ArregloWindow, WindowConformance, ArregloWindowTraits);
