// The chart of the regression window, opened from the context menus of its
// grid and its equation, and following each add, Calcular, Limpiar and error;
// and those menus by mouse and by keyboard.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "chart/ChartLayout.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "forms/access/Announcements.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using XY = std::pair<double, double>;

class RegresionChart : public FreshWindow {
protected:
    static std::vector<ModalBox> click(TButton* button) {
        return WithReplies({}, [button] { Click(button); });
    }
    static ChartWindow* chart() { return FindChart(Form1->Window()); }
    static void openChart(QWidget* from) {
        ChooseEntry(OpenMenu(from), "Gráfica…");
        ASSERT_NE(chart(), nullptr);
    }
    static std::vector<XY> chartPoints() {
        std::vector<XY> shown;
        for (const ChartPoint& p : chart()->model().points) shown.emplace_back(p.x, p.y);
        return shown;
    }
    static std::optional<XY> chartLine() {
        const auto& line = chart()->model().line;
        return line ? std::optional<XY>({line->m, line->b}) : std::nullopt;
    }
};

TEST_F(RegresionChart, NoMenuNorChartExistsBeforeTheUserAsksForThem) {
    ASSERT_TRUE(add("1", "3").empty());
    ASSERT_TRUE(add("2", "5").empty());
    ASSERT_TRUE(click(Form1->btnCalcular).empty());
    EXPECT_TRUE(Form1->Window()->findChildren<QMenu*>().isEmpty());
    EXPECT_EQ(chart(), nullptr);

    QMenu* menu = OpenMenu(Form1->GrdPuntos->Table());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(chart(), nullptr);  // the menu alone opens nothing
    ChooseEntry(menu, "Gráfica…");
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->windowTitle().toStdString(), "Gráfica - Regresion Lineal");
    EXPECT_FALSE(chart()->isModal());
    EXPECT_EQ(chartPoints(), (std::vector<XY>{{1, 3}, {2, 5}}));

    // The equation's menu raises the same window.
    ChartWindow* first = chart();
    openChart(Form1->EdEcuacion->LineEdit());
    EXPECT_EQ(chart(), first);
    // (The chart classes carry no meta-object, so findChildren would count any child.)
    const QObjectList children = Form1->Window()->children();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](QObject* child) { return dynamic_cast<ChartWindow*>(child) != nullptr; }),
              1);
}

