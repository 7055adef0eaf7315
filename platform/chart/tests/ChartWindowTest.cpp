// The chart window as a user meets it: opened beside its owner, following the
// data, closed by Escape or with its owner, copying its picture.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "ChartSamples.h"
#include "chart/ChartPainter.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "forms/Look.h"
#include "testing/FormTesting.h"

namespace {

class ChartWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.setWindowTitle("Regresion Lineal");
        owner.resize(340, 450);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        if (ChartWindow* chart = FindChart(&owner)) chart->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A regression's chart, as its window builds it.
    static ChartModel regression() {
        ChartModel model = Scatter({{1, 3}, {2, 5}, {3, 7}}, XY{2, 1});
        model.title = "Puntos y recta de regresión";
        model.description = "3 puntos; recta Y = 2 X + 1";
        model.line->label = "Y = 2 X + 1";
        return model;
    }

    ChartWindow* open(ChartModel model = regression()) {
        ChartWindow* chart = OpenChart(&owner, "Regresion Lineal", std::move(model));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
        return chart;
    }

    // The open context menu's "Copiar imagen", or nullptr.
    static QAction* copyAction() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "Copiar imagen") return action;
        return nullptr;
    }

    QWidget owner;
};

TEST_F(ChartWindowTest, NothingExistsBeforeTheFirstOpening) {
    EXPECT_EQ(FindChart(&owner), nullptr);
    EXPECT_TRUE(owner.children().isEmpty());
    ChartWindow* chart = open();
    EXPECT_EQ(FindChart(&owner), chart);
    // Opening again raises the same window.
    EXPECT_EQ(open(), chart);
    EXPECT_EQ(owner.children().size(), 1);
}

// A platform theme may give the application a larger font after start; the
// chart keeps the program's, as its owner does.
TEST_F(ChartWindowTest, DrawsInTheProgramsFontWhateverTheApplicationsIs) {
    const QFont before = QApplication::font();
    QFont theme = before;
    theme.setPixelSize(16);
    QApplication::setFont(theme);
    ChartWindow* chart = open(Bars({{"Ana", 7}, {"Eva", 8}}));
    QApplication::setFont(before);
    EXPECT_EQ(chart->view()->font().pixelSize(), FormFontPixelSize);
    EXPECT_EQ(chart->view()->font().family(), FormFont().family());
    QApplication::setFont(theme);  // changed while it is open
    EXPECT_EQ(chart->view()->font().pixelSize(), FormFontPixelSize);
    QApplication::setFont(before);
}

TEST_F(ChartWindowTest, IsATopLevelWindowOfItsOwnTitledAfterIt) {
    ChartWindow* chart = open();
    EXPECT_TRUE(chart->isWindow());
    EXPECT_FALSE(chart->isModal());
    EXPECT_EQ(chart->windowTitle(), QString("Gráfica - Regresion Lineal"));
    EXPECT_EQ(chart->accessibleName(), chart->windowTitle());
    EXPECT_EQ(chart->view()->accessibleName(), QString("Puntos y recta de regresión"));
    // The owner stays usable while it is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The window says only its title; what the chart shows is said by the
// picture in it, which has the keyboard as it opens.
TEST_F(ChartWindowTest, IsAFrameNamedByItsTitleAroundAPictureWithTheDescription) {
    ChartWindow* chart = open();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QString("Gráfica - Regresion Lineal"));
    EXPECT_EQ(frame->text(QAccessible::Description), QString());
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(chart->view());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Chart);
    EXPECT_EQ(picture->text(QAccessible::Name), QString("Puntos y recta de regresión"));
    // The description, then the keys that walk it and play it.
    EXPECT_EQ(picture->text(QAccessible::Description),
              QString("3 puntos; recta Y = 2 X + 1. Flechas: recorrer; Espacio: escuchar; M: silencio"));
    QAccessibleInterface* holder = picture->parent();
    while (holder && holder != frame) holder = holder->parent();
    EXPECT_EQ(holder, frame);
}

TEST_F(ChartWindowTest, OpensBesideItsOwnerWholeOnTheScreen) {
    // Small enough to leave room for a chart also on the screen at scale 2.
    owner.resize(200, 150);
    owner.move(10, 10);
    const QRect available = owner.screen()->availableGeometry();
    ChartWindow* chart = open();
    const QRect frame = chart->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y();
    const QRect beside = owner.frameGeometry();
    EXPECT_FALSE(frame.intersects(beside));
    // Against one of its sides.
    EXPECT_TRUE(frame.left() == beside.right() + 1 || frame.right() + 1 == beside.left() ||
                frame.top() == beside.bottom() + 1 || frame.bottom() + 1 == beside.top());
    // Moved by the user, it stays where it is when opened again.
    chart->move(frame.topLeft() + QPoint(5, 5));
    EXPECT_EQ(open()->frameGeometry().topLeft(), frame.topLeft() + QPoint(5, 5));
}

