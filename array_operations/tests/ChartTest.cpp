// The chart of the array window: one bar per element in use, in the list's
// order, after each fill, search, removal, change, insertion, ordering,
// clearing and error; and the list's context menu.

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "chart/ChartLayout.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

class ArregloChart : public FreshWindow {
protected:
    static std::vector<double> chartBars() {
        std::vector<double> heights;
        for (const ChartBar& bar : FindChart(Form1->Window())->model().bars) heights.push_back(bar.height);
        return heights;
    }
    static std::vector<double> listed() {
        std::vector<double> values;
        for (int i = 0; i < Form1->LstNum->Items()->Count(); ++i)
            values.push_back(static_cast<float>(StrToFloat(Form1->LstNum->Items()->Strings(i))));
        return values;
    }
};

TEST_F(ArregloChart, ShowsTheElementsInUseAfterEachOperation) {
    EXPECT_EQ(FindChart(Form1->Window()), nullptr);
    ChooseEntry(OpenMenu(Form1->LstNum->List()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    EXPECT_EQ(FindChart(Form1->Window())->windowTitle().toStdString(),
              "Gráfica - Operaciones Basicas en un Arreglo");
    EXPECT_TRUE(chartBars().empty());

    const auto clicking = [](TButton* TForm1::*button, std::vector<Reply> replies,
                             const char* count = nullptr) {
        return [=] {
            if (count) TypeInto(Form1->edN, count);
            return WithReplies(replies, [=] { Click(Form1->*button); });
        };
    };
    using R = Reply;
    const struct {
        const char* step;
        std::function<std::vector<ModalBox>()> act;
        std::vector<double> bars;
    } steps[] = {
        {"Ingresar",
         clicking(&TForm1::btnIngresar, {R::Type("5"), R::Type("-1"), R::Type("3")}, "3"),
         {5, -1, 3}},
        {"Buscar changes nothing", clicking(&TForm1::btnBuscar, {R::Type("3"), R::Ok()}), {5, -1, 3}},
        {"Ordenar", clicking(&TForm1::brnOrdenar, {}), {-1, 3, 5}},
        {"Insertar", clicking(&TForm1::Button3, {R::Type("2.5"), R::Type("1"), R::Ok()}), {-1, 2.5, 3, 5}},
        {"Eliminar", clicking(&TForm1::btnEliminar, {R::Type("3"), R::Ok()}), {-1, 2.5, 5}},
        {"Modificar", clicking(&TForm1::btnModificar, {R::Type("5"), R::Type("7"), R::Ok()}), {-1, 2.5, 7}},
        {"a search that is no number", clicking(&TForm1::btnBuscar, {R::Type("x"), R::Ok()}), {-1, 2.5, 7}},
        {"an insertion at no position",
         clicking(&TForm1::Button3, {R::Type("1"), R::Type("9"), R::Ok()}),
         {-1, 2.5, 7}},
        // The fill cut short by its second answer leaves the one element stored.
        {"Ingresar cut short",
         clicking(&TForm1::btnIngresar, {R::Type("8"), R::Type("x"), R::Ok()}, "4"),
         {8}},
        {"Limpiar", clicking(&TForm1::btnLimpiar, {}), {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(chartBars(), step.bars);
        EXPECT_EQ(chartBars(), listed());
        // With no element the chart says so, and draws no axis (nor an index -0.5).
        const ChartWindow* chart = FindChart(Form1->Window());
        const ChartLayout layout =
            LayOutChart(chart->model(), QRectF(chart->view()->rect()), chart->view()->font());
        EXPECT_EQ(layout.empty, step.bars.empty());
        if (step.bars.empty()) {
            EXPECT_EQ(chart->model().description, "Sin datos");
            EXPECT_TRUE(layout.xTicks.empty() && layout.yTicks.empty());
        }
    }
}

// The chart keeps step with the list: whenever a box opens (a confirmation, a
// message, each prompt of a fill) the open chart already shows what the list
// shows, not what it showed before the handler began.
TEST_F(ArregloChart, ShowsWhatTheListShowsWheneverABoxOpens) {
    ChooseEntry(OpenMenu(Form1->LstNum->List()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    using R = Reply;
    const struct {
        const char* step;
        TButton* TForm1::*button;
        const char* count;  // typed into edN first, for Ingresar
        std::vector<Reply> replies;
        std::vector<std::vector<double>> atEachBox;  // the chart as each box opens
    } steps[] = {
        {"Ingresar",
         &TForm1::btnIngresar,
         "3",
         {R::Type("5"), R::Type("-1"), R::Type("3")},
         {{}, {5}, {5, -1}}},
        {"Eliminar", &TForm1::btnEliminar, nullptr, {R::Type("-1"), R::Ok()}, {{5, -1, 3}, {5, 3}}},
        {"Insertar",
         &TForm1::Button3,
         nullptr,
         {R::Type("7"), R::Type("0"), R::Ok()},
         {{5, 3}, {5, 3}, {7, 5, 3}}},
        {"Modificar",
         &TForm1::btnModificar,
         nullptr,
         {R::Type("3"), R::Type("4"), R::Ok()},
         {{7, 5, 3}, {7, 5, 3}, {7, 5, 4}}},
        {"Eliminar what is not there",
         &TForm1::btnEliminar,
         nullptr,
         {R::Type("9"), R::Ok()},
         {{7, 5, 4}, {7, 5, 4}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (step.count) TypeInto(Form1->edN, step.count);
        std::vector<std::vector<double>> charted, listedThen;
        std::size_t next = 0;
        WithResponder(
            [&](const ModalBox&) {
                charted.push_back(chartBars());
                listedThen.push_back(listed());
                EXPECT_EQ(FindChart(Form1->Window())->view()->accessibleDescription(),
                          DescriptionWithKeys(FindChart(Form1->Window())->model()));
                return next < step.replies.size() ? step.replies[next++] : Reply::CloseBox();
            },
            [&] { Click(Form1->*step.button); });
        EXPECT_EQ(charted, step.atEachBox);
        EXPECT_EQ(charted, listedThen);
    }
}

TEST_F(ArregloChart, TheListsMenuCopiesTheSelectedLinesOrAllOfThem) {
    QListWidget* list = Form1->LstNum->List();
    QApplication::clipboard()->clear();  // nothing to paste yet
    ExpectMenuByEveryWay(list, {"[Copiar]", "[Copiar todo]", "[Pegar líneas]", "[Borrar]", "[Deshacer]",
                                "[Rehacer]", "Gráfica…"});
    TypeInto(Form1->edN, "3");
    WithReplies({Reply::Type("5"), Reply::Type("-1"), Reply::Type("0.5")}, [] { Click(Form1->btnIngresar); });
    for (MenuWay way : EveryMenuWay()) {
        SCOPED_TRACE(NameOf(way));
        list->setCurrentRow(1);
        EXPECT_EQ(CopyFromMenu(list, "Copiar", way), "-1");
        EXPECT_EQ(CopyFromMenu(list, "Copiar todo", way), "5\n-1\n0.5");
    }
    list->clearSelection();
    EXPECT_EQ(MenuEntries(OpenMenu(list, MenuWay::MenuKey)),
              (std::vector<std::string>{"[Copiar]", "Copiar todo", "Pegar líneas", "[Borrar]",
                                        "Deshacer: Ingresar", "[Rehacer]", "Gráfica…"}));
}

// Run on the screens the build gives it (a 1280x1024 screen at scale 1 and a
// 1920x1080 one at scale 2), which have room for the window and its chart.
TEST_F(ArregloChart, ChartOpensBesideTheWindowByF11FromEveryControl) {
    ExpectF11OpensTheChartBesideFromEveryControl(Form1);
}

// Where the screen has no room beside the window, the chart opens over what
// the window leaves empty, never over a control.
TEST_F(ArregloChart, TheChartLeavesEveryControlInSightOnEveryScreen) {
    const auto& b = TForm1::TFORM1.bounds;
    ExpectTheChartLeavesEveryControlInSightOnEveryScreen(Form1, QRect(b.left, b.top, b.width, b.height));
}

}  // namespace