// The line belongs to the points it was calculated from: an add after it, or
// Limpiar, takes it away until the next Calcular; an add that is refused
// leaves the points, and so the line.
TEST_F(RegresionChart, FollowsEachAddCalculationClearingAndError) {
    openChart(Form1->GrdPuntos->Table());
    EXPECT_TRUE(chartPoints().empty());
    EXPECT_EQ(chartLine(), std::nullopt);

    const auto adding = [](const char* x, const char* y) { return [=] { return add(x, y); }; };
    const auto clicking = [](TButton* TForm1::*button) { return [=] { return click(Form1->*button); }; };
    const struct {
        const char* step;
        std::function<std::vector<ModalBox>()> act;
        bool box;
        std::vector<XY> points;
        std::optional<XY> line;
        const char* r2 = "";
    } steps[] = {
        {"first add", adding("1", "3"), false, {{1, 3}}, std::nullopt},
        {"Calcular with one point fails", clicking(&TForm1::btnCalcular), true, {{1, 3}}, std::nullopt},
        {"second add", adding("2", "5"), false, {{1, 3}, {2, 5}}, std::nullopt},
        {"Calcular", clicking(&TForm1::btnCalcular), false, {{1, 3}, {2, 5}}, XY{2, 1}, "R² = 1"},
        {"an x that is no number", adding("x", "1"), true, {{1, 3}, {2, 5}}, XY{2, 1}, "R² = 1"},
        {"an empty y", adding("4", ""), true, {{1, 3}, {2, 5}}, XY{2, 1}, "R² = 1"},
        {"an add after Calcular", adding("3", "8"), false, {{1, 3}, {2, 5}, {3, 8}}, std::nullopt},
        {"Calcular again",
         clicking(&TForm1::btnCalcular),
         false,
         {{1, 3}, {2, 5}, {3, 8}},
         XY{2.5f, 1.0f / 3},
         "R² = 0.9868421"},
        {"Limpiar", clicking(&TForm1::btnLimpiar), false, {}, std::nullopt},
        {"Calcular with no point fails", clicking(&TForm1::btnCalcular), true, {}, std::nullopt},
        {"an add after Limpiar", adding("-1", "0.5"), false, {{-1, 0.5}}, std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        EXPECT_EQ(step.act().size(), step.box ? 1u : 0u);
        ASSERT_NE(chart(), nullptr);
        EXPECT_EQ(chartPoints(), step.points);
        EXPECT_EQ(chartLine(), step.line);
        // What the chart says in words follows too.
        EXPECT_EQ(chart()->view()->accessibleDescription(), DescriptionWithKeys(chart()->model()));
        // Its legend is the equation the window shows, then the R² of the
        // points on the chart.
        if (step.line) {
            EXPECT_EQ(chart()->model().line->label, Form1->EdEcuacion->Text() + "; " + step.r2);
        }
    }
}

// The axes fit the points: the years 2015 to 2024 against thousands fill the
// plot, with no 0 and no year beyond 2014 or 2025 in view.
TEST_F(RegresionChart, TheAxesFitTheYears) {
    openChart(Form1->GrdPuntos->Table());
    for (int year = 2015; year <= 2024; ++year)
        ASSERT_TRUE(add(std::to_string(year), std::to_string(1550 + 1200 * (year - 2015))).empty());
    ASSERT_TRUE(click(Form1->btnCalcular).empty());
    const auto xView = [] {
        const ChartView* view = chart()->view();
        const ChartLayout layout = LayOutChart(chart()->model(), QRectF(view->rect()), view->font());
        return std::pair<double, double>(layout.x.lo, layout.x.hi);
    };
    EXPECT_GE(xView().first, 2014);
    EXPECT_LE(xView().second, 2025);
    ASSERT_TRUE(add("2025", "13000").empty());
    EXPECT_GE(xView().first, 2014);
    EXPECT_LE(xView().second, 2026);
    // Hovering a point names it by its row in the grid.
    const ChartView* view = chart()->view();
    const ChartLayout layout = LayOutChart(chart()->model(), QRectF(view->rect()), view->font());
    EXPECT_EQ(ToolTipAt(chart()->view(), layout.map(2017, 3950).toPoint()), "Punto 3: (2017; 3950)");
}

TEST_F(RegresionChart, TheGridsMenuCopiesTheSelectedRowsOrAllOfThem) {
    QTableWidget* table = Form1->GrdPuntos->Table();
    QApplication::clipboard()->clear();  // nothing to paste yet
    ExpectMenuByEveryWay(table, {"[Copiar]", "[Copiar todo]", "[Pegar filas]", "[Borrar filas]", "[Deshacer]",
                                 "[Rehacer]", "Gráfica…"});
    ASSERT_TRUE(add("1", "3").empty());
    ASSERT_TRUE(add("2", "5").empty());
    // With no row chosen and the keyboard on the empty row, nothing to copy
    // but all; nor to paste.
    for (MenuWay way : {MenuWay::MenuKey, MenuWay::ShiftF10}) {
        table->setCurrentCell(2, 0, QItemSelectionModel::NoUpdate);
        table->clearSelection();
        EXPECT_EQ(MenuEntries(OpenMenu(table, way)),
                  (std::vector<std::string>{"[Copiar]", "Copiar todo", "[Pegar filas]", "[Borrar filas]",
                                            "Deshacer: Agregar", "[Rehacer]", "Gráfica…"}))
            << NameOf(way);
    }
    // A right-click on a row not selected selects it, as the row to copy.
    table->clearSelection();
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(CopyFromMenu(table, "Copiar"), "1\t1\t3");
    for (MenuWay way : EveryMenuWay()) {
        SCOPED_TRACE(NameOf(way));
        table->setCurrentCell(1, 0);  // the second point, selected
        EXPECT_EQ(CopyFromMenu(table, "Copiar", way), "2\t2\t5");
        EXPECT_EQ(CopyFromMenu(table, "Copiar todo", way), "\t X  \t Y  \n1\t1\t3\n2\t2\t5");
        // Copiar copies what Ctrl+C does: every data row selected takes the header.
        table->selectAll();
        EXPECT_EQ(CopyFromMenu(table, "Copiar", way), "\t X  \t Y  \n1\t1\t3\n2\t2\t5");
    }
}

TEST_F(RegresionChart, TheEquationsMenuReplacesTheEditorsAndCopiesItsSelectionOrAllOfIt) {
    QLineEdit* ecuacion = Form1->EdEcuacion->LineEdit();
    ExpectMenuByEveryWay(ecuacion, {"[Copiar]", "[Copiar todo]", "Gráfica…"});
    ASSERT_TRUE(add("1", "3").empty());
    ASSERT_TRUE(add("2", "5").empty());
    ASSERT_TRUE(click(Form1->btnCalcular).empty());
    for (MenuWay way : EveryMenuWay()) {
        SCOPED_TRACE(NameOf(way));
        ecuacion->deselect();
        EXPECT_EQ(MenuEntries(OpenMenu(ecuacion, way)),
                  (std::vector<std::string>{"[Copiar]", "Copiar todo", "Gráfica…"}));
        EXPECT_EQ(CopyFromMenu(ecuacion, "Copiar todo", way), "Y = 2 X + 1");
        ecuacion->setSelection(4, 3);
        EXPECT_EQ(CopyFromMenu(ecuacion, "Copiar", way), "2 X");
    }
}

TEST_F(RegresionChart, TheFieldsTypedIntoKeepTheEditorsOwnMenuWithTheChartAdded) {
    for (QLineEdit* field : {Form1->Edx->LineEdit(), Form1->Edy->LineEdit()}) {
        for (MenuWay way : EveryMenuWay()) {
            const std::vector<std::string> entries = MenuEntries(OpenMenu(field, way));
            EXPECT_GT(entries.size(), 3u) << field->objectName().toStdString();  // undo, cut, paste, ...
            EXPECT_EQ(std::count(entries.begin(), entries.end(), "Copiar todo"), 0);
            ASSERT_FALSE(entries.empty()) << NameOf(way);
            EXPECT_EQ(entries.back(), "Gráfica…") << NameOf(way);
            CloseMenus();
        }
    }
    // Its entries act on the edit still.
    QLineEdit* x = Form1->Edx->LineEdit();
    TypeInto(Form1->Edx, "12");
    x->selectAll();
    QApplication::clipboard()->clear();
    QMenu* menu = OpenMenu(x, MenuWay::ShiftF10);
    ASSERT_NE(menu, nullptr);
    // Qt's own Copy entry, known by its key whatever its language.
    const QString copyKey = "\t" + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    const auto copy = std::find_if(actions.begin(), actions.end(),
                                   [&](const QAction* action) { return action->text().endsWith(copyKey); });
    ASSERT_NE(copy, actions.end());
    ChooseEntry(menu, (*copy)->text().toStdString());
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
}

TEST_F(RegresionChart, EveryControlsMenuOffersTheChartAndTheKeysOpenItOnButtonsToo) {
    for (TButton* button : {Form1->btnAgregar, Form1->btnCalcular, Form1->btnLimpiar, Form1->btnSalir}) {
        SCOPED_TRACE(button->Caption().str());
        ExpectMenuByEveryWay(button->Widget(), {"Gráfica…"});
        QMenu* menu = OpenMenu(button->Widget(), MenuWay::ShiftF10);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text(), "Gráfica…");
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_NE(chart(), nullptr) << "Enter chooses it";
        chart()->close();
    }
    for (QWidget* caption : {Form1->Label1->Widget(), Form1->Label3->Widget(), Form1->GroupBox1->Widget()}) {
        EXPECT_EQ(MenuEntries(OpenMenu(caption)), std::vector<std::string>{"Gráfica…"});
        CloseMenus();
    }
}

