// The chart as drawn: rendered offscreen at scale factors 1 and 2 and checked
// for the marks where the axes put them, never against a stored picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cfloat>
#include <cmath>
#include <functional>

#include "ChartSamples.h"
#include "chart/ChartPainter.h"
#include "text/Conversions.h"

// Paints sample charts into a QImage and compares single pixels with the colours and positions
// expected there. render() runs PaintChart and then LayOutChart on the same model, bounds and
// font, so a Rendered holds both the picture and the geometry to judge it by. Tests turn data
// values into logical points with expectedAt, and Rendered multiplies by the scale when it reads a
// pixel. Fonts and text drawing need a live QApplication before any test runs. The decimal
// separator is shared between tests, so the ChartRenderingTest fixture resets it around each one.
void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }

namespace {

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    return palette;
}

// Each foreground already clears 4.5:1 on black (white 21:1, yellow about 19.6:1), so a test can
// demand that ColoursFor leaves them alone.
QPalette highContrastPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::Link, Qt::yellow);
    return palette;
}

// A palette whose accents vanish into the background, and a text that nearly does.
QPalette poorPalette() {
    QPalette palette;
    // On this mid grey white reaches only about 3.95:1 and black about 5.3:1, so 4.5:1 can be had
    // only by going darker, even for the text, which starts out lighter than the background.
    palette.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Text, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Link, QColor(0x70, 0x80, 0x90));
    return palette;
}

TEST(ChartColours, ContrastRatioFollowsWcag) {
    // Relative luminance is 0 for black and 1 for white, so the ratio is (1 + 0.05) / (0 + 0.05) =
    // 21, the largest there is. The darker colour is passed first, so the lighter one must go on
    // top whatever the argument order. Equal colours give 1, the smallest ratio.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1, 1e-9);
    // #777 on white is the well-known near miss: 4.48:1.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

TEST(ChartColours, EveryPairContrastsInEveryPalette) {
    const std::pair<const char*, QPalette> palettes[] = {{"light", QApplication::palette()},
                                                         {"dark", darkPalette()},
                                                         {"high contrast", highContrastPalette()},
                                                         {"poor", poorPalette()}};
    for (const auto& [name, palette] : palettes) {
        const ChartColours colours = ColoursFor(palette);
        // The base colour has to survive unchanged even in the poor palette, so contrast may be
        // gained only by moving the other colours.
        EXPECT_EQ(colours.background, palette.color(QPalette::Base)) << name;
        EXPECT_GE(ContrastRatio(colours.ink, colours.background), 4.5) << name;
        EXPECT_GE(ContrastRatio(colours.marks, colours.background), 4.5) << name;
        EXPECT_GE(ContrastRatio(colours.lines, colours.background), 4.5) << name;
    }
    // A palette that contrasts already is used as it stands.
    const ChartColours contrast = ColoursFor(highContrastPalette());
    EXPECT_EQ(contrast.ink, QColor(Qt::white));
    // Yellow is set only as Link in that palette, so this also ties the line colour to that role.
    EXPECT_EQ(contrast.lines, QColor(Qt::yellow));
}

// The image is measured in device pixels, while the layout and the points passed to at, colourNear
// and inky are in logical units; scale converts between them. render() fills this by position, so
// the order of the fields matters.
struct Rendered {
    QImage image;
    ChartLayout layout;
    ChartColours colours;
    qreal scale;

    // Truncates to the pixel that contains the point: at scale 2, (10.3, 4.7) reads pixel (20, 9).
    // The point must lie inside the image, as there is no range check here.
    QColor at(QPointF logical) const {
        return image.pixelColor(static_cast<int>(logical.x() * scale), static_cast<int>(logical.y() * scale));
    }
    // Whether a pixel of this colour lies within radius (logical) of a point.
    bool colourNear(QPointF logical, const QColor& colour, double radius) const {
        // Steps by one device pixel over a square, not a disc: radius 1 tries 3 by 3 points at
        // scale 1 and 5 by 5 at scale 2.
        for (double dy = -radius; dy <= radius; dy += 1 / scale)
            for (double dx = -radius; dx <= radius; dx += 1 / scale) {
                const QPointF p = logical + QPointF(dx, dy);
                // Near an edge the square may reach past the image, where at() has no pixel to
                // read.
                if (p.x() < 0 || p.y() < 0 || p.x() * scale >= image.width() ||
                    p.y() * scale >= image.height())
                    continue;
                // The match is exact, so an antialiased blend does not count; some pixel must
                // carry the full colour.
                if (at(p) == colour) return true;
            }
        return false;
    }
    // Pixels nearer the ink than the background: text, ticks and frame.
    bool inky(QPointF logical) const {
        const QColor c = at(logical);
        const auto distance = [&](const QColor& to) {
            return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) +
                   std::abs(c.blue() - to.blue());
        };
        // With black ink on white, a grey of 100 is 300 from the ink and 465 from the background,
        // so it counts as ink; a grey of 128 is 384 against 381 and does not. Marks and lines
        // count as well if their colour is nearer the ink.
        return distance(colours.ink) < distance(colours.background);
    }
    // Counts device pixels of exactly this colour, so the same chart gives a larger number at
    // scale 2; the tests use it only as a lower bound.
    int count(const QColor& colour) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }
};