TEST_F(ChartWindowTest, ClosedTheKeyboardIsBackOnTheControlThatOpenedIt) {
    auto* first = new QLineEdit(&owner);
    auto* second = new QLineEdit(&owner);
    second->move(0, 40);
    first->show();
    second->show();
    for (QLineEdit* control : {second, first}) {
        SCOPED_TRACE(control == first ? "first" : "second");
        owner.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }));
        control->setFocus();
        QPointer<ChartWindow> chart = open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == chart; }));
        EXPECT_EQ(QApplication::focusWidget(), chart->view());
        QTest::keyClick(chart->view(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }));
        EXPECT_EQ(QApplication::focusWidget(), control);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartWindowTest, ClosedWhileTheOwnerHasTheKeyboardLeavesItWhereItIs) {
    auto* first = new QLineEdit(&owner);
    auto* second = new QLineEdit(&owner);
    second->move(0, 40);
    first->show();
    second->show();
    first->setFocus();
    QPointer<ChartWindow> chart = open();
    // (The owner counts as active while its chart is: they share activation.)
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }));
    second->setFocus();
    chart->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(ChartWindowTest, FollowsANewModelAtOnce) {
    ChartWindow* chart = open();
    const ChartModel next = Scatter({{1, 3}, {2, 5}, {3, 7}, {4, 4}});
    FindChart(&owner)->setModel(next);
    EXPECT_EQ(chart->model(), next);
    // Said once, by the picture, not by its window too.
    EXPECT_EQ(chart->view()->accessibleDescription(), "4 puntos. " + ChartKeysText());
    EXPECT_EQ(chart->accessibleDescription(), QString());
    // Drawn as such: the new point's dot on the view.
    QCoreApplication::processEvents();
    const QImage image = chart->image();
    const ChartLayout layout = LayOutChart(next, QRectF(chart->view()->rect()), chart->view()->font());
    const qreal scale = image.devicePixelRatio();
    const QPointF at = layout.map(4, 4) * scale;
    EXPECT_EQ(image.pixelColor(at.toPoint()), ColoursFor(chart->view()->palette()).marks);
}

TEST_F(ChartWindowTest, EscapeClosesIt) {
    QPointer<ChartWindow> chart = open();
    QTest::keyClick(chart->view(), Qt::Key_Escape);
    EXPECT_FALSE(chart && chart->isVisible());
    EXPECT_EQ(FindChart(&owner), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chart.isNull());  // and it is gone, not just hidden
    // The next opening builds a fresh window, shown, showing the data it is
    // given now rather than what the closed one showed.
    ChartModel now = Scatter({{1, 1}, {4, 4}}, std::nullopt);
    now.description = "2 puntos";
    ChartWindow* reopened = open(now);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(FindChart(&owner), reopened);
    EXPECT_TRUE(reopened->isVisible());
    EXPECT_FALSE(reopened->closed());
    EXPECT_EQ(reopened->model().points.size(), 2u);
    EXPECT_EQ(reopened->view()->accessibleDescription(), "2 puntos. " + ChartKeysText());
    EXPECT_EQ(owner.children().size(), 1) << "the closed window is gone, the new one alone";
}

TEST_F(ChartWindowTest, ClosesWithItsOwner) {
    QPointer<ChartWindow> chart = open();
    owner.close();
    EXPECT_FALSE(chart && chart->isVisible());
}

TEST_F(ChartWindowTest, CopiarImagenPutsTheChartOnTheClipboard) {
    ChartWindow* chart = open();
    QApplication::clipboard()->clear();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(50, 50),
                            chart->view()->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(chart->view(), &click);
    QAction* copy = copyAction();
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const QImage copied = QApplication::clipboard()->image();
    const qreal scale = chart->view()->devicePixelRatioF();
    EXPECT_EQ(copied.size(), chart->view()->size() * scale);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    // The chart, not an empty image: the background and the point colour in it.
    const ChartColours colours = ColoursFor(chart->view()->palette());
    EXPECT_EQ(copied.pixelColor(1, 1), colours.background);
    bool marks = false;
    for (int y = 0; y < copied.height() && !marks; ++y)
        for (int x = 0; x < copied.width() && !marks; ++x) marks = copied.pixelColor(x, y) == colours.marks;
    EXPECT_TRUE(marks);
}

TEST_F(ChartWindowTest, ContextMenuOpensFromTheKeyboard) {
    ChartWindow* chart = open();
    chart->activateWindow();
    chart->view()->setFocus();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(chart->view(), key, modifiers);
        EXPECT_NE(copyAction(), nullptr) << key;
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }
}

TEST_F(ChartWindowTest, GrabHasThePixelsOfTheScreensScaleFactor) {
    ChartWindow* chart = open();
    const QImage image = chart->image();
    EXPECT_EQ(image.size(), chart->view()->size() * chart->view()->devicePixelRatioF());
    EXPECT_EQ(image.devicePixelRatio(), chart->view()->devicePixelRatioF());
}

