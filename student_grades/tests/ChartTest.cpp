// The chart of the students window: one bar per student in the grid's order,
// following each add, ordering and error; and the grid's context menu.

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "chart/ChartLayout.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

using Bar = std::pair<std::string, double>;

class AlumnosChart : public FreshWindow {
protected:
    static std::vector<Bar> chartBars() {
        std::vector<Bar> bars;
        for (const ChartBar& bar : FindChart(Form1->Window())->model().bars)
            bars.emplace_back(bar.label.str(), bar.height);
        return bars;
    }
    // The students as the grid lists them, each grade read back as the number it shows.
    static std::vector<Bar> gridBars() {
        std::vector<Bar> bars;
        for (const auto& row : GridRows(Form1->GrdAlumnos))
            if (!row[1].empty() || !row[2].empty())
                bars.emplace_back(row[1], static_cast<float>(StrToFloat(row[2])));
        return bars;
    }
};

TEST_F(AlumnosChart, ShowsABarPerStudentInTheGridsOrderAfterEachChange) {
    EXPECT_EQ(FindChart(Form1->Window()), nullptr);
    ChooseEntry(OpenMenu(Form1->GrdAlumnos->Table()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    EXPECT_EQ(FindChart(Form1->Window())->windowTitle().toStdString(), "Gráfica - Alumnos");
    EXPECT_TRUE(chartBars().empty());

    const auto adding = [](const char* nombre, const char* nota) {
        return [=] { return add(nombre, nota); };
    };
    const auto clicking = [](TButton* TForm1::*button) {
        return [=] { return WithReplies({}, [=] { Click(Form1->*button); }); };
    };
    // Keys on the grid's cell (row and column from 1), its window active again.
    const auto onGrid = [](int row, int col, const char* keys) {
        return [=] {
            Form1->Window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
            KeyboardOnCell(Form1->GrdAlumnos, row, col);
            return WithReplies({}, [=] { Keys(keys); });
        };
    };
    const struct {
        const char* step;
        std::function<std::vector<ModalBox>()> act;
        bool box;
        std::vector<Bar> bars;
    } steps[] = {
        {"an add", adding("Carla", "7"), false, {{"Carla", 7}}},
        {"another", adding("Ana", "9.5"), false, {{"Carla", 7}, {"Ana", 9.5}}},
        {"a grade that is no number", adding("Luis", "x"), true, {{"Carla", 7}, {"Ana", 9.5}}},
        {"a missing name", adding("", "4"), true, {{"Carla", 7}, {"Ana", 9.5}}},
        {"a third", adding("Bruno", "4"), false, {{"Carla", 7}, {"Ana", 9.5}, {"Bruno", 4}}},
        {"alphabetical order",
         clicking(&TForm1::btnOrdenAlfabetico),
         false,
         {{"Ana", 9.5}, {"Bruno", 4}, {"Carla", 7}}},
        {"order of merit",
         clicking(&TForm1::btnOrdenDeMerito),
         false,
         {{"Ana", 9.5}, {"Carla", 7}, {"Bruno", 4}}},
        {"an add after ordering",
         adding("Dora", "8"),
         false,
         {{"Ana", 9.5}, {"Carla", 7}, {"Bruno", 4}, {"Dora", 8}}},
        {"a grade changed in place",
         onGrid(2, 2, "{F2}5{Return}"),
         false,
         {{"Ana", 9.5}, {"Carla", 5}, {"Bruno", 4}, {"Dora", 8}}},
        {"a grade refused in place",
         onGrid(2, 2, "{F2}x{Return}"),
         true,
         {{"Ana", 9.5}, {"Carla", 5}, {"Bruno", 4}, {"Dora", 8}}},
        {"a row removed", onGrid(1, 1, "{Delete}"), false, {{"Carla", 5}, {"Bruno", 4}, {"Dora", 8}}},
        {"an undo", onGrid(1, 1, "{Ctrl+Z}"), false, {{"Ana", 9.5}, {"Carla", 5}, {"Bruno", 4}, {"Dora", 8}}},
        {"a redo", onGrid(1, 1, "{Ctrl+Y}"), false, {{"Carla", 5}, {"Bruno", 4}, {"Dora", 8}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        EXPECT_EQ(step.act().size(), step.box ? 1u : 0u);
        EXPECT_EQ(chartBars(), step.bars);
        EXPECT_EQ(chartBars(), gridBars());
    }
}

// Bars from 0, each value in its shortest text, each name whole; the words a
// screen reader hears and the tooltip keep the grid's own texts.
TEST_F(AlumnosChart, ReadsAtAGlance) {
    const std::pair<const char*, const char*> students[] = {{"María Fernández", "4.3"},
                                                            {"María Fernanda", "9.9"},
                                                            {"Bea", "8.3"},
                                                            {"Mar", "6.8"},
                                                            {"Luz", "0.001"}};
    for (const auto& [nombre, nota] : students) ASSERT_TRUE(add(nombre, nota).empty());
    ChooseEntry(OpenMenu(Form1->GrdAlumnos->Table()), "Gráfica…");
    ChartWindow* chart = FindChart(Form1->Window());
    ASSERT_NE(chart, nullptr);
    const ChartView* view = chart->view();
    const ChartLayout layout = LayOutChart(chart->model(), QRectF(view->rect()), view->font());
    const ChartAxis& grades = layout.valueAxis();
    EXPECT_EQ(grades.lo, 0);
    std::vector<std::string> values, names;
    for (const ChartLabel& label : layout.labels)
        (label.kind == ChartLabel::Kind::Value ? values : names).push_back(label.text.toStdString());
    EXPECT_EQ(values, (std::vector<std::string>{"4.3", "9.9", "8.3", "6.8", "0.001"}));
    EXPECT_EQ(names, (std::vector<std::string>{"María Fernández", "María Fernanda", "Bea", "Mar", "Luz"}));
    EXPECT_NE(chart->model().description.str().find("Bea 8.30000019073486"), std::string::npos);
    const QPoint bar = layout.barRect(2, chart->model().bars[2].height).center().toPoint();
    EXPECT_EQ(ToolTipAt(chart->view(), bar), "Bea: 8.30000019073486");
}

TEST_F(AlumnosChart, TheGridsMenuCopiesTheSelectedStudentsOrAllOfThem) {
    QTableWidget* table = Form1->GrdAlumnos->Table();
    QApplication::clipboard()->clear();  // nothing to paste yet
    ExpectMenuByEveryWay(table, {"[Copiar]", "[Copiar todo]", "[Pegar filas]", "[Borrar filas]", "[Deshacer]",
                                 "[Rehacer]", "Gráfica…"});
    ASSERT_TRUE(add("Carla", "7").empty());
    ASSERT_TRUE(add("Ana", "9.5").empty());
    for (MenuWay way : EveryMenuWay()) {
        SCOPED_TRACE(NameOf(way));
        table->setCurrentCell(0, 0);
        EXPECT_EQ(CopyFromMenu(table, "Copiar", way), "1\tCarla\t7");
        EXPECT_EQ(CopyFromMenu(table, "Copiar todo", way), "\tNombre\tNota\n1\tCarla\t7\n2\tAna\t9.5");
    }
    // The empty row the grid keeps below the students is never copied.
    table->setCurrentCell(2, 0);
    EXPECT_EQ(MenuEntries(OpenMenu(table, MenuWay::ShiftF10)),
              (std::vector<std::string>{"[Copiar]", "Copiar todo", "Pegar filas", "[Borrar filas]",
                                        "Deshacer: Agregar", "[Rehacer]", "Gráfica…"}));
}

// Run on the screens the build gives it (a 1280x1024 screen at scale 1 and a
// 1920x1080 one at scale 2), which have room for the window and its chart.
TEST_F(AlumnosChart, ChartOpensBesideTheWindowByF11FromEveryControl) {
    ExpectF11OpensTheChartBesideFromEveryControl(Form1);
}

// Where the screen has no room beside the window, the chart opens over what
// the window leaves empty, never over a control.
TEST_F(AlumnosChart, TheChartLeavesEveryControlInSightOnEveryScreen) {
    const auto& b = TForm1::TFORM1.bounds;
    ExpectTheChartLeavesEveryControlInSightOnEveryScreen(Form1, QRect(b.left, b.top, b.width, b.height));
}

// A chart closed is gone: the window's handlers build nothing for it, and
// the next opening is a new window that shows the table as it stands then.
TEST_F(AlumnosChart, AReopenedChartIsANewWindowShowingTheCurrentTable) {
    ASSERT_TRUE(add("Carla", "7").empty());
    ChooseEntry(OpenMenu(Form1->GrdAlumnos->Table()), "Gráfica…");
    QPointer<ChartWindow> first = FindChart(Form1->Window());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(chartBars(), (std::vector<Bar>{{"Carla", 7}}));

    QTest::keyClick(first->view(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());
    ASSERT_TRUE(add("Ana", "9.5").empty());
    EXPECT_EQ(FindChart(Form1->Window()), nullptr) << "a handler opened no chart";

    ChooseEntry(OpenMenu(Form1->GrdAlumnos->Table()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    EXPECT_TRUE(FindChart(Form1->Window())->isVisible());
    EXPECT_EQ(chartBars(), (std::vector<Bar>{{"Carla", 7}, {"Ana", 9.5}}));
}

}  // namespace