// The size is in logical units: 480 by 360 at scale 2 makes an image of 960 by 720 pixels.
Rendered render(const ChartModel& model, qreal scale, QSize size = {480, 360},
                const QPalette& palette = QApplication::palette()) {
    Rendered rendered{
        QImage(size * scale, QImage::Format_ARGB32_Premultiplied), {}, ColoursFor(palette), scale};
    // Must be set before the painter is opened, so that PaintChart draws in logical units and the
    // scale is applied underneath it.
    rendered.image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels. Starting from transparent, a spot the painter leaves
    // out cannot pass for the opaque background.
    rendered.image.fill(Qt::transparent);
    const QRectF bounds(QPointF(0, 0), QSizeF(size));
    {
        // The inner block ends the painter before the image is read or handed back.
        QPainter painter(&rendered.image);
        PaintChart(painter, bounds, model, palette, QApplication::font());
    }
    // Takes the same arguments as the painting above; with another font or other bounds the
    // expected positions would no longer match the picture.
    rendered.layout = LayOutChart(model, bounds, QApplication::font());
    return rendered;
}

// Where a value of the data must land: linear in the view, y upwards.
QPointF expectedAt(const ChartLayout& layout, double x, double y) {
    const QRectF& plot = layout.plot;
    // With a view of 0 to 4 on a plot starting at 50 and 400 wide, x = 1 lands at 50 + 1/4 * 400 =
    // 150. The vertical term is subtracted from the bottom because Qt's y grows downwards. Neither
    // range may be empty, or this divides by zero.
    return {plot.left() + (x - static_cast<double>(layout.x.lo)) /
                              static_cast<double>(layout.x.hi - layout.x.lo) * plot.width(),
            plot.bottom() - (y - static_cast<double>(layout.y.lo)) /
                                static_cast<double>(layout.y.hi - layout.y.lo) * plot.height()};
}

// The runs of ink along a row (or a column) of logical pixels: one per tick mark.
int inkRuns(const Rendered& r, std::function<QPointF(double)> along, double from, double to) {
    int runs = 0;
    bool inside = false;
    // One device pixel per step, so that a thin tick is not stepped over.
    for (double t = from; t <= to; t += 1 / r.scale) {
        const bool ink = r.inky(along(t));
        // Only the change from background to ink counts, so a tick several pixels wide adds one.
        // Two ticks with no gap between them would merge into one run.
        if (ink && !inside) ++runs;
        inside = ink;
    }
    return runs;
}

// The parameter is the scale factor, so each test runs once for every factor listed where the
// suite is instantiated.
class ChartRenderingTest : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
    // Runs even after a failed ASSERT has left the test early, so a comma set by one test cannot
    // reach the next.
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_P(ChartRenderingTest, ImageHasThePixelsOfTheScaleFactor) {
    const Rendered r = render(Scatter({{1, 1}}), GetParam(), {300, 200});
    EXPECT_EQ(r.image.size(), QSize(300, 200) * GetParam());
    // Every pixel painted: the background is opaque.
    EXPECT_EQ(r.image.pixelColor(0, 0), r.colours.background);
    EXPECT_EQ(r.image.pixelColor(r.image.width() - 1, r.image.height() - 1), r.colours.background);
}

