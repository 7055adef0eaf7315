// The chart of the plane window: the two points of the last calculation, their
// segment and their line, until Limpiar; and the context menu of the results.

#include <QLabel>
#include <cfloat>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "chart/ChartWindow.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"

namespace {

using XY = std::pair<double, double>;

class PuntosChart : public FreshWindow {
protected:
    static const ChartModel& model() { return FindChart(Form1->Window())->model(); }
    static std::vector<XY> chartPoints() {
        std::vector<XY> points;
        for (const ChartPoint& p : model().points) points.emplace_back(p.x, p.y);
        return points;
    }
    static std::optional<XY> chartLine() {
        return model().line ? std::optional<XY>({model().line->m, model().line->b}) : std::nullopt;
    }
};

TEST_F(PuntosChart, ShowsTheLastCalculationItsSegmentAndItsLineUntilLimpiar) {
    EXPECT_EQ(FindChart(Form1->Window()), nullptr);
    ChooseEntry(OpenMenu(Form1->lblDistancia->Label()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    EXPECT_EQ(FindChart(Form1->Window())->windowTitle().toStdString(),
              "Gráfica - Puntos del Plano Cartesiano");
    EXPECT_TRUE(chartPoints().empty());

    // The intercept is taken through P1 from the slope as stored.
    const XY recta{4.0f / 3, static_cast<float>(2 - static_cast<double>(4.0f / 3))};
    const struct {
        const char* step;
        std::vector<const char*> typed;  // empty: Limpiar
        bool box;
        std::vector<XY> points;
        std::optional<XY> line;
        const char* descriptionEnd;
    } steps[] = {
        {"a calculation", {"1", "2", "4", "6"}, false, {{1, 2}, {4, 6}}, recta, ""},
        {"a coordinate that is no number", {"1", "x", "4", "6"}, true, {{1, 2}, {4, 6}}, recta, ""},
        // The distance is shown, the line fails: the points and segment stay.
        {"the same x", {"1", "2", "1", "6"}, true, {{1, 2}, {1, 6}}, std::nullopt, "; sin recta (misma x)"},
        {"a slope beyond the float range",
         {"0", "0", "1E-38", "3E38"},
         true,
         {{0, 0}, {1e-38f, 3e38f}},
         std::nullopt,
         "; sin recta"},
        {"Limpiar", {}, false, {}, std::nullopt, "Sin datos"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        const std::vector<ModalBox> boxes =
            step.typed.empty() ? WithReplies({}, [] { Click(Form1->btnLimpiar); })
                               : calculate({step.typed[0], step.typed[1], step.typed[2], step.typed[3]});
        EXPECT_EQ(boxes.size(), step.box ? 1u : 0u);
        EXPECT_EQ(chartPoints(), step.points);
        EXPECT_EQ(chartLine(), step.line);
        EXPECT_EQ(model().segments.size(), step.points.empty() ? 0u : 1u);
        EXPECT_TRUE(model().description.str().ends_with(step.descriptionEnd)) << model().description.str();
        // The segment is labelled with the distance the window shows.
        if (!step.points.empty()) {
            EXPECT_EQ(model().segments[0].label, "d = " + Form1->lblDistancia->Caption());
        }
        // The line's legend is the equation the window shows.
        if (step.line) {
            EXPECT_EQ(model().line->label, Form1->lblEcuacion->Caption());
        }
    }
}

// A calculation whose line fails has shown its distance: when the error box
// opens, the chart already shows the new points with it.
TEST_F(PuntosChart, ShowsWhatTheWindowShowsWhenTheErrorBoxOpens) {
    ChooseEntry(OpenMenu(Form1->lblDistancia->Label()), "Gráfica…");
    ASSERT_NE(FindChart(Form1->Window()), nullptr);
    ASSERT_TRUE(calculate({"0", "0", "3", "4"}).empty());
    TypeInto(Form1->Edx1, "1");
    TypeInto(Form1->Edy1, "2");
    TypeInto(Form1->Edx2, "1");
    TypeInto(Form1->Edy2, "6");
    std::vector<XY> atTheBox;
    std::string distanceThen;
    const std::vector<ModalBox> boxes = WithResponder(
        [&](const ModalBox&) {
            atTheBox = chartPoints();
            distanceThen = Form1->lblDistancia->Caption().str();
            return Reply::Ok();
        },
        [] { Click(Form1->btnCalcular); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(distanceThen, "4");
    EXPECT_EQ(atTheBox, (std::vector<XY>{{1, 2}, {1, 6}}));
}

TEST_F(PuntosChart, TheResultsMenuCopiesTheirSelectionOrWholeText) {
    for (TLabel* result : {Form1->lblDistancia, Form1->lblEcuacion})
        ExpectMenuByEveryWay(result->Label(), {"[Copiar]", "[Copiar todo]", "Gráfica…"});
    ASSERT_TRUE(calculate({"0", "0", "2", "1"}).empty());
    for (MenuWay way : EveryMenuWay()) {
        SCOPED_TRACE(NameOf(way));
        // Whole even where the label cuts it with an ellipsis.
        EXPECT_EQ(CopyFromMenu(Form1->lblDistancia->Label(), "Copiar todo", way), "2.23606797749979");
        EXPECT_EQ(CopyFromMenu(Form1->lblEcuacion->Label(), "Copiar todo", way), "Y = 0.5x +0");
        Form1->lblEcuacion->Label()->setSelection(4, 3);
        EXPECT_EQ(CopyFromMenu(Form1->lblEcuacion->Label(), "Copiar", way), "0.5");
    }
}

// Run on the screens the build gives it (a 1280x1024 screen at scale 1 and a
// 1920x1080 one at scale 2), which have room for the window and its chart.
TEST_F(PuntosChart, ChartOpensBesideTheWindowByF11FromEveryControl) {
    ExpectF11OpensTheChartBesideFromEveryControl(Form1);
}

// Where the screen has no room beside the window, the chart opens over what
// the window leaves empty, never over a control.
TEST_F(PuntosChart, TheChartLeavesEveryControlInSightOnEveryScreen) {
    const auto& b = TForm1::TFORM1.bounds;
    ExpectTheChartLeavesEveryControlInSightOnEveryScreen(Form1, QRect(b.left, b.top, b.width, b.height));
}

}  // namespace
