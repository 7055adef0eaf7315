// The chart walked from the keyboard: its order, its steps, what each element
// says, the element kept while the data change, the ring that shows it, and
// what a screen reader is given of it in process (the shell's tests hear it
// through the real bus and the real Orca).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "chart/ChartPainter.h"
#include "chart/ChartView.h"
#include "chart/ChartWalk.h"
#include "chart/ChartWalker.h"
#include "chart/ChartWindow.h"
#include "forms/Colours.h"
#include "forms/access/Announcements.h"
#include "testing/Contrast.h"
#include "testing/FormTesting.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using Kind = ChartElement::Kind;

std::vector<std::string> texts(const ChartModel& model) {
    std::vector<std::string> said;
    for (const ChartElement& element : WalkOrder(model))
        said.push_back(ElementText(model, element).toStdString());
    return said;
}

ChartModel class3() { return Bars({{"Zoe", 7}, {"Ana", 8.5f}, {"Luis", 0}}); }

// Points named as a window names them, one that cannot be drawn among them,
// an arrow with no name and the distance between two of them.
ChartModel plane() {
    ChartModel model = TwoPoints({1, 2}, {4, 6}, {4.0f / 3, 2.0f / 3});
    model.points.insert(model.points.begin() + 1, ChartPoint{NAN, 1, "Nada"});
    model.points.push_back({2017, 34, {}, "Punto 3: (2017; 34)"});
    model.segments.push_back({0, 0, 1, 2, true, {}});
    model.segments[0].label = "d = 5";
    model.line->label = "Y = 1,33333337306976x +0,666666626930237";
    return model;
}

TEST(ChartWalkOrder, BarsInTheirOrderEachNamedByItsTipOrItsNameAndValue) {
    const DecimalSeparatorScope comma(",");
    ChartModel model = class3();
    model.bars.push_back({"3", NAN, "elemento[3]: NAN"});  // a bar that cannot be drawn is still named
    EXPECT_EQ(texts(model), (std::vector<std::string>{"Zoe: 7", "Ana: 8,5", "Luis: 0", "elemento[3]: NAN"}));
    EXPECT_EQ(WalkOrder(model).back(), (ChartElement{Kind::Bar, 3}));
}

TEST(ChartWalkOrder, ThePlanesPointsThenItsNamedSegmentsThenItsLine) {
    const DecimalSeparatorScope comma(",");
    const ChartModel model = plane();
    EXPECT_EQ(
        WalkOrder(model),
        (std::vector<ChartElement>{
            {Kind::Point, 0}, {Kind::Point, 2}, {Kind::Point, 3}, {Kind::Segment, 0}, {Kind::Line, 0}}));
    EXPECT_EQ(texts(model), (std::vector<std::string>{"P1 (1; 2)", "P2 (4; 6)", "Punto 3: (2017; 34)",
                                                      "d = 5", "Y = 1,33333337306976x +0,666666626930237"}));
}

TEST(ChartWalkOrder, NothingToWalkInAnEmptyChartAndALineWithoutANameIsARecta) {
    EXPECT_TRUE(WalkOrder(ChartModel{}).empty());
    ChartModel line;
    line.line = ChartLine{1, 0, {}};
    EXPECT_EQ(texts(line), std::vector<std::string>{"Recta"});
    EXPECT_EQ(PlaceText(2, 30), QString("3 de 30"));
}