// A class across, n students.
ChartModel classAcross(int n) {
    std::vector<std::pair<std::string, float>> students;
    for (int i = 0; i < n; ++i)
        students.emplace_back("Alumno " + std::to_string(i + 1), static_cast<float>(i % 11));
    ChartModel model = Bars(students);
    model.barsAcross = true;
    return model;
}

// 30 students open tall enough for a row each where the screen has room
// (and scroll where it has not); 100 always scroll, every row reachable. The
// window stays whole on the screen beside its owner.
TEST_F(ChartWindowTest, AClassOpensTallEnoughAndScrollsBeyond) {
    owner.resize(300, 300);
    for (const int n : {30, 100}) {
        ChartWindow* chart = open(classAcross(n));
        QCoreApplication::processEvents();
        const int rows = static_cast<int>(ChartRowsHeight(chart->model(), chart->view()->font()));
        auto* scroll = chart->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        const QRect available = chart->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(chart->frameGeometry())) << n;
        EXPECT_GE(chart->view()->height(), rows) << n;
        // With room on the owner's right for the usual width and the rows.
        const QSize border = chart->frameGeometry().size() - chart->size();
        const bool room = available.right() - owner.frameGeometry().right() >= 480 + border.width() &&
                          available.height() >= rows + border.height();
        if (room) {
            EXPECT_GE(scroll->viewport()->height(), rows) << n << ": opened too short";
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << n;
        } else {
            EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << n << ": cannot reach every row";
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(),
                      chart->view()->height() - scroll->viewport()->height());
        }
        // Never wider than its window: the rows are read without scrolling sideways.
        EXPECT_EQ(chart->view()->width(), scroll->viewport()->width());
        // A larger font makes every row taller.
        QFont larger = chart->view()->font();
        if (larger.pixelSize() > 0)
            larger.setPixelSize(larger.pixelSize() * 3 / 2);
        else
            larger.setPointSizeF(larger.pointSizeF() * 1.5);
        chart->view()->setFont(larger);
        EXPECT_EQ(chart->view()->minimumHeight(), static_cast<int>(ChartRowsHeight(chart->model(), larger)));
        EXPECT_GT(chart->view()->minimumHeight(), rows);
        chart->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A tooltip names the bar under the pointer only while it stays there: it
// goes when the pointer leaves the bar's slot and when the chart is resized.
TEST_F(ChartWindowTest, ATooltipGoesWhenThePointerLeavesOrTheChartResizes) {
    ChartWindow* chart = open(Bars({{"Ana", 8.3f}, {"Carmen", 6.7f}}));
    ChartView* view = chart->view();
    const ChartLayout layout = LayOutChart(view->model(), QRectF(view->rect()), view->font());
    const QPoint ana = layout.barRect(0, 8.3f).center().toPoint();
    const QPoint carmen = layout.barRect(1, 6.7f).center().toPoint();
    const auto hover = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &help);
        return ShownToolTip();
    };
    const auto move = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    ASSERT_EQ(hover(ana), "Ana: 8.30000019073486");
    move(ana + QPoint(1, 1));  // still on Ana's bar
    QTest::qWait(400);
    EXPECT_EQ(ShownToolTip(), "Ana: 8.30000019073486");
    move(carmen);
    ExpectSoon([] { return ShownToolTip().empty(); }, "the tooltip to go as the pointer leaves Ana's bar");

    ASSERT_EQ(hover(ana), "Ana: 8.30000019073486");
    chart->resize(chart->size() + QSize(40, 30));
    ExpectSoon([] { return ShownToolTip().empty(); }, "the tooltip to go as the chart is resized");
}

// Both planes have every point named in their window, at the screen's scale.
TEST_F(ChartWindowTest, EveryPointOfThePlanesIsNamed) {
    const ChartModel planes[] = {
        ArrowsFromZero({{"Z1", {3, 4}},
                        {"Z2", {1, 0}},
                        {"Suma", {4, 4}},
                        {"Resta", {2, 4}},
                        {"Multiplicación", {3, 4}},
                        {"Division", {3, 4}}}),
        ArrowsFromZero({{"Z1", {3, 4}},
                        {"Z2", {1, -2}},
                        {"Suma", {4, 2}},
                        {"Resta", {2, 6}},
                        {"Multiplicación", {11, -2}},
                        {"Division", {-1, 2}}}),
        TwoPoints({0, 0}, {1e-6f, 2e-6f}, {2, 0}),
    };
    for (const ChartModel& plane : planes) {
        ChartWindow* chart = open(plane);
        QCoreApplication::processEvents();
        // Where the screen is too small for the default size, at that size.
        const ChartView* view = chart->view();
        const QSizeF size = view->size().expandedTo(view->defaultSize());
        const ChartLayout layout = LayOutChart(plane, QRectF(QPointF(), size), view->font());
        int named = 0;
        for (const ChartLabel& label : layout.labels)
            if (label.kind == ChartLabel::Kind::Point)
                named += static_cast<int>(label.text.split(", ").size());
        EXPECT_EQ(named, static_cast<int>(plane.points.size()))
            << plane.points[1].label.str() << " at " << size.width() << "x" << size.height();
    }
}

}  // namespace