TEST_P(ChartRenderingTest, PointsLandWhereTheAxesPutThem) {
    // Uneven values, one of them negative and one fractional, so that swapped or mirrored axes
    // would move the points to other places.
    const std::vector<XY> points = {{1, 3}, {2, 5}, {3, 7}, {-4, 0.5f}};
    const Rendered r = render(Scatter(points), GetParam());
    for (const XY& p : points) {
        const QPointF centre = expectedAt(r.layout, p.first, p.second);
        EXPECT_EQ(r.at(centre), r.colours.marks) << p.first << ", " << p.second;
    }
    // And nowhere else: every pixel of the point colour is within a dot of a point.
    for (int y = 0; y < r.image.height(); ++y)
        for (int x = 0; x < r.image.width(); ++x) {
            if (r.image.pixelColor(x, y) != r.colours.marks) continue;
            const QPointF pixel(x / r.scale, y / r.scale);
            bool nearOne = false;
            for (const XY& p : points) {
                const QPointF d = pixel - expectedAt(r.layout, p.first, p.second);
                // The distance is in logical units, so the same 5 holds at both scales.
                nearOne = nearOne || std::hypot(d.x(), d.y()) <= 5;
            }
            // ASSERT ends the test at the first stray pixel instead of reporting each one.
            ASSERT_TRUE(nearOne) << "stray mark at " << x << ", " << y;
        }
}

// A point on the line, in a palette that gives points and lines one colour
// (as a high-contrast theme may): told apart by an outline of the ink round
// the point, and the background between it and the line.
TEST_P(ChartRenderingTest, APointOnALineOfItsColourKeepsAnOutlineOfItsOwn) {
    QPalette palette = highContrastPalette();
    // Points and line now share one colour. The ASSERT below confirms it, since otherwise the
    // outline would not be what tells them apart.
    palette.setColor(QPalette::Link, palette.color(QPalette::Highlight));
    // The pair is slope and intercept: y = x runs through all three points, and the middle one has
    // line on both sides.
    const Rendered r = render(Scatter({{1, 1}, {2, 2}, {3, 3}}, XY{1, 0}), GetParam(), {480, 360}, palette);
    ASSERT_EQ(r.colours.marks, r.colours.lines);
    const QPointF centre = expectedAt(r.layout, 2, 2);
    EXPECT_EQ(r.at(centre), r.colours.marks);
    // Round the point, off the line's way: the ink's outline, then the background.
    const double outline = ChartMetrics::PointRadius + 0.25, gap = ChartMetrics::PointRadius + 1.6;
    // The line rises to the right, so straight up, down, left and right all step off it.
    for (const QPointF direction : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
        EXPECT_TRUE(r.inky(centre + direction * outline)) << direction.x() << "," << direction.y();
        // The palette's cyan is nearer white than black (249 against 516), so inky would hold on
        // the line too; false means background.
        EXPECT_FALSE(r.inky(centre + direction * gap)) << direction.x() << "," << direction.y();
        EXPECT_NE(r.at(centre + direction * gap), r.colours.lines) << direction.x() << "," << direction.y();
    }
}

TEST_P(ChartRenderingTest, EveryTickIsMarkedAndLabelledWithTheLocalesSeparator) {
    // Has to come before render(), because the tick texts are made during layout.
    SetDecimalSeparator(",");
    const Rendered r = render(Scatter({{0, 0}, {1.5f, 0.25f}}), GetParam());
    const QRectF plot = r.layout.plot;
    ASSERT_GE(r.layout.xTicks.size(), 4u);
    ASSERT_GE(r.layout.yTicks.size(), 4u);
    // Tick marks stand out of the frame: count them just outside it.
    EXPECT_EQ(
        inkRuns(
            r, [&](double x) { return QPointF(x, plot.bottom() + 2.5); }, plot.left() - 1, plot.right() + 1),
        static_cast<int>(r.layout.xTicks.size()));
    // The scan starts and ends one unit beyond the plot, so that a tick level with the frame's
    // corner is counted too.
    EXPECT_EQ(
        inkRuns(
            r, [&](double y) { return QPointF(plot.left() - 2.5, y); }, plot.top() - 1, plot.bottom() + 1),
        static_cast<int>(r.layout.yTicks.size()));
    // Makes sure at least one label has a fraction; with whole numbers alone the separator would
    // go untested.
    bool decimals = false;
    for (const ChartTick& tick : r.layout.xTicks) {
        EXPECT_TRUE(tick.labelled) << tick.text.toStdString();  // room enough for all at this size
        EXPECT_EQ(tick.text.toStdString(), FloatToStr(tick.value).str());
        EXPECT_FALSE(tick.text.contains('.'));
        decimals = decimals || tick.text.contains(',');
        // The label's ink under its tick.
        const double top = plot.bottom() + 7, height = QFontMetricsF(QApplication::font()).height();
        // Looks for ink in a box 6 units wide and one line of text high, centred on the tick; the
        // half-unit step is one device pixel at scale 2.
        bool ink = false;
        for (double y = top; y < top + height && !ink; y += 0.5)
            for (double x = tick.at - 3; x <= tick.at + 3 && !ink; x += 0.5) ink = r.inky(QPointF(x, y));
        EXPECT_TRUE(ink) << "no label under " << tick.text.toStdString();
    }
    EXPECT_TRUE(decimals);
}

