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
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "OpenedChart.h"
#include "chart/ChartPainter.h"
#include "chart/ChartTipWindow.h"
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

// Order, skipped elements and wording are checked together: the strings come in WalkOrder's order,
// so an element missing or out of place shows as a plain difference of lists.
std::vector<std::string> texts(const ChartModel& model) {
    std::vector<std::string> said;
    for (const ChartElement& element : WalkOrder(model))
        said.push_back(ElementText(model, element).toStdString());
    return said;
}

// Tests below count on these three in this order: places 0, 1 and 2, a value with a decimal part
// (8.5) to show the separator in use, and a bar of value 0 at the end.
ChartModel class3() { return Bars({{"Zoe", 7}, {"Ana", 8.5f}, {"Luis", 0}}); }

// Points named as a window names them, one that cannot be drawn among them,
// an arrow with no name and the distance between two of them.
ChartModel plane() {
    // The line passes through both points: 4/3 · 1 + 2/3 = 2 and 4/3 · 4 + 2/3 = 6. The distance
    // between them is that of a 3 by 4 triangle, hence "d = 5".
    ChartModel model = TwoPoints({1, 2}, {4, 6}, {4.0f / 3, 2.0f / 3});
    // Put in at index 1, so P2 moves to index 2. An element holds its index in the model, not its
    // place in the walk, and a gap in the indices is what shows the two apart.
    model.points.insert(model.points.begin() + 1, ChartPoint{NAN, 1, "Nada"});
    // The last field is the whole text to say. P1 and P2 leave it out and have theirs made from
    // name and coordinates.
    model.points.push_back({2017, 34, {}, "Punto 3: (2017; 34)"});
    // Added after the distance, which stays segment 0. Without a label it is drawn but not walked.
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
    // The bar that cannot be drawn keeps its own index, 3, so the walk over bars leaves no gap,
    // unlike the walk over points.
    EXPECT_EQ(WalkOrder(model).back(), (ChartElement{Kind::Bar, 3}));
}

TEST(ChartWalkOrder, ThePlanesPointsThenItsNamedSegmentsThenItsLine) {
    const DecimalSeparatorScope comma(",");
    const ChartModel model = plane();
    // Point 1 is left out for its NAN coordinate and segment 1 for its missing label, so five
    // elements remain of the four points, two segments and one line.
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
    // An empty label is replaced by a word, so a line is walked even when nobody named it, where a
    // segment without a label is skipped.
    EXPECT_EQ(texts(line), std::vector<std::string>{"Recta"});
    // Places count from 0 inside and from 1 when said: place 2 of 30 reads "3 de 30".
    EXPECT_EQ(PlaceText(2, 30), QString("3 de 30"));
}

