// What each element of a chart sounds like on its axes, and the keys that
// play the chart, mute it and tell its keys, on a real chart window. The
// sound itself is heard in ChartHeardTest.cpp; here the tones are planned
// and not played.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

#include "ChartSamples.h"
#include "OpenedChart.h"
#include "chart/ChartLayout.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWalker.h"
#include "chart/ChartWindow.h"
#include "forms/access/Announcements.h"
#include "testing/FormTesting.h"

namespace {

using Kind = ChartElement::Kind;

// Tones are read off the axes, so each test lays its chart out first. The rectangle is fixed, so
// the axes depend on the model alone.
ChartLayout layoutOf(const ChartModel& model) { return LayOutChart(model, QRectF(0, 0, 480, 360), QFont()); }
// The axis ends as doubles. The exact comparisons below hold only if the expected tone is worked
// out from the same two numbers as the one ToneOf gives.
ToneSpan span(const ChartAxis& axis) { return {static_cast<double>(axis.lo), static_cast<double>(axis.hi)}; }

// Run for bars up and bars across: the value axis changes direction, but height still gives the
// pitch and the position in the row still gives the pan.
TEST(ChartTones, ABarSoundsItsHeightOnTheValueAxisAndItsPlaceInTheRow) {
    for (bool across : {false, true}) {
        ChartModel model = Bars({2, 4, 6, 8, 10});
        model.barsAcross = across;
        const ChartLayout layout = layoutOf(model);
        double last = 0;
        for (int i = 0; i < 5; ++i) {
            const Tone tone = ToneOf(model, layout, {Kind::Bar, i});
            EXPECT_EQ(tone.fromHz, PitchOf(model.bars[i].height, span(layout.valueAxis()))) << i;
            // The heights ascend, so each pitch must pass the one before it; the first has only to
            // be above 0.
            EXPECT_GT(tone.fromHz, last) << i;
            // Five bars spread evenly from -1 to 1 in steps of 2 / (5 - 1): -1, -0.5, 0, 0.5 and
            // 1.
            EXPECT_DOUBLE_EQ(tone.fromPan, -1 + i * 0.5) << i;
            EXPECT_EQ(tone.seconds, Tones::ToneSeconds);
            last = tone.fromHz;
        }
    }
    // One bar alone is in the middle.
    const ChartModel one = Bars(std::vector<float>{5});
    // The even spread divides by the number of bars less one, which is 0 here, so a lone bar needs
    // a pan of its own.
    EXPECT_EQ(ToneOf(one, layoutOf(one), {Kind::Bar, 0}).fromPan, 0);
}

// Infinity and NaN have no place on the value axis, so no pitch can be worked out from them and
// the fixed off-range one stands in.
TEST(ChartTones, ABarNotFiniteSoundsTheOffRangeTone) {
    const ChartModel model = Bars({1, std::numeric_limits<float>::infinity(), std::nanf(""), 3});
    const ChartLayout layout = layoutOf(model);
    for (int i : {1, 2}) {
        const Tone tone = ToneOf(model, layout, {Kind::Bar, i});
        EXPECT_TRUE(tone.offRange) << i;
        EXPECT_EQ(tone.fromHz, Tones::OffRangeHz) << i;
    }
    // The finite bar after them must still find a usable axis: two bad heights do not spoil the
    // scale for the rest.
    EXPECT_FALSE(ToneOf(model, layout, {Kind::Bar, 3}).offRange);
}

TEST(ChartTones, APointSoundsItsYAtItsX) {
    const ChartModel model = Scatter({{1, 3}, {2, 5}, {3, 7}});
    const ChartLayout layout = layoutOf(model);
    for (int i = 0; i < 3; ++i) {
        const Tone tone = ToneOf(model, layout, {Kind::Point, i});
        // The whole tone is compared, not just its pitch. The y and its axis come first and give
        // the pitch; the x and its axis give the pan.
        EXPECT_EQ(tone, ToneAt(model.points[i].y, span(layout.y), model.points[i].x, span(layout.x))) << i;
    }
}

TEST(ChartTones, TheDistanceAndTheLineGlideFromTheirFirstEndToTheirLast) {
    // P1 high on the right, P2 low on the left: the segment runs from P1 to
    // P2, the line left to right.
    const ChartModel model = TwoPoints({4, 4}, {-2, -1}, {0.5f, 1});
    const ChartLayout layout = layoutOf(model);
    const Tone segment = ToneOf(model, layout, {Kind::Segment, 0});
    // The arguments go y before x for each end: P1 (4; 4) gives 4, 4 and P2 (-2; -1) gives -1, -2.
    // Swapping a pair would exchange pitch and pan.
    EXPECT_EQ(segment, GlideBetween(4, 4, -1, -2, span(layout.y), span(layout.x)));
    EXPECT_GT(segment.fromHz, segment.toHz);
    EXPECT_GT(segment.fromPan, segment.toPan);
    const Tone line = ToneOf(model, layout, {Kind::Line, 0});
    EXPECT_FALSE(line.offRange);
    EXPECT_EQ(line.seconds, Tones::GlideSeconds);
    EXPECT_LT(line.fromHz, line.toHz) << "a rising line rises";
    EXPECT_LT(line.fromPan, line.toPan);
    // The line is y = 0.5 x + 1, so at the left end of the x axis its height is 0.5 * lo + 1. Had
    // it entered through the bottom edge, it would start at the lowest y instead. The tolerance
    // allows for the rounding of the clipping.
    EXPECT_NEAR(line.fromHz, PitchOf(0.5 * static_cast<double>(layout.x.lo) + 1, span(layout.y)), 1e-6)
        << "it starts where it enters the view on the left";
}

TEST(ChartTones, ALineOutOfSightSoundsTheOffRangeTone) {
    // Far above the points: none of it is drawn.
    const ChartModel model = Scatter({{0, 0}, {1, 1}}, XY{0, 1000});
    const ChartLayout layout = layoutOf(model);
    long double x1, y1, x2, y2;
    // Checks the premise first: if the axes ever stretched to take in y = 1000, the line would be
    // visible and the expectation below would no longer apply.
    ASSERT_FALSE(ClipLine(0, 1000, layout.x, layout.y, x1, y1, x2, y2)) << "the line must be out of sight";
    EXPECT_TRUE(ToneOf(model, layout, {Kind::Line, 0}).offRange);
}

TEST(ChartKeys, TheDescriptionEndsWithTheKeys) {
    EXPECT_EQ(DescriptionWithKeys(Bars({1, 2})),
              "2 barras. Flechas: recorrer; Espacio: escuchar; M: silencio");
    // With no description of its own the chart gives the keys alone, without the full stop and
    // space that join the two parts above.
    EXPECT_EQ(DescriptionWithKeys(ChartModel{}), ChartKeysText());
}

// ---- on a chart window ----

class ChartPlaying : public OpenedChart {
protected:
    // The walk begins on no element, so in these tests the first Right reaches place 0 and the
    // third reaches place 2.
    void SetUp() override {
        openChart(Bars({{"Ana", 2}, {"Beto", 4}, {"Carla", 6}, {"Dora", 8}, {"Eva", 10}}));
    }
    void TearDown() override {
        // A test that fails halfway can leave its menu open. It is closed before the base class
        // tears the chart down, so that it does not take the next test's keys.
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        OpenedChart::TearDown();
    }

