/*
 * Two helpers test how a form's chart opens, one on a live window and one by geometry alone. The
 * first walks the visible controls that take Tab focus, and from each opens the chart with F11,
 * checks it and closes it with Escape, so every pass must hand back the focus the next one starts
 * from. The second passes the form's control rectangles to PlaceChart on four simulated screen
 * areas. Both need a form whose window has controls, and fail at once when there are none.
 */
#include "testing/ChartOpening.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "chart/ChartPlacement.h"
#include "chart/ChartWindow.h"
#include "forms/Forms.h"
#include "forms/Look.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"

namespace {

// The window's chart while it shows, found as the user sees it: by its title.
QWidget* shownChart(const QString& title) {
    // Top-level widgets include hidden ones, so a chart that was closed but not yet destroyed is
    // passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

// A failed ASSERT returns from the whole function, leaving later controls untried; a failed EXPECT
// goes on to the next check.
void ExpectF11OpensTheChartBesideFromEveryControl(TForm* form) {
    QWidget* window = form->Window();
    const QString title = QStringLiteral("Gráfica - ") + window->windowTitle();
    // Gathered once as raw pointers, so the controls must outlive every opening and closing of the
    // chart. The Tab bit is also part of strong and wheel focus, while click-only widgets are left
    // out.
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            controls.push_back(widget);
    ASSERT_FALSE(controls.empty());
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Activation may come later from the window system, and the focus assertion below holds
        // only once the window is active.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusedWidget(), control);

        // Its context menu, where it has the window's, says which key opens the chart.
        if (QMenu* menu = OpenMenu(control, MenuWay::ShiftF10)) {
            const QList<QAction*> actions = menu->actions();
            const auto chartEntry = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
                return a->text() == QStringLiteral("Gráfica…");
            });
            EXPECT_NE(chartEntry, actions.end()) << "the menu has no \"Gráfica…\"";
            // EXPECT_NE does not stop the test, so the end iterator must be kept from being
            // dereferenced.
            if (chartEntry != actions.end()) {
                EXPECT_EQ((*chartEntry)->shortcut(), QKeySequence(Qt::Key_F11));
                EXPECT_TRUE((*chartEntry)->isShortcutVisibleInContextMenu());
            }
            // The menu took the keyboard, so window and control get it back before F11 is tried.
            CloseMenus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
            control->setFocus(Qt::TabFocusReason);
        }

        QTest::keyClick(control, Qt::Key_F11);
        // QPointer turns null when the chart is destroyed, so the checks after Escape never touch
        // a dead widget.
        QPointer<QWidget> chart = shownChart(title);
        ASSERT_NE(chart, nullptr) << "F11 opened no chart";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == chart; }))
            << "the chart does not have the keyboard";
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(chart);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->role(), QAccessible::Window);
        EXPECT_EQ(frame->text(QAccessible::Name), title);

        const QRect placed = chart->frameGeometry();
        const QRect beside = window->frameGeometry();
        const QRect available = window->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(placed)) << describe(placed) << " on " << describe(available)
                                                << " at scale " << chart->devicePixelRatioF();
        EXPECT_FALSE(placed.intersects(beside))
            << describe(placed) << " covers the window at " << describe(beside);
        // QRect's right() is left + width - 1: a window at x 100, 400 wide, has right() 499, and a
        // chart touching it starts at 500.
        EXPECT_TRUE(placed.left() == beside.right() + 1 || placed.right() + 1 == beside.left() ||
                    placed.top() == beside.bottom() + 1 || placed.bottom() + 1 == beside.top())
            << describe(placed) << " is not against a side of " << describe(beside);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !chart || !chart->isVisible(); })) << "Escape left it open";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }))
            << "the window did not get the keyboard back";
        EXPECT_EQ(FocusedWidget(), control) << "the focus is not back where it was";
        // A deleteLater takes effect only when its event is delivered; sending it now tells a
        // destroyed chart from one merely hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(chart.isNull()) << "closed, it is not gone";
    }
}

void ExpectTheChartLeavesEveryControlInSightOnEveryScreen(TForm* form, const QRect& designed) {
    const QWidget* window = form->Window();
    const std::vector<QRect> controls = OwnerControls(window);
    ASSERT_FALSE(controls.empty());
    const QSize border(2 * FrameBorder, CaptionBarHeight + 2 * FrameBorder);
    const QSize preferred = QSize(480, 360) + border, least = QSize(200, 150) + border;
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " at " +
                         std::to_string(scale));
            // Logical pixels: 1366x768 at scale 2 leaves 683x384, the tightest of the four cases.
            const QRect available(QPoint(0, 0), screen / scale);
            const QRect frame(PlaceOnScreen(designed, available), designed.size());
            const QRect inner(frame.topLeft() + QPoint(FrameBorder, CaptionBarHeight + FrameBorder),
                              frame.size() - border);
            const QRect chart =
                PlaceChart(frame, inner, controls, preferred, least, preferred.height(), available);
            EXPECT_TRUE(available.contains(chart)) << describe(chart);
            EXPECT_GE(chart.width(), least.width()) << describe(chart);
            EXPECT_GE(chart.height(), least.height()) << describe(chart);
            // The strip runs from the frame's top to the inner area, so it takes in the top border
            // too. Elsewhere the chart may overlap the window, as long as it misses the controls.
            EXPECT_FALSE(
                chart.intersects(QRect(frame.topLeft(), QSize(frame.width(), inner.top() - frame.top()))))
                << "over the caption bar: " << describe(chart);
            for (const QRect& control : controls)
                EXPECT_FALSE(chart.intersects(control.translated(inner.topLeft())))
                    << describe(chart) << " over the control at "
                    << describe(control.translated(inner.topLeft()));
        }
}
