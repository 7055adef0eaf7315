// The chart of the complex window: the two numbers and the four results of
// the last Calcular, until Nuevo; and the context menu of the result edits.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <string>
#include <tuple>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"

namespace {

using Labelled = std::tuple<std::string, double, double>;

class ComplejosChart : public FreshWindow {
protected:
    static std::vector<Labelled> chartPoints() {
        std::vector<Labelled> points;
        for (const ChartPoint& p : FindChart(Form1->Window())->model().points)
            points.emplace_back(p.label.str(), p.x, p.y);
        return points;
    }
};

TEST_F(ComplejosChart, ShowsTheLastCalculationUntilNuevo) {
    EXPECT_EQ(FindChart(Form1->Window()), nullptr);
    ChooseEntry(OpenMenu(Form1->EdSuma->LineEdit()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    EXPECT_EQ(FindChart(Form1->Window())->windowTitle().toStdString(), "Gráfica - Numeros Complejos");
    EXPECT_TRUE(chartPoints().empty());

    ASSERT_TRUE(calculate({"1", "2", "3", "4"}).empty());
    const std::vector<Labelled> first = {{"Z1", 1, 2},
                                         {"Z2", 3, 4},
                                         {"Suma", 4, 6},
                                         {"Resta", -2, -2},
                                         {"Multiplicación", -5, 10},
                                         {"Division", 0.44f, 0.08f}};
    EXPECT_EQ(chartPoints(), first);
    // Each number and result with its arrow from 0.
    EXPECT_EQ(FindChart(Form1->Window())->model().segments.size(), 6u);

    // A division by zero leaves the results shown, and the chart with them;
    // so does a part that is no number.
    EXPECT_EQ(calculate({"1", "1", "0", "0"}).size(), 1u);
    EXPECT_EQ(chartPoints(), first);
    EXPECT_EQ(calculate({"1", "x", "3", "4"}).size(), 1u);
    EXPECT_EQ(chartPoints(), first);

    ASSERT_TRUE(calculate({"-1", "0", "0", "1"}).empty());
    EXPECT_EQ(chartPoints(), (std::vector<Labelled>{{"Z1", -1, 0},
                                                    {"Z2", 0, 1},
                                                    {"Suma", -1, 1},
                                                    {"Resta", -1, -1},
                                                    {"Multiplicación", 0, -1},
                                                    {"Division", 0, 1}}));

    ASSERT_TRUE(WithReplies({}, [] { Click(Form1->btnNuevo); }).empty());
    EXPECT_TRUE(chartPoints().empty());
    EXPECT_EQ(FindChart(Form1->Window())->model().description, "Sin datos");
}

// What a screen reader hears of the chart is each number as its edit shows it.
TEST_F(ComplejosChart, DescriptionSaysEachResultAsItsEditShowsIt) {
    ChooseEntry(OpenMenu(Form1->EdSuma->LineEdit()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    const char* operands[][4] = {{"3", "0", "1", "0"}, {"1", "2", "3", "4"}, {"0.1", "-0.2", "-3", "0"}};
    for (const auto& [a, b, c, d] : operands) {
        ASSERT_TRUE(calculate({a, b, c, d}).empty());
        const std::string description = FindChart(Form1->Window())->model().description.str();
        const std::pair<const char*, TEdit*> results[] = {{"Suma", Form1->EdSuma},
                                                          {"Resta", Form1->EdResta},
                                                          {"Multiplicación", Form1->EdMultiplicacion},
                                                          {"Division", Form1->EdDivision}};
        for (const auto& [name, edit] : results) {
            EXPECT_NE(description.find(std::string(name) + " = " + edit->Text().str()), std::string::npos)
                << description;
        }
        EXPECT_EQ(FindChart(Form1->Window())->view()->accessibleDescription().toStdString(),
                  description + ". " + ChartKeysText().toStdString());
    }
}

TEST_F(ComplejosChart, TheResultsMenuCopiesTheirSelectionOrWholeText) {
    const std::vector<TEdit*> results = {Form1->EdSuma, Form1->EdResta, Form1->EdMultiplicacion,
                                         Form1->EdDivision};
    for (TEdit* result : results)
        ExpectMenuByEveryWay(result->LineEdit(), {"[Copiar]", "[Copiar todo]", "Gráfica…"});
    ASSERT_TRUE(calculate({"1", "2", "3", "4"}).empty());
    for (MenuWay way : EveryMenuWay()) {
        SCOPED_TRACE(NameOf(way));
        for (TEdit* result : results) {
            result->LineEdit()->deselect();
            EXPECT_EQ(CopyFromMenu(result->LineEdit(), "Copiar todo", way), result->Text().str());
        }
        Form1->EdResta->LineEdit()->setSelection(0, 2);
        EXPECT_EQ(CopyFromMenu(Form1->EdResta->LineEdit(), "Copiar", way), "-2");
    }
    // The parts typed in keep the editor's own menu, in Qt's Spanish whatever
    // the locale, the chart added; by every way it opens.
    QApplication::clipboard()->clear();
    TypeInto(Form1->EdReal1, "3");
    Form1->EdReal1->LineEdit()->selectAll();
    ExpectMenuByEveryWay(
        Form1->EdReal1->LineEdit(),
        {"&Deshacer\tControl+Z", "[&Rehacer\tControl+Y]", "Cor&tar\tControl+X", "&Copiar\tControl+C",
         "[&Pegar\tControl+V]", "Borrar", "[Seleccionar todo\tControl+A]", "Gráfica…"});
}

// Run on the screens the build gives it (a 1280x1024 screen at scale 1 and a
// 1920x1080 one at scale 2), which have room for the window and its chart.
TEST_F(ComplejosChart, ChartOpensBesideTheWindowByF11FromEveryControl) {
    ExpectF11OpensTheChartBesideFromEveryControl(Form1);
}

// Where the screen has no room beside the window, the chart opens over what
// the window leaves empty, never over a control.
TEST_F(ComplejosChart, TheChartLeavesEveryControlInSightOnEveryScreen) {
    const auto& b = TForm1::TFORM1.bounds;
    ExpectTheChartLeavesEveryControlInSightOnEveryScreen(Form1, QRect(b.left, b.top, b.width, b.height));
}

}  // namespace