    ChartView* view() const { return chart->view(); }
    const ChartWalker& walker() const { return view()->walker(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view(), key, modifiers);
    }
    // The places the walk goes through until the playing ends, and how long it took.
    std::vector<int> placesPlayed(qint64& milliseconds) {
        // The place at the time of the call opens the list, so the key that starts the playing
        // must be pressed before. After that only changes are added, and looking every 10 ms is
        // far finer than the quarter of a second between elements.
        std::vector<int> places{walker().place()};
        QElapsedTimer clock;
        clock.start();
        // The ten-second limit turns a playing that never ends into a failure instead of a test
        // that hangs.
        while (walker().playing() && clock.elapsed() < 10000) {
            QTest::qWait(10);
            if (walker().place() != places.back()) places.push_back(walker().place());
        }
        milliseconds = clock.elapsed();
        EXPECT_FALSE(walker().playing()) << "the playing did not end";
        return places;
    }
};

TEST_F(ChartPlaying, SpacePlaysEveryElementFromTheFirstWithTheWalkFollowing) {
    press(Qt::Key_Space);
    EXPECT_TRUE(walker().playing());
    qint64 took = 0;
    EXPECT_EQ(placesPlayed(took), (std::vector<int>{0, 1, 2, 3, 4}));
    // Four a second: the last starts a second after the first.
    EXPECT_GE(took, 900);
    // The upper bound leaves a second and a half after the last start, for its tone to end and for
    // a slow machine.
    EXPECT_LT(took, 2500);
    EXPECT_EQ(walker().place(), 4);
    // The element played is the one the picture says has the focus.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(picture->focusChild(), nullptr);
    EXPECT_EQ(picture->indexOfChild(picture->focusChild()), 4);
}

TEST_F(ChartPlaying, SpacePlaysFromTheElementReached) {
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_EQ(walker().place(), 2);
    press(Qt::Key_Space);
    qint64 took = 0;
    EXPECT_EQ(placesPlayed(took), (std::vector<int>{2, 3, 4}));
}

TEST_F(ChartPlaying, AnyKeyStopsItWhereItIsAndDoesNothingElse) {
    // Apart from Shift, which does nothing alone, each of these keys has a job that would show if
    // it were done: Right would move to place 2, Escape would close the window and M would mute
    // it.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Escape, Qt::Key_M, Qt::Key_Shift}) {
        // The round before stopped at place 1. Without going back to the first, Space would start
        // there and the wait below would be met before anything had advanced.
        press(Qt::Key_Home);
        press(Qt::Key_Space);
        ASSERT_TRUE(ExpectSoon([this] { return walker().place() == 1; }, "the playing to reach the second"));
        press(key);
        EXPECT_FALSE(walker().playing()) << key;
        // Longer than the 250 ms between elements, so a timer left running would have moved the
        // walk to place 2 by now.
        QTest::qWait(400);
        EXPECT_EQ(walker().place(), 1) << key;
        ASSERT_TRUE(chart && chart->isVisible()) << "the key that stopped it closed the window: " << key;
        EXPECT_FALSE(walker().muted()) << key;
    }
}