TEST_P(ChartRenderingTest, LineCrossesTheWholeViewAndStaysInsideIt) {
    // Slope 2 and intercept 1, so y = 2x + 1 passes through all three points.
    const ChartModel model = Scatter({{1, 3}, {2, 5}, {3, 7}}, XY{2, 1});
    const Rendered r = render(model, GetParam());
    // On the line at several x across the view, clear of the points and the legend.
    for (const double x : {0.6, 1.5, 2.5, 3.3}) {
        // The layout chooses the view, so a sample outside it is skipped: x = 3.3 needs y = 7.6 to
        // be in view.
        if (x < r.layout.x.lo || x > r.layout.x.hi || 2 * x + 1 > r.layout.y.hi || 2 * x + 1 < r.layout.y.lo)
            continue;
        EXPECT_TRUE(r.colourNear(expectedAt(r.layout, x, 2 * x + 1), r.colours.lines, 1)) << x;
    }
    // Outside the plot there is no line colour but the legend's sample.
    const QRectF plot = r.layout.plot;
    // Visits each device pixel but leaves a margin of one unit round the plot, where the edge of
    // the line may spill.
    for (int y = 0; y < r.image.height(); ++y)
        for (int x = 0; x < r.image.width(); ++x)
            if (!plot.adjusted(-1, -1, 1, 1).contains(QPointF(x / r.scale, y / r.scale)) &&
                !r.layout.legend.contains(QPointF(x / r.scale, y / r.scale))) {
                ASSERT_NE(r.image.pixelColor(x, y), r.colours.lines) << x << ", " << y;
            }
}

TEST_P(ChartRenderingTest, BarsStandOnZeroInOrderWithTheirNames) {
    const ChartModel model = Bars({{"Ana", 7}, {"Luis", 9.5f}, {"Eva", -2}});
    const Rendered r = render(model, GetParam());
    // The checks below use bar geometry, so stop here if the layout chose another kind.
    ASSERT_EQ(r.layout.kind, ChartLayout::Kind::Bars);
    // Evenly spread, the first and last clear of the frame.
    const double slot = (r.layout.plot.width() - 2 * ChartMetrics::BarInset) / 3;
    EXPECT_GE(r.layout.barRect(0, 7).left() - r.layout.plot.left(), ChartMetrics::BarInset);
    EXPECT_GE(r.layout.plot.right() - r.layout.barRect(2, -2).right(), ChartMetrics::BarInset);
    // Bar centres sit 0.5, 1.5 and 2.5 slots in from the inset left edge.
    for (int i = 0; i < 3; ++i) {
        const double height = model.bars[i].height,
                     centre = r.layout.plot.left() + ChartMetrics::BarInset + slot * (i + 0.5);
        EXPECT_DOUBLE_EQ(r.layout.barCentre(i), centre);
        // Only y is used, so the x of 0 is arbitrary. Halfway between zero and top lies inside the
        // bar for either sign; for -2 the top is below zero, so "beyond" is further down.
        const double zero = expectedAt(r.layout, 0, 0).y(), top = expectedAt(r.layout, 0, height).y();
        EXPECT_EQ(r.at(QPointF(centre, (zero + top) / 2)), r.colours.marks) << i;
        // Beyond the bar's top, the background (or its value label).
        EXPECT_NE(r.at(QPointF(centre, top + (height > 0 ? -20 : 20))), r.colours.marks) << i;
        // The name under the plot.
        bool ink = false;
        for (double y = r.layout.plot.bottom() + 6; y < r.layout.plot.bottom() + 20 && !ink; y += 0.5)
            for (double x = centre - 8; x <= centre + 8 && !ink; x += 0.5) ink = r.inky(QPointF(x, y));
        EXPECT_TRUE(ink) << "no name under bar " << i;
    }
}