TEST(ChartWalkSteps, MoveOneAtATimeStopAtTheEndsAndJumpToEither) {
    struct Case {
        int place, count;
        WalkStep step;
        int expected;
    } cases[] = {
        {NoPlace, 3, WalkStep::Next, 0},
        {NoPlace, 3, WalkStep::Previous, 0},
        {NoPlace, 3, WalkStep::Last, 2},
        {0, 3, WalkStep::Next, 1},
        {1, 3, WalkStep::Next, 2},
        {2, 3, WalkStep::Next, 2},
        {2, 3, WalkStep::Previous, 1},
        {0, 3, WalkStep::Previous, 0},
        {1, 3, WalkStep::First, 0},
        {1, 3, WalkStep::Last, 2},
        {NoPlace, 0, WalkStep::Next, NoPlace},
        {0, 1, WalkStep::Last, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stepped(c.place, c.count, c.step), c.expected)
            << "from " << c.place << " of " << c.count << " by step " << static_cast<int>(c.step);
}

TEST(ChartWalkKeeping, TheElementStaysWhereItIsStillThere) {
    const ChartModel before = class3();  // Zoe, Ana, Luis
    const ChartModel withCarmen = Bars({{"Zoe", 7}, {"Ana", 8.5f}, {"Luis", 0}, {"Carmen", 6.7f}});
    const ChartModel sorted = Bars({{"Ana", 8.5f}, {"Luis", 0}, {"Zoe", 7}});
    const ChartModel twoAnas = Bars({{"Ana", 8.5f}, {"Ana", 8.5f}, {"Zoe", 7}});
    const ChartModel anaChanged = Bars({{"Zoe", 7}, {"Luis", 0}, {"Ana", 9}});
    const ChartModel luisGone = Bars({{"Zoe", 7}, {"Ana", 8.5f}});
    struct Case {
        const char* what;
        const ChartModel& after;
        int place, expected;
    } cases[] = {
        {"the same data", before, 1, 1},
        {"a student added", withCarmen, 1, 1},
        {"sorted: Ana moved", sorted, 1, 0},
        {"sorted: Zoe moved", sorted, 0, 2},
        {"Ana twice: the nearer", twoAnas, 1, 1},
        {"Ana's grade changed: by her name", anaChanged, 1, 2},
        {"the last gone: the place within the new walk", luisGone, 2, 1},
        {"emptied", ChartModel{}, 1, NoPlace},
        {"not walked yet", withCarmen, NoPlace, NoPlace},
    };
    for (const Case& c : cases) EXPECT_EQ(KeptPlace(before, c.place, c.after), c.expected) << c.what;
    // On a plane, a point recalculated keeps its name, and the line is the line.
    ChartModel moved = plane();
    moved.points[0].x = 3;
    moved.line->m = 2;
    EXPECT_EQ(KeptPlace(plane(), 0, moved), 0);
    EXPECT_EQ(KeptPlace(plane(), 4, moved), 4);
}

// ---- the ring ----

struct Drawn {
    QImage image;
    qreal scale;
    QColor at(QPointF logical) const {
        return image.pixelColor(static_cast<int>(std::floor(logical.x() * scale)),
                                static_cast<int>(std::floor(logical.y() * scale)));
    }
};

Drawn draw(const ChartModel& model, const ChartLayout& layout, const QPalette& palette, qreal scale,
           const ChartElement* ringed) {
    Drawn drawn{QImage(layout.bounds.size().toSize() * scale, QImage::Format_RGB32), scale};
    drawn.image.setDevicePixelRatio(scale);
    QPainter painter(&drawn.image);
    PaintChart(painter, layout, model, palette, QApplication::font());
    if (ringed) PaintFocusRing(painter, layout, model, *ringed, palette, QApplication::font());
    return drawn;
}

// Along the ring's middle, the ring against the pixels either side of it (2
// logical pixels away, past its half width): at least 3:1 everywhere, over
// bars, labels, lines and the frame alike.
void expectRingStandsOut(const ChartModel& model, const QPalette& palette, qreal scale,
                         const std::string& where) {
    const ChartLayout layout = LayOutChart(model, QRectF(0, 0, 480, 360), QApplication::font());
    for (const ChartElement& element : WalkOrder(model)) {
        const Drawn ringed = draw(model, layout, palette, scale, &element);
        const QPainterPath outline = FocusOutline(model, layout, element);
        ASSERT_FALSE(outline.isEmpty());
        double lowest = 21;
        int measured = 0;
        for (double t = 0.005; t < 1; t += 0.01) {
            const QPointF on = outline.pointAtPercent(t);
            // Only where the ring is drawn: the line's stays in the frame.
            if (!layout.bounds.adjusted(3, 3, -3, -3).contains(on)) continue;
            if ((element.kind == Kind::Line || element.kind == Kind::Segment) &&
                !layout.plot.adjusted(3, 3, -3, -3).contains(on))
                continue;
            const QPointF along = outline.pointAtPercent(t + 0.002) - outline.pointAtPercent(t - 0.002);
            const double length = std::hypot(along.x(), along.y());
            if (length == 0) continue;
            const QPointF normal(-along.y() / length, along.x() / length);
            // The ring drawn there, and the bands either side of it.
            const QColor ring = ringed.at(on);
            EXPECT_GE(ContrastRatio(ring, ColoursFor(palette).background), 4.5)
                << where << " at " << on.x() << ", " << on.y();
            for (const QColor& beside : {ringed.at(on + 2 * normal), ringed.at(on - 2 * normal)})
                lowest = std::min(lowest, ContrastRatio(ring, beside));
            ++measured;
        }
        EXPECT_GT(measured, 20) << where << ", element " << ElementText(model, element).toStdString();
        EXPECT_GE(lowest, 3) << where << ", element " << ElementText(model, element).toStdString();
    }
}

TEST(ChartFocusRing, StandsOutOfItsSurroundingsInEveryPalette) {
    for (const NamedPalette& palette : TestPalettes())
        for (qreal scale : {1.0, 2.0})
            for (const ChartModel& model : {class3(), plane()})
                expectRingStandsOut(model, palette.palette, scale,
                                    palette.name + " at " + std::to_string(scale));
}

ChartModel classOf(int size) {
    std::vector<std::pair<std::string, float>> students;
    for (int i = 1; i <= size; ++i)
        students.emplace_back("Alumno " + std::to_string(i), static_cast<float>(i % 11));
    ChartModel model = Bars(students);
    model.barsAcross = true;
    return model;
}

// A class's rows stand a line of text apart: the ring around one row leaves
// every text of the rows beside it, and of the ticks, as it was drawn.
TEST(ChartFocusRing, CutsNoTextOfItsNeighbours) {
    const ChartModel model = classOf(30);
    const QRectF bounds(0, 0, 480, ChartRowsHeight(model, QApplication::font()));
    const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
    const QPalette palette = QApplication::palette();
    const QColor background = ColoursFor(palette).background;
    std::vector<QRectF> texts;
    for (const ChartTick& tick : layout.xTicks)
        if (tick.labelled) texts.push_back(tick.box);
    for (qreal scale : {1.0, 2.0})
        for (int ringed : {0, 14, 29}) {
            const ChartElement element{Kind::Bar, ringed};
            const Drawn plain = draw(model, layout, palette, scale, nullptr);
            const Drawn drawn = draw(model, layout, palette, scale, &element);
            std::vector<QRectF> near = texts;
            for (const ChartLabel& label : layout.labels)
                if (!IsLabelOf(label, element)) near.push_back(label.box);
            int cut = 0;
            for (const QRectF& box : near)
                for (double y = box.top(); y < box.bottom(); y += 1 / scale)
                    for (double x = box.left(); x < box.right(); x += 1 / scale)
                        cut += ContrastRatio(plain.at({x, y}), background) >= 3 &&
                               ContrastRatio(drawn.at({x, y}), background) < 3;
            EXPECT_EQ(cut, 0) << "pixels of text lost around row " << ringed << " at scale " << scale;
        }
}

// ---- on the view ----

class ChartWalkView : public ::testing::Test {
protected:
    void SetUp() override {
        owner.setWindowTitle("Alumnos");
        owner.resize(300, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        chart = OpenChart(&owner, "Alumnos", class3());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
        ASSERT_TRUE(
            ExpectSoon([this] { return chart->view()->hasFocus(); }, "the chart to have the keyboard"));
    }
    void TearDown() override {
        if (chart) chart->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ChartView* view() const { return chart->view(); }
    void press(Qt::Key key) { QTest::keyClick(view(), key); }
    QAccessibleInterface* picture() const { return QAccessible::queryAccessibleInterface(view()); }
    // The element the picture says has the focus: its name, its place.
    std::string focused() const {
        QAccessibleInterface* element = picture()->focusChild();
        if (!element) return "nothing";
        EXPECT_TRUE(element->state().focused);
        EXPECT_EQ(picture()->indexOfChild(element), view()->walker().place());
        return (element->text(QAccessible::Name) + ", " + element->text(QAccessible::Description))
            .toStdString();
    }

    QWidget owner;
    QPointer<ChartWindow> chart;
};

TEST_F(ChartWalkView, ThePictureHasAChildForEachElementAndNoneFocusedUntilAKey) {
    const DecimalSeparatorScope comma(",");
    ASSERT_EQ(picture()->role(), QAccessible::Chart);
    ASSERT_EQ(picture()->childCount(), 3);
    EXPECT_EQ(picture()->child(1)->text(QAccessible::Name), QString("Ana: 8,5"));
    EXPECT_EQ(picture()->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(picture()->child(1)->parent(), picture());
    EXPECT_TRUE(picture()->rect().contains(picture()->child(1)->rect()));
    EXPECT_EQ(picture()->childAt(picture()->child(2)->rect().center().x(),
                                 picture()->child(2)->rect().center().y()),
              picture()->child(2));
    EXPECT_EQ(focused(), "nothing");
}

// A key that cannot go further tells where the walk ends ("told": what the
// window told last, after the key); a move tells nothing, the focus speaks.
TEST_F(ChartWalkView, ArrowsHomeAndEndWalkTheBarsInTheirOrderAndSayWhereTheyEnd) {
    const DecimalSeparatorScope comma(",");
    struct Step {
        Qt::Key key;
        const char* focused;
        const char* told;
    };
    const Step steps[] = {
        {Qt::Key_Right, "Zoe: 7, 1 de 3", ""},       {Qt::Key_Right, "Ana: 8,5, 2 de 3", ""},
        {Qt::Key_Down, "Luis: 0, 3 de 3", ""},       {Qt::Key_Right, "Luis: 0, 3 de 3", "Último"},
        {Qt::Key_Up, "Ana: 8,5, 2 de 3", "Último"},  {Qt::Key_Left, "Zoe: 7, 1 de 3", "Último"},
        {Qt::Key_Left, "Zoe: 7, 1 de 3", "Primero"}, {Qt::Key_End, "Luis: 0, 3 de 3", "Primero"},
        {Qt::Key_Down, "Luis: 0, 3 de 3", "Último"}, {Qt::Key_Home, "Zoe: 7, 1 de 3", "Último"},
        {Qt::Key_Home, "Zoe: 7, 1 de 3", "Primero"}, {Qt::Key_End, "Luis: 0, 3 de 3", "Primero"},
        {Qt::Key_End, "Luis: 0, 3 de 3", "Último"},  {Qt::Key_Up, "Ana: 8,5, 2 de 3", "Último"},
        {Qt::Key_Up, "Zoe: 7, 1 de 3", "Último"},    {Qt::Key_Up, "Zoe: 7, 1 de 3", "Primero"},
    };
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(focused(), step.focused) << QTest::toString(step.key);
        EXPECT_EQ(LastAnnouncement(chart).toStdString(), step.told) << QTest::toString(step.key);
    }
}

TEST_F(ChartWalkView, TheElementReachedShowsItsTooltipAndItsRing) {
    const DecimalSeparatorScope comma(",");
    const QImage before = view()->grab().toImage();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_TRUE(ExpectSoon([] { return QToolTip::isVisible(); }, "the tooltip"));
    EXPECT_EQ(QToolTip::text(), QString("Ana: 8,5"));
    EXPECT_NE(view()->grab().toImage(), before);
    // The copied picture is the chart alone.
    EXPECT_EQ(chart->image().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ChartWalkView, WithoutTheKeyboardTheChartLooksAsBefore) {
    const QImage unwalked = view()->grab().toImage();
    press(Qt::Key_End);
    owner.activateWindow();
    ASSERT_TRUE(ExpectSoon([this] { return !view()->hasFocus(); }, "the owner to take the keyboard"));
    EXPECT_EQ(view()->grab().toImage(), unwalked);
    EXPECT_EQ(focused(), "nothing");
    // Back in the chart, the walk is where it was.
    chart->activateWindow();
    ASSERT_TRUE(ExpectSoon([this] { return view()->hasFocus(); }, "the chart to take the keyboard back"));
    EXPECT_EQ(focused(), "Luis: 0, 3 de 3");
}

TEST_F(ChartWalkView, TheWalkFollowsTheDataAndEscapeStillCloses) {
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    chart->setModel(Bars({{"Zoe", 7}, {"Ana", 8.5f}, {"Luis", 0}, {"Carmen", 6.7f}}));
    EXPECT_EQ(focused(), "Ana: 8.5, 2 de 4");
    chart->setModel(Bars({{"Ana", 8.5f}, {"Carmen", 6.7f}, {"Luis", 0}, {"Zoe", 7}}));
    EXPECT_EQ(focused(), "Ana: 8.5, 1 de 4");
    EXPECT_EQ(picture()->childCount(), 4);
    chart->setModel(ChartModel{});
    EXPECT_EQ(focused(), "nothing");
    EXPECT_EQ(picture()->childCount(), 0);
    press(Qt::Key_Right);  // nothing to walk: nothing happens
    EXPECT_EQ(view()->walker().place(), NoPlace);
    chart->setModel(class3());
    press(Qt::Key_End);
    press(Qt::Key_Escape);
    EXPECT_TRUE(chart.isNull() || chart->closed());
}

TEST_F(ChartWalkView, AnElementOutOfSightIsScrolledIntoIt) {
    const ChartModel hundred = classOf(100);
    chart->setModel(hundred);
    QWidget* viewport = view()->parentWidget();
    ASSERT_LT(viewport->height(), view()->height()) << "a class of 100 scrolls";
    const auto inSight = [&] {
        const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
        const QRect box = ElementBox(view()->model(), layout, *view()->walker().current()).toAlignedRect();
        return viewport->rect().contains(QRect(view()->mapTo(viewport, box.topLeft()), box.size()));
    };
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_Down}) {
        press(key);
        EXPECT_TRUE(inSight()) << QTest::toString(key) << ": " << focused();
    }
    EXPECT_EQ(focused(), "Alumno 2: 2, 2 de 100");
}

}  // namespace