TEST_F(RegresionChart, CopiarCopiesTheRowTheKeyboardMovedToUnlessRowsWereChosenAfter) {
    QTableWidget* table = Form1->GrdPuntos->Table();
    ASSERT_TRUE(add("1", "3").empty());
    ASSERT_TRUE(add("2", "5").empty());
    ASSERT_TRUE(add("3", "7").empty());
    table->setFocus();
    table->setCurrentCell(1, 0);                                // the second point, selected
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);  // moves the keyboard, selects nothing
    ASSERT_EQ(table->currentRow(), 0);
    ASSERT_TRUE(table->item(1, 0)->isSelected());
    EXPECT_EQ(CopyFromMenu(table, "Copiar", MenuWay::ShiftF10), "1\t1\t3");
    EXPECT_EQ(LastAnnouncement(Form1->Window()), "Copiado: fila 1");
    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t1\t3") << "Ctrl+C copies what Copiar does";
    // Rows chosen after the move are copied, the keyboard's row among them or not.
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t1\t3\n2\t2\t5");
    EXPECT_EQ(LastAnnouncement(Form1->Window()), "Copiado: fila 1")
        << "Ctrl+C is told by the screen reader itself, once";
    EXPECT_EQ(CopyFromMenu(table, "Copiar", MenuWay::MenuKey), "1\t1\t3\n2\t2\t5");
    EXPECT_EQ(LastAnnouncement(Form1->Window()), "Copiado: 2 filas");
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Space, Qt::ControlModifier);  // the third chosen too
    EXPECT_EQ(CopyFromMenu(table, "Copiar", MenuWay::MenuKey), "\t X  \t Y  \n1\t1\t3\n2\t2\t5\n3\t3\t7");
    QTest::keyClick(table, Qt::Key_Space, Qt::ControlModifier);  // and let go
    EXPECT_EQ(CopyFromMenu(table, "Copiar", MenuWay::MenuKey), "1\t1\t3\n2\t2\t5");
}