TEST_P(ChartRenderingTest, ArrowsRunFromZeroToEachNumber) {
    // 1 + 2i and 3 - 4i: results spread over the plane, labels clear of the arrows' middles.
    const std::vector<std::pair<std::string, XY>> numbers = {
        {"Z1", {1, 2}},     {"Z2", {3, -4}},       {"Suma", {4, -2}},
        {"Resta", {-2, 6}}, {"Producto", {11, 2}}, {"Cociente", {-0.2f, 0.4f}}};
    // The last four entries are true results for these numbers: the product is (3 + 8) + (6 - 4)i
    // = 11 + 2i, and the quotient (-5 + 10i) / 25 = -0.2 + 0.4i.
    const Rendered r = render(ArrowsFromZero(numbers), GetParam());
    for (const XY& z : {numbers[1].second, numbers[2].second, numbers[3].second, numbers[4].second}) {
        // The middle of an arrow that starts at zero is half its number: 3 - 4i is probed at (1.5,
        // -2).
        const QPointF along = expectedAt(r.layout, z.first * 0.5, z.second * 0.5);
        EXPECT_TRUE(r.colourNear(along, r.colours.lines, 1)) << z.first << ", " << z.second;
    }
}

TEST_P(ChartRenderingTest, EqualScaleGivesAUnitTheSameLengthOnBothAxes) {
    // A moderate, a tall and a wide shape, so that neither axis can always be the one that sets
    // the scale.
    for (const QSize size : {QSize(480, 360), QSize(300, 600), QSize(900, 250)}) {
        // The data spans 10 in x but only 1 in y, so fitting each axis on its own would give
        // unequal units.
        const ChartModel model = TwoPoints({0, 0}, {10, 1}, {0.1f, 0});
        const Rendered r = render(model, GetParam(), size);
        // Data units per logical unit of length; the two axes must agree whatever the shape of the
        // plot.
        const double perPixelX = static_cast<double>(r.layout.x.hi - r.layout.x.lo) / r.layout.plot.width();
        const double perPixelY = static_cast<double>(r.layout.y.hi - r.layout.y.lo) / r.layout.plot.height();
        EXPECT_NEAR(perPixelX / perPixelY, 1, 1e-9) << size.width() << "x" << size.height();
        // The points stay in view, at their places.
        for (const ChartPoint& p : model.points)
            EXPECT_EQ(r.at(expectedAt(r.layout, p.x, p.y)), r.colours.marks);
        EXPECT_GE(r.layout.xTicks.size(), 4u);
        EXPECT_LE(r.layout.xTicks.size(), 10u);
        EXPECT_GE(r.layout.yTicks.size(), 4u);
        EXPECT_LE(r.layout.yTicks.size(), 10u);
    }
}

TEST_P(ChartRenderingTest, ReadsInTheDarkAndHighContrastPalettes) {
    for (const QPalette& palette : {darkPalette(), highContrastPalette(), poorPalette()}) {
        // The line y = 2x - 1 passes through both points, so the mark checked below has to show on
        // top of it.
        const Rendered r = render(Scatter({{1, 1}, {2, 3}}, XY{2, -1}), GetParam(), {480, 360}, palette);
        EXPECT_EQ(r.at(QPointF(1, 1)), r.colours.background);
        EXPECT_EQ(r.at(expectedAt(r.layout, 2, 3)), r.colours.marks);
        EXPECT_GT(r.count(r.colours.ink), 100);  // frame, ticks, labels
    }
}

// Inputs at the edges: each must give a chart with a frame, labelled ticks
// and a mark for every finite point.
struct EdgeCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::vector<XY> points;
    std::optional<XY> line;
};

// GoogleTest finds this through the namespace of EdgeCase, so it must stay beside the type;
// without it a failure would print raw bytes.
void PrintTo(const EdgeCase& edge, std::ostream* out) { *out << edge.name; }

