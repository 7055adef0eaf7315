// An element changed in place in the list, removed with Supr, and every
// operation of the array undone and redone.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "forms/access/Announcements.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using Items = std::vector<std::string>;

// The array exactly: each element's bits, the count.
std::vector<std::uint32_t> stored() {
    // Bits, not values: as floats -0 equals 0, so comparing values would pass a redo that brought
    // back 0 where Modificar had stored -0.
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < n; ++i) bits.push_back(std::bit_cast<std::uint32_t>(datos[i]));
    return bits;
}

Items items() {
    Items shown;
    for (int i = 0; i < Form1->LstNum->Items()->Count(); ++i)
        shown.push_back(Form1->LstNum->Items()->Strings(i).str());
    return shown;
}

std::string told() { return LastAnnouncement(Form1->Window()).toStdString(); }
QListWidget* list() { return Form1->LstNum->List(); }

// Lines count from 1, as the announcements say them, and rows from 0. The list takes the focus
// first so that the keys sent next go to it.
void onLine(int line) {
    Form1->LstNum->SetFocus();
    list()->setCurrentRow(line - 1, QItemSelectionModel::ClearAndSelect);
}

std::vector<ModalBox> click(TButton* button, std::vector<Reply> replies = {}) {
    return WithReplies(std::move(replies), [button] { Click(button); });
}

class ArregloChanges : public FreshWindow {
protected:
    void SetUp() override {
        FreshWindow::SetUp();
        // Two equal elements around a different one, so that the list shows which 7 was removed
        // and where one was put back.
        fill("3", typing({"7", "3", "7"}));
        ASSERT_EQ(n, 3);
    }
};

TEST_F(ArregloChanges, EliminarThenCtrlZGivesTheElementBackInItsPlace) {
    // Eliminar takes the lowest position holding 7, so element 0 goes. Putting it back at the end
    // would give 3, 7, 7, which the expected 7, 3, 7 rules out.
    click(Form1->btnEliminar, typing({"7"}));
    ASSERT_EQ(items(), (Items{"3", "7"}));
    Form1->LstNum->SetFocus();
    Keys("{Ctrl+Z}");
    EXPECT_EQ(items(), (Items{"7", "3", "7"}));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(told(), "Deshecho: Eliminar; 3 elementos");
}

TEST_F(ArregloChanges, AnElementChangedInPlaceIsStoredAsModificarStoresIt) {
    DecimalSeparatorScope point(".");
    onLine(2);
    // No box opens, where btnModificar would ask twice and then report. The list shows the stored
    // float, so 0.1 typed reads 0.100000001490116.
    EXPECT_TRUE(WithReplies({}, [] { Keys("{F2}0.1{Return}"); }).empty());
    EXPECT_EQ(datos[1], 0.1f);
    EXPECT_EQ(items(), (Items{"7", "0.100000001490116", "7"}));
    EXPECT_EQ(told(), "Línea 2: 0.100000001490116");
    EXPECT_EQ(FocusedWidget(), list());
    EXPECT_EQ(list()->currentRow(), 1);

    // A double-click opens it too, with its whole text; a text Modificar
    // refuses is refused with its error, and Escape keeps the old.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       list()->visualItemRect(list()->item(0)).center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "7");
    EXPECT_EQ(WithReplies({Reply::Ok()}, [] { Keys("siete{Return}"); }),
              std::vector{ErrorBox("'siete' no es un valor de punto flotante válido")});
    onLine(3);
    Keys("{Return}8{Escape}");
    EXPECT_EQ(items(), (Items{"7", "0.100000001490116", "7"}));
    EXPECT_EQ(n, 3);
}

TEST_F(ArregloChanges, SuprRemovesTheChosenElement) {
    onLine(1);
    Keys("{Delete}");
    EXPECT_EQ(items(), (Items{"3", "7"}));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(told(), "Línea 1 borrada");
    // No line is chosen again before the menu opens: Borrar takes the 3, so the first removal must
    // have left the choice on the line that moved up.
    ChooseEntry(OpenMenu(list(), MenuWay::ShiftF10), "Borrar");
    EXPECT_EQ(items(), (Items{"7"}));
}

// Every operation of the array, undone and redone: the array exactly as it
// was, and as the operation left it.
TEST_F(ArregloChanges, EveryOperationIsUndoneAndRedoneExactly) {
    DecimalSeparatorScope point(".");
    // The steps build on each other, so their order matters: Ingresar leaves 5, -1, 2.5, 0.1;
    // Eliminar takes the -1; Modificar turns the 5 into -0; Insertar puts 9 at position 1; and
    // Ordenar gives -0, 0.1, 2.5, 9 for Pegar to append to. Each name is also the text expected in
    // the announcement and in the menu's entry.
    const struct {
        const char* step;
        std::function<void()> change;
    } changes[] = {
        {"Ingresar",
         [] {
             fill("4", typing({"5", "-1", "2.5", "0.1"}));
         }},
        {"Eliminar", [] { click(Form1->btnEliminar, typing({"-1"})); }},
        {"Modificar",
         [] {
             click(Form1->btnModificar, typing({"5", "-0"}));
         }},
        {"Insertar",
         [] {
             click(Form1->Button3, typing({"9", "1"}));
         }},
        {"Ordenar", [] { click(Form1->brnOrdenar); }},
        {"Pegar", [] { PasteInto(Form1->LstNum, "1e-7\t4"); }},
        {"cambiar la línea 1",
         [] {
             onLine(1);
             Keys("{F2}3e38{Return}");
         }},
        {"borrar la línea 2",
         [] {
             onLine(2);
             Keys("{Delete}");
         }},
        {"Limpiar", [] { click(Form1->btnLimpiar); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.step);
        const std::vector<std::uint32_t> before = stored();
        const Items shownBefore = items();
        c.change();
        const std::vector<std::uint32_t> after = stored();
        const Items shownAfter = items();
        // A step that changed nothing would let the checks of undo and redo pass without proving
        // anything.
        ASSERT_NE(after, before);
        Form1->LstNum->SetFocus();
        Keys("{Ctrl+Z}");
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(items(), shownBefore);
        // The count told is that of the array brought back, not of the one undone: undoing Limpiar
        // tells 5 elements.
        EXPECT_EQ(told(), "Deshecho: " + std::string(c.step) + "; " + std::to_string(before.size()) +
                              (before.size() == 1 ? " elemento" : " elementos"));
        // Redoing also leaves the array as the next step expects to find it.
        ChooseEntry(OpenMenu(list(), MenuWay::ShiftF10), std::string("Rehacer: ") + c.step);
        EXPECT_EQ(stored(), after);
        EXPECT_EQ(items(), shownAfter);
    }
}

}  // namespace