// Run on the screens the build gives it (a 1280x1024 screen at scale 1 and a
// 1920x1080 one at scale 2), which have room for the window and its chart.
TEST_F(RegresionChart, ChartOpensBesideTheWindowByF11FromEveryControl) {
    ExpectF11OpensTheChartBesideFromEveryControl(Form1);
}

// Where the screen has no room beside the window, the chart opens over what
// the window leaves empty, never over a control.
TEST_F(RegresionChart, TheChartLeavesEveryControlInSightOnEveryScreen) {
    const auto& b = TForm1::TFORM1.bounds;
    ExpectTheChartLeavesEveryControlInSightOnEveryScreen(Form1, QRect(b.left, b.top, b.width, b.height));
}

}  // namespace

namespace {

// The chart window's field "x:", reached by Tab from the chart, answers with
// the line's y for the x typed, converted as Agregar converts it, follows the
// data, and tells a screen reader its answer once the typing pauses.
TEST_F(RegresionChart, TheFieldXGivesTheLinesYForAnyXTyped) {
    DecimalSeparatorScope point(".");
    for (const auto& [x, y] : {std::pair{"1", "1"}, {"2", "3"}, {"3", "2"}}) ASSERT_TRUE(add(x, y).empty());
    openChart(Form1->GrdPuntos->Table());
    QLineEdit* field = chart()->questionField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->accessibleName(), "x");
    ASSERT_TRUE(ExpectSoon([] { return chart()->view()->hasFocus(); }, "the chart to have the keyboard"));
    QTest::keyClick(chart()->view(), Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus()) << "Tab from the chart goes to the field";

    QTest::keyClicks(field, "7");
    EXPECT_EQ(chart()->answerLabel()->text(), "Sin recta: pulse Calcular");
    ASSERT_TRUE(click(Form1->btnCalcular).empty());
    EXPECT_EQ(chart()->answerLabel()->text(), "y = 4.5") << "the answer follows Calcular";
    EXPECT_EQ(field->accessibleDescription(), "y = 4.5");
    EXPECT_TRUE(ExpectSoon([] { return LastAnnouncement(chart()) == "y = 4.5"; }, "the answer told"));

    field->clear();
    QTest::keyClicks(field, "8,5");
    EXPECT_EQ(chart()->answerLabel()->text(),
              "'8,5' no es un valor de punto flotante válido; se espera el punto decimal: 8.5");
    EXPECT_EQ(field->text(), "8,5") << "nothing typed is lost";
    field->clear();
    QTest::keyClicks(field, "0.1");
    // 0.5·x + 1 at the float nearest 0.1, rounded once.
    EXPECT_EQ(chart()->answerLabel()->text(), "y = 1.04999995231628");

    // Points with every x equal have no line, and the field says why.
    Click(Form1->btnLimpiar);
    ASSERT_TRUE(add("2", "1").empty());
    ASSERT_TRUE(add("2", "5").empty());
    EXPECT_EQ(chart()->answerLabel()->text(), "Sin recta: Todas las x son iguales: la recta sería vertical");
    EXPECT_EQ(m, 0.5f) << "m and b stay as they were";
}

}  // namespace