// Scattered but repeatable: 101 is prime, so i * 37 % 101 gives a different value for each i (0,
// 37, 74, 10, ...), and dividing by 7 keeps the heights below 15.
std::vector<XY> hundredPoints() {
    std::vector<XY> points;
    for (int i = 0; i < 100; ++i)
        points.push_back({static_cast<float>(i), static_cast<float>((i * 37) % 101) / 7.0f});
    return points;
}

// The extremes span twice FLT_MAX, which overflows a float. A single point or equal points have no
// extent, so the view must be widened before anything is divided by it. Infinity and NaN must not
// stretch the view, or the finite points beside them would be lost.
const EdgeCase edgeCases[] = {
    {"float_extremes", {{-FLT_MAX, FLT_MAX}, {FLT_MAX, -FLT_MAX}}, XY{-1, 0}},
    {"float_max_alone", {{FLT_MAX, FLT_MAX}}, std::nullopt},
    {"denormals", {{FLT_TRUE_MIN, 0}, {0, FLT_TRUE_MIN}}, std::nullopt},
    {"single_point", {{3, -2}}, std::nullopt},
    {"all_equal", {{5, 5}, {5, 5}, {5, 5}}, std::nullopt},
    {"huge_and_tiny", {{1e-30f, 1e-30f}, {3e38f, 1}}, std::nullopt},
    {"steep_line", {{0, 0}, {1, 1}}, XY{3e38f, -3e38f}},
    {"non_finite_among_them", {{1, 1}, {INFINITY, 2}, {NAN, NAN}, {2, 3}}, std::nullopt},
    {"hundred_points", hundredPoints(), XY{0.01f, 7}},
};

class ChartEdgeTest : public ::testing::TestWithParam<std::tuple<EdgeCase, qreal>> {};

TEST_P(ChartEdgeTest, GivesAReadableChart) {
    const auto& [edge, scale] = GetParam();
    const ChartModel model = Scatter(edge.points, edge.line);
    const Rendered r = render(model, scale);
    EXPECT_GE(r.layout.xTicks.size(), 4u);
    EXPECT_GE(r.layout.yTicks.size(), 4u);
    // Not every label need fit, but a scale takes at least two to be read.
    int labelled = 0;
    for (const ChartTick& tick : r.layout.xTicks) labelled += tick.labelled;
    EXPECT_GE(labelled, 2);
    EXPECT_GT(r.count(r.colours.ink), 100);
    for (const XY& p : edge.points) {
        // A NaN or infinite value has no position, and converting it to a pixel index would be
        // undefined.
        if (!std::isfinite(p.first) || !std::isfinite(p.second)) continue;
        // A mark within 1.5 units is enough here, where PointsLandWhereTheAxesPutThem asks for the
        // exact centre.
        EXPECT_TRUE(r.colourNear(expectedAt(r.layout, p.first, p.second), r.colours.marks, 1.5))
            << p.first << ", " << p.second;
    }
}

// The factor is cast to an integer because a test name may not contain a dot: the suffixes are x1
// and x2.
INSTANTIATE_TEST_SUITE_P(Scales, ChartRenderingTest, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return std::string("x").append(std::to_string(static_cast<int>(info.param)));
});
INSTANTIATE_TEST_SUITE_P(Edges, ChartEdgeTest,
                         ::testing::Combine(::testing::ValuesIn(edgeCases), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             // Gives names such as float_extremes_x2. The std::string comes first
                             // because two C strings cannot be joined with +.
                             return std::string(std::get<0>(info.param).name) + "_x" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

TEST(ChartBarEdges, HundredBarsAndExtremesDrawEveryBar) {
    std::vector<float> elements;
    // Odd bars rise to FLT_MAX and even ones fall to a third of that below zero, so the span,
    // about 4.5e38, is more than a float can hold.
    for (int i = 0; i < 100; ++i) elements.push_back(i % 2 ? FLT_MAX : -FLT_MAX / 3);
    for (const qreal scale : {1.0, 2.0}) {
        // A hundred bars share 640 units, so each has less than 6.4 to itself.
        const Rendered r = render(Bars(elements), scale, {640, 360});
        for (int i = 0; i < 100; ++i) {
            const double zero = expectedAt(r.layout, 0, 0).y(),
                         top = expectedAt(r.layout, 0, elements[i]).y();
            EXPECT_EQ(r.at(QPointF(r.layout.barCentre(i), (zero + top) / 2)), r.colours.marks) << i;
        }
        EXPECT_GT(r.count(r.colours.ink), 100);
    }
}

}  // namespace
