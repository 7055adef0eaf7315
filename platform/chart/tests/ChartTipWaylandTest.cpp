// Under Weston (displays.py weston), the walk's tooltip moves with the walk:
// a Wayland compositor places a popup only as it is shown, so what the
// compositor is told (the client's side of the protocol, WAYLAND_DEBUG=client,
// read back from this process's own error stream) must name each new place.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "chart/ChartTipWindow.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "forms/Unmapping.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

// What this process writes to its error stream while it lives: the protocol's log.
class ErrorStream {
public:
    ErrorStream() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~ErrorStream() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::fclose(file_);
    }
    QString text() const {
        std::fflush(stderr);
        QFile read;
        if (!read.open(fileno(file_), QIODevice::ReadOnly)) return {};
        read.seek(0);
        return QString::fromUtf8(read.readAll());
    }

private:
    std::FILE* file_;
    int saved_;
};

// Where the compositor was last told to put a popup: the anchor of the
// positioner it was made with, in its parent surface's pixels.
std::optional<QPoint> lastPopupPlace(const QString& log) {
    static const QRegularExpression anchor(R"(xdg_positioner@(\d+)\.set_anchor_rect\((-?\d+), (-?\d+), )");
    static const QRegularExpression popup(
        R"(get_popup\(new id xdg_popup@\d+, xdg_surface@\d+, xdg_positioner@(\d+)\))");
    std::map<QString, QPoint> anchors;
    std::optional<QPoint> last;
    for (const QString& line : log.split('\n')) {
        if (const auto m = anchor.match(line); m.hasMatch())
            anchors[m.captured(1)] = QPoint(m.captured(2).toInt(), m.captured(3).toInt());
        else if (const auto p = popup.match(line); p.hasMatch() && anchors.count(p.captured(1)))
            last = anchors[p.captured(1)];
    }
    return last;
}

struct Walk {
    const char* chart;
    ChartModel model;
    std::vector<std::pair<Qt::Key, std::string>> steps;
};

TEST(ChartTipOnWayland, TheWalksTooltipIsShownAgainWhereverItMoves) {
    ASSERT_TRUE(OnWayland()) << "run under Weston: displays.py weston";
    ASSERT_FALSE(qgetenv("WAYLAND_DEBUG").isEmpty()) << "the protocol's log is read back";
    const DecimalSeparatorScope comma(",");
    ChartModel plane = TwoPoints({0, 0}, {3, 4}, {4.0f / 3, 0});
    plane.segments[0].label = "d = 5";
    plane.line->label = "Y = 1,33333337306976x +0";
    const Walk walks[] = {
        {"complex numbers",
         ArrowsFromZero({{"Z1", {3, 4}}, {"Z2", {1, -2}}, {"Suma", {4, 2}}, {"Division", {-1, 2}}}),
         {{Qt::Key_Right, "Z1 (3; 4)"},
          {Qt::Key_Right, "Z2 (1; -2)"},
          {Qt::Key_Right, "Suma (4; 2)"},
          {Qt::Key_End, "Division (-1; 2)"}}},
        {"plane points",
         plane,
         {{Qt::Key_Right, "P1 (0; 0)"}, {Qt::Key_End, "Y = 1,33333337306976x +0"}, {Qt::Key_Left, "d = 5"}}},
    };
    QWidget owner;
    owner.setWindowTitle("Dueño");
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.chart);
        QPointer<ChartWindow> chart = OpenChart(&owner, "Plano", walk.model);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
        ASSERT_TRUE(ExpectSoon([&] { return chart->view()->hasFocus(); }, "the chart to have the keyboard"));
        const ChartTipWindow* tip = chart->view()->tipWindow();
        std::vector<QPoint> places;
        const ErrorStream log;
        for (const auto& [key, text] : walk.steps) {
            QTest::keyClick(chart->view(), key);
            ASSERT_TRUE(ExpectSoon([&] { return ShownToolTip() == text; }, text));
            // In the chart's surface: the tooltip's place less the chart's frame's.
            const QPoint expected = tip->pos() - chart->frameGeometry().topLeft();
            ExpectSoon([&] { return lastPopupPlace(log.text()) == expected; },
                       "the compositor told of the new place of " + text);
            const std::optional<QPoint> told = lastPopupPlace(log.text());
            ASSERT_TRUE(told) << text << ": no popup shown for it";
            EXPECT_EQ(*told, expected) << text;
            places.push_back(expected);
        }
        // Where two elements share a place (a segment along the line) the tip stays.
        std::sort(places.begin(), places.end(),
                  [](QPoint a, QPoint b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
        EXPECT_GE(std::unique(places.begin(), places.end()) - places.begin(),
                  static_cast<std::ptrdiff_t>(walk.steps.size()) - 1)
            << "the walk moves its tooltip";
        chart->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