// The walk stops at its ends and does not wrap round. From NoPlace both Next and Previous reach
// the first element, and with no elements the answer stays NoPlace.
TEST(ChartWalkSteps, MoveOneAtATimeStopAtTheEndsAndJumpToEither) {
    struct Case {
        // The place counts from 0, so with a count of 3 the last place is 2.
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
    // Ana's text matches at places 0 and 1. Coming from place 1 the answer must be 1, which a
    // search that took the first match would miss.
    const ChartModel twoAnas = Bars({{"Ana", 8.5f}, {"Ana", 8.5f}, {"Zoe", 7}});
    // With the grade now 9 no bar has the old text or value, so only the name can lead from place
    // 1 to place 2.
    const ChartModel anaChanged = Bars({{"Zoe", 7}, {"Luis", 0}, {"Ana", 9}});
    // Luis was at place 2 and nothing matches him, so the place is cut down to the last one left,
    // 1.
    const ChartModel luisGone = Bars({{"Zoe", 7}, {"Ana", 8.5f}});
    struct Case {
        const char* what;
        // Held by reference: the named models outlive the table, and the temporary empty model
        // lives as long as the array, since brace initialization of an aggregate extends its life.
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
    // The text made for this point turns from "P1 (1; 2)" into "P1 (3; 2)", so it has to be found
    // again by its name.
    moved.points[0].x = 3;
    moved.line->m = 2;
    EXPECT_EQ(KeptPlace(plane(), 0, moved), 0);
    // Place 4 is the line: three points that can be drawn, one named segment, then the line. Its
    // new slope must not lose it.
    EXPECT_EQ(KeptPlace(plane(), 4, moved), 4);
}

// ---- the ring ----

struct Drawn {
    // Held in device pixels, while the tests reason in logical ones; the conversion is left to
    // at().
    QImage image;
    qreal scale;
    // Rounds down to the device pixel that holds the point: 10.3 at scale 2 is 20.6, so pixel 20.
    // There is no check of range, so callers keep their points inside the picture.
    QColor at(QPointF logical) const {
        return image.pixelColor(static_cast<int>(std::floor(logical.x() * scale)),
                                static_cast<int>(std::floor(logical.y() * scale)));
    }
};

// Draws the same layout with or without a ring, so two pictures made with equal arguments differ
// only by what the ring changes. A null element means no ring.
Drawn draw(const ChartModel& model, const ChartLayout& layout, const QPalette& palette, qreal scale,
           const ChartElement* ringed) {
    // The image is sized in device pixels: bounds of 480 by 360 at scale 2 give 960 by 720. It
    // starts uninitialised, so comparing pictures rests on PaintChart covering all of it.
    Drawn drawn{QImage(layout.bounds.size().toSize() * scale, QImage::Format_RGB32), scale};
    // Set before the painter opens, so that painting uses logical coordinates and the layout needs
    // no scaling of its own.
    drawn.image.setDevicePixelRatio(scale);
    QPainter painter(&drawn.image);
    PaintChart(painter, layout, model, palette, QApplication::font(), ringed);
    return drawn;
}

// Along the ring's middle, the ring against the pixels either side of it (2
// logical pixels away, past its half width): at least 3:1 everywhere it shows,
// over the grid and the frame alike. Where a mark or a text lies on it, they
// are drawn over it, whole.
void expectRingStandsOut(const ChartModel& model, const QPalette& palette, qreal scale,
                         const std::string& where) {
    const ChartLayout layout = LayOutChart(model, QRectF(0, 0, 480, 360), QApplication::font());
    // The chart without a ring tells what lies under each sample, which the ringed picture can no
    // longer show.
    const Drawn plain = draw(model, layout, palette, scale, nullptr);
    const ChartColours colours = ColoursFor(palette);
    // Compares exact colours, so a pixel blended at the edge of a mark or a letter does not count
    // as bare and is not measured.
    const auto bare = [&](QPointF at) {
        const QColor there = plain.at(at);
        return there == colours.background || there == colours.grid;
    };
    for (const ChartElement& element : WalkOrder(model)) {
        const Drawn ringed = draw(model, layout, palette, scale, &element);
        const QPainterPath outline = FocusOutline(model, layout, element);
        ASSERT_FALSE(outline.isEmpty());
        // 21 is the highest contrast there is, black on white, so the first sample measured can
        // only keep or lower it.
        double lowest = 21;
        int measured = 0;
        // One hundred samples, from 0.005 to 0.995 of the outline's length. Starting off the ends
        // leaves room for the steps of 0.002 either way taken below.
        for (double t = 0.005; t < 1; t += 0.01) {
            const QPointF on = outline.pointAtPercent(t);
            // Only where the ring is drawn: the line's stays in the frame.
            if (!layout.bounds.adjusted(3, 3, -3, -3).contains(on)) continue;
            // The outline of a line or a segment may run past the plot, where no ring is drawn and
            // a sample would measure the bare background against itself.
            if ((element.kind == Kind::Line || element.kind == Kind::Segment) &&
                !layout.plot.adjusted(3, 3, -3, -3).contains(on))
                continue;
            // The direction of the outline here, taken from two points just before and just after
            // the sample.
            const QPointF along = outline.pointAtPercent(t + 0.002) - outline.pointAtPercent(t - 0.002);
            const double length = std::hypot(along.x(), along.y());
            // Two equal points give no direction, and dividing by their distance would give NAN
            // coordinates.
            if (length == 0) continue;
            // The direction turned a quarter and made one pixel long: (3, 4) has length 5 and
            // gives (-0.8, 0.6).
            const QPointF normal(-along.y() / length, along.x() / length);
            // All three pixels must be bare. A mark drawn over the ring, or next to it, would be
            // measured in place of the ring or its surroundings.
            if (!bare(on) || !bare(on + 2 * normal) || !bare(on - 2 * normal)) continue;
            // The ring drawn there, and the bands either side of it.
            const QColor ring = ringed.at(on);
            // The ring against the palette's background has the stricter limit, 4.5; against
            // whatever is really beside it, grid included, 3 is enough.
            EXPECT_GE(ContrastRatio(ring, ColoursFor(palette).background), 4.5)
                << where << " at " << on.x() << ", " << on.y();
            // Only the worst contrast is kept, so an element that fails is reported once and not
            // for each of its samples.
            for (const QColor& beside : {ringed.at(on + 2 * normal), ringed.at(on - 2 * normal)})
                lowest = std::min(lowest, ContrastRatio(ring, beside));
            ++measured;
        }
        // Without this an outline wholly covered or out of the plot would pass unmeasured, with
        // the lowest contrast still at its starting 21. At least 21 of the 100 samples must count.
        EXPECT_GT(measured, 20) << where << ", element " << ElementText(model, element).toStdString();
        EXPECT_GE(lowest, 3) << where << ", element " << ElementText(model, element).toStdString();
    }
}

// Scale 2 is tried as well because a logical pixel then covers four device pixels, and edges fall
// on other pixels than at scale 1.
TEST(ChartFocusRing, StandsOutOfItsSurroundingsInEveryPalette) {
    for (const NamedPalette& palette : TestPalettes())
        for (qreal scale : {1.0, 2.0})
            for (const ChartModel& model : {class3(), plane()})
                expectRingStandsOut(model, palette.palette, scale,
                                    palette.name + " at " + std::to_string(scale));
}

// Student i has the value i % 11, so values run from 0 to 10 and start again: Alumno 2 has 2,
// Alumno 11 has 0 and Alumno 30 has 8. Names are numbered from 1, places from 0.
ChartModel classOf(int size) {
    std::vector<std::pair<std::string, float>> students;
    for (int i = 1; i <= size; ++i)
        students.emplace_back("Alumno " + std::to_string(i), static_cast<float>(i % 11));
    ChartModel model = Bars(students);
    // Laid across, each student takes a row, so the chart grows in height with the class. The
    // scrolling tests need this.
    model.barsAcross = true;
    return model;
}

// A class's rows stand a line of text apart: the ring around one row leaves
// every text of the rows beside it, and of the ticks, as it was drawn.
TEST(ChartFocusRing, CutsNoTextOfItsNeighbours) {
    const ChartModel model = classOf(30);
    // The height the rows ask for, not a fixed one: this is where they stand closest and a ring is
    // likeliest to touch its neighbours.
    const QRectF bounds(0, 0, 480, ChartRowsHeight(model, QApplication::font()));
    const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
    const QPalette palette = QApplication::palette();
    const QColor background = ColoursFor(palette).background;
    std::vector<QRectF> texts;
    // With the bars lying across, the values are on the horizontal axis, and their texts are the
    // ones below the last row.
    for (const ChartTick& tick : layout.xTicks)
        if (tick.labelled) texts.push_back(tick.box);
    // The first, a middle and the last row: the two ends have the edge of the plot on one side,
    // the middle one has neighbours on both.
    for (qreal scale : {1.0, 2.0})
        for (int ringed : {0, 14, 29}) {
            const ChartElement element{Kind::Bar, ringed};
            const Drawn plain = draw(model, layout, palette, scale, nullptr);
            const Drawn drawn = draw(model, layout, palette, scale, &element);
            std::vector<QRectF> near = texts;
            // The ringed row's own labels are left out, as this test is about the texts around it;
            // the next test covers an element's own.
            for (const ChartLabel& label : layout.labels)
                if (!IsLabelOf(label, element)) near.push_back(label.box);
            int cut = 0;
            // Steps of one device pixel: half a logical pixel at scale 2, so no pixel of a text is
            // skipped.
            for (const QRectF& box : near)
                for (double y = box.top(); y < box.bottom(); y += 1 / scale)
                    for (double x = box.left(); x < box.right(); x += 1 / scale)
                        cut += ContrastRatio(plain.at({x, y}), background) >= 3 &&
                               ContrastRatio(drawn.at({x, y}), background) < 3;
            EXPECT_EQ(cut, 0) << "pixels of text lost around row " << ringed << " at scale " << scale;
        }
}

// The ring marks, never hides: drawn under every mark and text, it changes
// no pixel of any bar, point, arrow, segment, line or label, its element's
// own included, for the charts of the five windows at their hardest.
TEST(ChartFocusRing, HidesNoPixelOfAnyMarkOrText) {
    const ChartModel models[] = {ClassOf(30), HundredValues(), HundredPointsRoundALine(), ComplexResults(),
                                 PlanePoints()};
    const QPalette palette = QApplication::palette();
    for (const ChartModel& model : models) {
        // At least 360 high, and taller when the rows need it, so a class of 30 is not squeezed.
        const QRectF bounds(0, 0, 480, std::max(360.0, ChartRowsHeight(model, QApplication::font())));
        const ChartLayout layout = LayOutChart(model, bounds, QApplication::font());
        // Inside each mark and text, clear of its antialiased edge.
        std::vector<QPointF> inked;
        // Samples one pixel apart, starting 1.5 inside the top left corner. A box 4 wide and high
        // gives 2 by 2 samples; one too thin, such as a bar of value 0, gives none.
        const auto fill = [&](const QRectF& box) {
            for (double y = box.top() + 1.5; y < box.bottom() - 1; y += 1)
                for (double x = box.left() + 1.5; x < box.right() - 1; x += 1) inked.emplace_back(x, y);
        };
        std::vector<QPointF> stroked;
        const QColor lines = ColoursFor(palette).lines;
        // About a hundred samples on the middle of a stroke, those on or past the plot's edge
        // dropped, since lines are cut off there.
        const auto along = [&](QPointF a, QPointF b) {
            for (double t = 0; t <= 1; t += 0.01) {
                const QPointF p = a + (b - a) * t;
                if (layout.plot.adjusted(1, 1, -1, -1).contains(p)) stroked.push_back(p);
            }
        };
        // The whole box of a text is sampled, the blanks between its letters included, so the ring
        // may not pass behind a label either.
        for (const ChartLabel& label : layout.labels) fill(label.box);
        for (std::size_t i = 0; i < model.bars.size(); ++i)
            fill(layout.barRect(static_cast<int>(i), model.bars[i].height));
        for (const ChartPoint& point : model.points) {
            const QPointF at = layout.map(point.x, point.y);
            fill(QRectF(at - QPointF(2, 2), QSizeF(4, 4)));
        }
        for (const ChartSegment& segment : model.segments)
            along(layout.map(segment.x1, segment.y1), layout.map(segment.x2, segment.y2));
        // Filled in by ClipLine and read only when it succeeds. HasFiniteLine is asked first, as
        // the next condition reads the model's line.
        long double x1, y1, x2, y2;
        if (HasFiniteLine(model) &&
            ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
            along(layout.map(x1, y1), layout.map(x2, y2));
        const Drawn plain = draw(model, layout, palette, 1, nullptr);
        const std::vector<ChartElement> order = WalkOrder(model);
        std::vector<ChartElement> tried;
        // Drawing is slow, so a walk of more than 12 elements is sampled: one of 30 tries places
        // 0, 11 and 22, and the last is added after the loop. A short walk is tried whole.
        for (std::size_t i = 0; i<order.size(); i += order.size()> 12 ? 11 : 1) tried.push_back(order[i]);
        // The last element closes the walk and is the line where there is one, so the steps of 11
        // must not miss it. This needs a walk that is not empty.
        tried.push_back(order.back());
        for (const ChartElement& element : tried) {
            const Drawn ringed = draw(model, layout, palette, 1, &element);
            // If no ring were drawn, no pixel would change and the count below would pass for
            // nothing.
            EXPECT_NE(ringed.image, plain.image) << "no ring drawn";
            int changed = 0;
            for (const QPointF& p : inked) changed += ringed.at(p) != plain.at(p);
            // A pixel that is not purely the line's colour is a blend with what lies beneath, and
            // a ring under the line may rightly change it.
            for (const QPointF& p : stroked)  // where the stroke covers its pixel whole
                changed += plain.at(p) == lines && ringed.at(p) != plain.at(p);
            EXPECT_EQ(changed, 0) << model.title.str() << ", ring on "
                                  << ElementText(model, element).toStdString();
        }
    }
}

// ---- on the view ----

class ChartWalkView : public OpenedChart {
protected:
    // Each test starts with Zoe, Ana and Luis on show and nothing reached yet; those that need
    // other data replace the model themselves.
    void SetUp() override { openChart(class3()); }

    ChartView* view() const { return chart->view(); }
    void press(Qt::Key key) { QTest::keyClick(view(), key); }
    // The interface belongs to Qt's accessibility cache: it must not be deleted here, and is asked
    // for anew at each use.
    QAccessibleInterface* picture() const { return QAccessible::queryAccessibleInterface(view()); }
    // The element the picture says has the focus: its name, its place.
    std::string focused() const {
        QAccessibleInterface* element = picture()->focusChild();
        if (!element) return "nothing";
        EXPECT_TRUE(element->state().focused);
        // Each call also checks that the screen reader's side and the walker agree: the focused
        // child's index must be the walker's place. A test that only reads the text gets this
        // check too.
        EXPECT_EQ(picture()->indexOfChild(element), view()->walker().place());
        return (element->text(QAccessible::Name) + ", " + element->text(QAccessible::Description))
            .toStdString();
    }
};

TEST_F(ChartWalkView, ThePictureHasAChildForEachElementAndNoneFocusedUntilAKey) {
    const DecimalSeparatorScope comma(",");
    ASSERT_EQ(picture()->role(), QAccessible::Chart);
    ASSERT_EQ(picture()->childCount(), 3);
    EXPECT_EQ(picture()->child(1)->text(QAccessible::Name), QString("Ana: 8,5"));
    EXPECT_EQ(picture()->child(1)->text(QAccessible::Description), QString("2 de 3"));
    EXPECT_EQ(picture()->child(1)->role(), QAccessible::Client);
    EXPECT_EQ(picture()->child(1)->parent(), picture());
    // Both rectangles are in screen coordinates, as accessibility asks, so they compare directly.
    EXPECT_TRUE(picture()->rect().contains(picture()->child(1)->rect()));
    // Luis has the value 0, yet his element needs a rectangle whose middle finds him again.
    // Comparing pointers also asks that the same child be handed out each time.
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
    // The announcement lasts until another replaces it. The fourth key, Right on Luis, cannot move
    // and tells "Último"; the fifth moves up to Ana and leaves "Último" standing, until Left on
    // Zoe tells "Primero".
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
    // Taken before any key, and used twice: the walked view must differ from it, and the chart's
    // copied picture must equal it.
    const QImage before = view()->grab().toImage();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_TRUE(ExpectSoon([] { return !ShownToolTip().empty(); }, "the tooltip"));
    EXPECT_EQ(ShownToolTip(), "Ana: 8,5");
    EXPECT_NE(view()->grab().toImage(), before);
    // The copied picture is the chart alone.
    EXPECT_EQ(chart->image().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ChartWalkView, WithoutTheKeyboardTheChartLooksAsBefore) {
    const QImage unwalked = view()->grab().toImage();
    press(Qt::Key_End);
    // The window loses the keyboard but stays open, so the ring must go while the place reached is
    // kept for the return.
    owner.activateWindow();
    ASSERT_TRUE(ExpectSoon([this] { return !view()->hasFocus(); }, "the owner to take the keyboard"));
    EXPECT_EQ(view()->grab().toImage(), unwalked);
    // No child has the focus now, though the walker still has its place; the last line of the test
    // shows that it was kept.
    EXPECT_EQ(focused(), "nothing");
    // Back in the chart, the walk is where it was.
    chart->activateWindow();
    ASSERT_TRUE(ExpectSoon([this] { return view()->hasFocus(); }, "the chart to take the keyboard back"));
    EXPECT_EQ(focused(), "Luis: 0, 3 de 3");
}

// No decimal separator is set in this test, so the values are said with a point, "8.5".
TEST_F(ChartWalkView, TheWalkFollowsTheDataAndEscapeStillCloses) {
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    chart->setModel(Bars({{"Zoe", 7}, {"Ana", 8.5f}, {"Luis", 0}, {"Carmen", 6.7f}}));
    EXPECT_EQ(focused(), "Ana: 8.5, 2 de 4");
    // Sorted by name, Ana comes first: the same student is at place 0 of 4, and the walk goes with
    // her rather than staying at place 1.
    chart->setModel(Bars({{"Ana", 8.5f}, {"Carmen", 6.7f}, {"Luis", 0}, {"Zoe", 7}}));
    EXPECT_EQ(focused(), "Ana: 8.5, 1 de 4");
    EXPECT_EQ(picture()->childCount(), 4);
    chart->setModel(ChartModel{});
    EXPECT_EQ(focused(), "nothing");
    EXPECT_EQ(picture()->childCount(), 0);
    press(Qt::Key_Right);  // nothing to walk: nothing happens
    EXPECT_EQ(view()->walker().place(), NoPlace);
    // The empty chart left the walk at NoPlace, so this also shows that a walk can begin again
    // once there are data.
    chart->setModel(class3());
    press(Qt::Key_End);
    press(Qt::Key_Escape);
    // Closing may delete the window at once or later. The pointer turns null on deletion, so it is
    // tested before the window is asked anything.
    EXPECT_TRUE(chart.isNull() || chart->closed());
}

// ---- the mouse and the walk as one ----

// Where the pointer rests, and the tooltip it gives: every element the walk
// reaches is named under the pointer too.
TEST_F(ChartWalkView, EachKindOfElementIsNamedUnderThePointer) {
    const DecimalSeparatorScope comma(",");
    struct Hover {
        const char* what;
        ChartModel model;
        // A function and not a point, because positions are known only once the view has laid out
        // this model at its own size and font.
        std::function<QPointF(const ChartLayout&)> at;
        std::string tip;
    };
    ChartModel twoPoints = TwoPoints({1, 2}, {4, 6}, {4.0f / 3, 2.0f / 3});
    twoPoints.segments[0].label = "d = 5";
    twoPoints.line->label = "Y = 1,33333337306976x +0,666666626930237";
    // Gives the first label of its kind, hence "Zoe" among the bars and P1 among the points below.
    const auto labelOf = [](const ChartLayout& layout, ChartLabel::Kind kind) {
        for (const ChartLabel& label : layout.labels)
            if (label.kind == kind) return label.box.center();
        ADD_FAILURE() << "no label of that kind";
        return QPointF();
    };
    ChartModel regression = Scatter({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, XY{0.8f, 0.5f});
    regression.line->label = "Y = 0,8x +0,5";
    // The points probed follow from the data: the regression at x = 2.5 is 0.8 · 2.5 + 0.5 = 2.5,
    // and the middle of the distance, (2.5; 4), lies on the plane's line. Offsets of a pixel or
    // two check that the pointer need not be exact.
    const Hover hovers[] = {
        {"bar", class3(), [](const ChartLayout& l) { return l.barRect(1, 8.5f).center(); }, "Ana: 8,5"},
        {"bar's name", class3(), [&](const ChartLayout& l) { return labelOf(l, ChartLabel::Kind::Name); },
         "Zoe: 7"},
        {"point", twoPoints, [](const ChartLayout& l) { return l.map(4, 6) + QPointF(2, -1); }, "P2 (4; 6)"},
        {"point's label", twoPoints,
         [&](const ChartLayout& l) { return labelOf(l, ChartLabel::Kind::Point); }, "P1 (1; 2)"},
        {"segment's label", twoPoints,
         [&](const ChartLayout& l) { return labelOf(l, ChartLabel::Kind::Segment); }, "d = 5"},
        // The distance lies along the plane's line: both are named there.
        {"segment on the line", twoPoints,
         [](const ChartLayout& l) { return (l.map(1, 2) + l.map(4, 6)) / 2; },
         "d = 5\nY = 1,33333337306976x +0,666666626930237"},
        {"regression line", regression, [](const ChartLayout& l) { return l.map(2.5, 2.5) + QPointF(0, 1); },
         "Y = 0,8x +0,5"},
        {"regression's legend", regression, [](const ChartLayout& l) { return l.legend.center(); },
         "Y = 0,8x +0,5"},
        {"legend", twoPoints, [](const ChartLayout& l) { return l.legend.center(); },
         "Y = 1,33333337306976x +0,666666626930237"},
        {"nothing", twoPoints, [](const ChartLayout& l) { return l.plot.topLeft() + QPointF(3, 3); }, ""},
    };
    for (const Hover& hover : hovers) {
        chart->setModel(hover.model);
        // Made after the model is set, with the view's own rectangle and font, so that it matches
        // what the view has drawn.
        const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
        EXPECT_EQ(ToolTipAt(view(), hover.at(layout).toPoint()), hover.tip) << hover.what;
    }
}

// The line named from its legend: the tooltip stands beside the legend, not
// over it, rather than beside the line far from the pointer.
TEST_F(ChartWalkView, TheLinesTooltipFromItsLegendStandsBesideTheLegend) {
    ChartModel regression = Scatter({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, XY{0.8f, 0.5f});
    chart->setModel(regression);
    const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
    const QPoint at = layout.legend.center().toPoint();
    // Carries the place both in the view and on the screen, as a real hover would. Sent directly,
    // it is handled before sendEvent returns, so no waiting is needed.
    QHelpEvent help(QEvent::ToolTip, at, view()->mapToGlobal(at));
    QApplication::sendEvent(view(), &help);
    ASSERT_EQ(ShownToolTip(), "recta");
    const QRect tip = view()->tipWindow()->geometry();
    // The tooltip is a window of its own with a place on the screen, so the legend is taken there
    // too before they are compared.
    const QRect legend(view()->mapToGlobal(layout.legend.toAlignedRect().topLeft()),
                       layout.legend.toAlignedRect().size());
    EXPECT_FALSE(tip.intersects(legend));
    // Clear of the legend, but touching it once grown by 20 pixels on each side: near, without
    // fixing which side.
    EXPECT_TRUE(tip.intersects(legend.adjusted(-20, -20, 20, 20))) << "beside the legend";
}

TEST_F(ChartWalkView, HoverShowsTheHoveredElementAndLeavingGivesTheWalksBack) {
    const DecimalSeparatorScope comma(",");
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_TRUE(ExpectSoon([] { return ShownToolTip() == "Ana: 8,5"; }, "Ana's tooltip"));
    const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
    // A bar of value 0 has no height, so its middle is on the axis; one pixel up is inside the
    // plot.
    const QPoint luis = layout.barRect(2, 0).center().toPoint() + QPoint(0, -1);
    QHelpEvent help(QEvent::ToolTip, luis, view()->mapToGlobal(luis));
    QApplication::sendEvent(view(), &help);
    EXPECT_EQ(ShownToolTip(), "Luis: 0");
    EXPECT_EQ(focused(), "Ana: 8,5, 2 de 3") << "hovering leaves the walk where it is";
    // Leaving must bring back the walk's own tooltip, not merely hide the hovered one, because Ana
    // is still the element reached.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view(), &leave);
    EXPECT_EQ(ShownToolTip(), "Ana: 8,5");
}

TEST_F(ChartWalkView, AClickMakesItsElementTheOneReached) {
    const DecimalSeparatorScope comma(",");
    const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
    const QImage unwalked = view()->grab().toImage();
    // A click does what the keys do: it sets the walker's place, so the focus, the tooltip and the
    // ring follow from it.
    QTest::mouseClick(view(), Qt::LeftButton, {}, layout.barRect(2, 0).center().toPoint() + QPoint(0, -1));
    EXPECT_EQ(focused(), "Luis: 0, 3 de 3");
    EXPECT_TRUE(ExpectSoon([] { return ShownToolTip() == "Luis: 0"; }, "Luis's tooltip"));
    EXPECT_NE(view()->grab().toImage(), unwalked) << "the ring";
    press(Qt::Key_Up);  // the walk goes on from the bar clicked
    EXPECT_EQ(focused(), "Ana: 8,5, 2 de 3");
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(2, 2));  // nothing there: the walk stays
    EXPECT_EQ(focused(), "Ana: 8,5, 2 de 3");

    // On a plane: a point's label, the distance's label, the legend.
    ChartModel twoPoints = TwoPoints({1, 2}, {4, 6}, {4.0f / 3, 2.0f / 3});
    twoPoints.segments[0].label = "d = 5";
    chart->setModel(twoPoints);
    // Worked out again, since the layout above belongs to the bars and its places mean nothing on
    // the plane.
    const ChartLayout plane = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
    // Chosen by kind and item, so that P2's label can be clicked and not just the first point's.
    const auto labelOf = [&](ChartLabel::Kind kind, int item) {
        for (const ChartLabel& label : plane.labels)
            if (label.kind == kind && label.item == item) return label.box.center().toPoint();
        ADD_FAILURE() << "no such label";
        return QPoint();
    };
    // The walk has four places here: P1, P2, the distance and the line. Each click goes to another
    // element than the one before, so a click that did nothing would be noticed.
    const std::pair<QPoint, const char*> clicks[] = {
        {labelOf(ChartLabel::Kind::Point, 1), "P2 (4; 6), 2 de 4"},
        {labelOf(ChartLabel::Kind::Segment, 0), "d = 5, 3 de 4"},
        {plane.legend.center().toPoint(), "recta, 4 de 4"},
        {plane.map(1, 2).toPoint(), "P1 (1; 2), 1 de 4"},
    };
    for (const auto& [at, reached] : clicks) {
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        EXPECT_EQ(focused(), reached);
    }
}

// After End in a class of 30, the window made small: the tooltip follows its
// row back into sight, and never stands on the desktop below the window.
TEST_F(ChartWalkView, TheTooltipGoesOrFollowsWhenItsElementLeavesTheView) {
    chart->setModel(classOf(30));
    press(Qt::Key_End);
    // Far less height than 30 rows need, so the last row, just reached, would fall out of sight
    // unless the view scrolled after it.
    chart->resize(300, 200);
    const ChartTipWindow* tip = view()->tipWindow();
    const QWidget* viewport = view()->parentWidget();
    // The tooltip may stand outside the part in sight, but only by its own size and a gap of 8:
    // one of 60 by 20 may reach 68 pixels to the side and 28 above or below.
    const auto beside = [&] {
        const QRect sight(viewport->mapToGlobal(QPoint()), viewport->size());
        return tip->isVisible() &&
               sight.adjusted(-tip->width() - 8, -tip->height() - 8, tip->width() + 8, tip->height() + 8)
                   .contains(tip->geometry());
    };
    EXPECT_TRUE(ExpectSoon(beside, "the tooltip beside the chart in sight"));
    // Scrolled away by the wheel or the bar, it goes; back, it comes back.
    auto* scroll = static_cast<QScrollArea*>(viewport->parentWidget());
    // Back to the top, where the last row is out of sight. The walk itself does not move, which is
    // why the tooltip can return once the row does.
    scroll->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(ExpectSoon([&] { return !tip->isVisible(); }, "the tooltip to go with its row"));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(ExpectSoon(beside, "the tooltip back beside its row"));
}

TEST_F(ChartWalkView, AnElementOutOfSightIsScrolledIntoIt) {
    const ChartModel hundred = classOf(100);
    chart->setModel(hundred);
    QWidget* viewport = view()->parentWidget();
    // If the whole class fitted, each row would be in sight without any scrolling and the checks
    // below would prove nothing.
    ASSERT_LT(viewport->height(), view()->height()) << "a class of 100 scrolls";
    // Whole in sight, above the value axis pinned at the bottom.
    const auto inSight = [&] {
        // Laid out at each call from the view as it is then. The walk must have an element
        // reached, as the current one is read without asking, so this is called only after a key.
        const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
        const QRect box = ElementBox(view()->model(), layout, *view()->walker().current()).toAlignedRect();
        // Two conditions: the whole box lies within the viewport, and the pinned axis, which is
        // drawn over the rows, does not cover it. The first is measured in the viewport's
        // coordinates, the second in the view's.
        return viewport->rect().contains(QRect(view()->mapTo(viewport, box.topLeft()), box.size())) &&
               !view()->pinnedAxis().intersects(QRectF(box));
    };
    // A jump to the end, a step back from it, a jump to the start and a step on from there, which
    // leaves the walk at place 1, Alumno 2.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_Down}) {
        press(key);
        EXPECT_TRUE(inSight()) << QTest::toString(key) << ": " << focused();
    }
    EXPECT_EQ(focused(), "Alumno 2: 2, 2 de 100");
    // From place 1, 48 steps lead to place 49, Alumno 50, passing the bottom of the part in sight
    // on the way.
    for (int i = 0; i < 48; ++i) press(Qt::Key_Down);
    EXPECT_TRUE(inSight()) << focused();
}

// A class that scrolls keeps its value axis in sight: pinned at the bottom of
// the part shown wherever it has scrolled to, drawn there as the axis's own
// row is, and only there once that row comes into sight.
TEST_F(ChartWalkView, TheValueAxisStaysInSightWhileTheClassScrolls) {
    chart->setModel(classOf(100));
    QWidget* viewport = view()->parentWidget();
    ASSERT_LT(viewport->height(), view()->height()) << "a class of 100 scrolls";
    // Grabs from the viewport and not from the view, so the picture is what is really in sight.
    // Pending events go first, or the scroll just asked for might not be drawn yet.
    const auto shownAt = [&](const QRectF& area) {
        QCoreApplication::processEvents();
        return viewport->grab(area.toAlignedRect().translated(view()->mapTo(viewport, QPoint(0, 0))))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    std::vector<QImage> pinned;
    // Pinned once at the top and once half way: from the first row, 50 steps reach place 50, row
    // 51 of 100.
    for (int middle = 0; middle < 2; ++middle) {
        press(Qt::Key_Home);
        if (middle)
            for (int i = 0; i < 50; ++i) press(Qt::Key_Down);
        QCoreApplication::processEvents();
        const QRectF band = view()->pinnedAxis();
        ASSERT_FALSE(band.isEmpty()) << "scrolled to row " << view()->walker().place();
        const QRect shown = view()->visibleArea();
        // One pixel is allowed below, for a band whose edge falls on a fraction.
        EXPECT_TRUE(QRectF(shown).adjusted(0, 0, 0, 1).contains(band));
        // An integer rectangle's bottom is its last row, one less than its edge: 300 rows from 0
        // end at 299, while the band's edge is at 300.
        EXPECT_NEAR(band.bottom(), shown.bottom() + 1, 1);
        pinned.push_back(shownAt(band));
    }
    press(Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view()->pinnedAxis().isEmpty()) << "the axis's own row is in sight";
    const ChartLayout layout = LayOutChart(view()->model(), QRectF(view()->rect()), view()->font());
    // As high as the pinned band, so that the two can be compared. An image's height is in device
    // pixels, hence the division: 40 at a ratio of 2 is 20 in the view.
    const QRectF ownRow(0, layout.plot.bottom(), view()->width(),
                        pinned.front().height() / pinned.front().devicePixelRatio());
    const QImage own = shownAt(ownRow);
    for (const QImage& image : pinned) {
        // The loops below read both images by the same coordinates, so a difference in size must
        // end the test first.
        ASSERT_EQ(image.size(), own.size());
        int same = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) same += image.pixel(x, y) == own.pixel(x, y);
        // A few pixels may differ, up to 3 in 100: of 300 by 20, 6000 in all, at least 5820 must
        // be the same.
        EXPECT_GE(same, own.width() * own.height() * 97 / 100) << "the pinned axis is not drawn as the axis";
    }
}

}  // namespace