TEST_F(ChartPlaying, ShiftHomeAndShiftEndPlayToTheFirstAndTheLast) {
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_End, Qt::ShiftModifier);
    qint64 took = 0;
    EXPECT_EQ(placesPlayed(took), (std::vector<int>{2, 3, 4}));
    // Goes on from place 4, where the playing before it ended, so the whole row is heard
    // backwards.
    press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(placesPlayed(took), (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(ChartPlaying, NewDataStopThePlaying) {
    press(Qt::Key_Space);
    ASSERT_TRUE(walker().playing());
    chart->setModel(Bars({1, 2, 3, 4, 5, 6}));
    // Checked with no wait: the playing has to be over by the time setModel returns, since its
    // places belong to the old bars.
    EXPECT_FALSE(walker().playing());
}

TEST_F(ChartPlaying, TheKeyboardGoneElsewhereStopsThePlaying) {
    press(Qt::Key_Space);
    ASSERT_TRUE(walker().playing());
    owner.activateWindow();
    owner.setFocus();
    // Activation passes through the window system and may come later, so the loss of focus is
    // awaited before its effect is.
    ASSERT_TRUE(ExpectSoon([this] { return !view()->hasFocus(); }, "the owner to take the keyboard"));
    EXPECT_TRUE(ExpectSoon([this] { return !walker().playing(); }, "the playing to stop"));
    // Tells a playing that was cut short from one that simply ran out at the last bar, place 4.
    EXPECT_LT(walker().place(), 4);
}

TEST_F(ChartPlaying, MMutesAndUnmutesTheWindowAndSaysSo) {
    ASSERT_FALSE(walker().muted());
    press(Qt::Key_M);
    EXPECT_TRUE(walker().muted());
    EXPECT_EQ(LastAnnouncement(chart), QString("Sonido desactivado"));
    // Muted, the walk and the playing go on, silent.
    press(Qt::Key_Right);
    EXPECT_EQ(walker().place(), 0);
    press(Qt::Key_M);
    EXPECT_FALSE(walker().muted());
    EXPECT_EQ(LastAnnouncement(chart), QString("Sonido activado"));
}

TEST_F(ChartPlaying, TheMenuPlaysTheChart) {
    QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(50, 50), chart->mapToGlobal(QPoint(50, 50)));
    // sendEvent returns only once the event is handled, so the menu has to open without a loop of
    // its own; otherwise the test would be held here.
    QApplication::sendEvent(chart, &click);
    ASSERT_TRUE(ExpectSoon([] { return QApplication::activePopupWidget() != nullptr; }, "the menu"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* listen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "Escuchar la gráfica") listen = action;
    ASSERT_NE(listen, nullptr);
    // The key shown beside it, and told with it.
    EXPECT_EQ(listen->shortcut(), QKeySequence(Qt::Key_Space));
    EXPECT_TRUE(listen->isShortcutVisibleInContextMenu());
    // The menu's accessible children follow the order of its actions, so the action's index finds
    // its entry.
    QAccessibleInterface* entry =
        QAccessible::queryAccessibleInterface(menu)->child(menu->actions().indexOf(listen));
    ASSERT_NE(entry, nullptr);
    // Read with its key after a tab, as Qt's own entries are ("Deshacer\tControl+Z").
    EXPECT_EQ(
        entry->text(QAccessible::Name),
        QString("Escuchar la gráfica\t") + QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText));
    EXPECT_FALSE(entry->text(QAccessible::Accelerator).isEmpty());
    bool triggered = false;
    QObject::connect(listen, &QAction::triggered, [&] { triggered = true; });
    menu->setActiveAction(listen);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(triggered);
    EXPECT_FALSE(menu->isVisible());
    // The playing may start only after the menu has closed and the view has the keyboard back,
    // hence the wait.
    ASSERT_TRUE(ExpectSoon([this] { return walker().playing(); }, "the playing to start"));
    EXPECT_EQ(walker().place(), 0);
}

TEST_F(ChartPlaying, SpaceInTheOpenMenuTakesItsCurrentEntryAndOnlyThat) {
    QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(50, 50), chart->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(chart, &click);
    ASSERT_TRUE(ExpectSoon([] { return QApplication::activePopupWidget() != nullptr; }, "the menu"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copy = menu->actions().value(0);
    ASSERT_EQ(copy->text(), "Copiar imagen");
    bool copied = false;
    QObject::connect(copy, &QAction::triggered, [&] { copied = true; });
    menu->setActiveAction(copy);
    QTest::keyClick(menu, Qt::Key_Space);
    // Gives a playing started late the time to show before the check that there is none.
    QTest::qWait(50);
    EXPECT_FALSE(walker().playing()) << "Space in the menu played the chart";
    // Whether Space activates a menu entry depends on the style, so both outcomes pass: the entry
    // was triggered, or the menu ignored the key and stays open.
    EXPECT_TRUE(copied || menu->isVisible()) << "Space went to no entry and closed the menu";
}

TEST_F(ChartPlaying, TheViewKeepsSpaceFromAnyShortcut) {
    // A window shortcut on Space, as a menu entry with its key would be,
    // does not take the walk's key.
    QAction stolen(QStringLiteral("otra"));
    // Qt offers a key to the focused widget as a shortcut override before it looks for shortcuts.
    // A view that did not claim Space there would lose it to this action.
    stolen.setShortcut(QKeySequence(Qt::Key_Space));
    chart->addAction(&stolen);
    bool fired = false;
    QObject::connect(&stolen, &QAction::triggered, [&] { fired = true; });
    press(Qt::Key_Space);
    EXPECT_TRUE(walker().playing());
    EXPECT_FALSE(fired);
    chart->removeAction(&stolen);
}

TEST_F(ChartPlaying, F1ShowsTheKeys) {
    // The reply is set before F1 is pressed, because a modal box holds the call until it is
    // answered.
    const std::vector<ModalBox> boxes =
        WithReplies({Reply::Ok()}, [this] { QTest::keyClick(view(), Qt::Key_F1); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ChartHelpText().toStdString());
    // M is looked for with its colon, since a bare M would also be found in "Mayús".
    for (const char* key : {"Flechas", "Espacio", "Mayús+Inicio", "Mayús+Fin", "M:", "Escape"})
        EXPECT_NE(boxes[0].text.find(key), std::string::npos) << key;
    EXPECT_TRUE(chart->isVisible());
}

TEST_F(ChartPlaying, AnEmptyChartHasNothingToPlay) {
    // The vector is spelled out because empty braces would fit both overloads of Bars.
    chart->setModel(Bars(std::vector<float>{}));
    press(Qt::Key_Space);
    EXPECT_FALSE(walker().playing());
    EXPECT_EQ(walker().place(), NoPlace);
}

}  // namespace
