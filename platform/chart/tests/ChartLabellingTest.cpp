// What a chart names, read as a user reads it: a class of 30 or 100 with every
// student's name and grade on the student's own row, labels of every axis at
// round steps, and every point of a plane named beside itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "LayoutChecks.h"
#include "chart/ChartLayout.h"

namespace {

ChartLayout layOut(const ChartModel& model, QSizeF size) {
    return LayOutChart(model, QRectF(QPointF(0, 0), size), QApplication::font());
}

// n students across, each name distinct, some longer than their column; the
// first has 0 and the last 6.7, the two ends where values went missing.
ChartModel classOf(int n) {
    const char* names[] = {"Ana",   "José Luis", "María Fernanda de los Ángeles",      "Carmen",
                           "Pedro", "Lucía",     "Valentina Sofía Rodríguez Quintero", "Hugo",
                           "Bea",   "Mateo"};
    std::vector<std::pair<std::string, float>> students;
    for (int i = 0; i < n; ++i) {
        const float grade = i == 0 ? 0 : i == n - 1 ? 6.7f : static_cast<float>((i * 37) % 101) / 10.1f;
        students.emplace_back(std::string(names[i % 10]) + " " + std::to_string(i + 1), grade);
    }
    ChartModel model = Bars(students);
    model.barsAcross = true;
    return model;
}

// Whether a step is 1, 2 or 5 times a power of ten.
bool isRound(long double step) {
    if (!(step > 0)) return false;
    const long double mantissa = step / powl(10.0L, floorl(log10l(step)));
    for (const long double round : {1.0L, 2.0L, 5.0L, 10.0L})
        if (fabsl(mantissa - round) < 1e-6L) return true;
    return false;
}

// ---- a class in one chart ----

class ClassTest : public ::testing::TestWithParam<int> {};

// At the height the rows need, each student has a row: the name before the
// bar and the value after it, both centred on the bar, none overlapping.
TEST_P(ClassTest, EveryStudentHasANameAndAValueOnItsOwnRow) {
    const int n = GetParam();
    const ChartModel model = classOf(n);
    const double height = ChartRowsHeight(model, QApplication::font());
    ASSERT_GT(height, 360);
    for (const double width : {480.0, 300.0}) {
        const ChartLayout layout = layOut(model, {width, height});
        const auto names = labelsOf(layout, ChartLabel::Kind::Name);
        const auto values = labelsOf(layout, ChartLabel::Kind::Value);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(n)) << width;
        ASSERT_EQ(values.size(), static_cast<std::size_t>(n)) << width;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(names[i]->item, i);
            EXPECT_EQ(values[i]->item, i);
            const double row = layout.barCentre(i);
            EXPECT_NEAR(names[i]->box.center().y(), row, 0.5) << i;
            EXPECT_NEAR(values[i]->box.center().y(), row, 0.5) << i;
            EXPECT_EQ(str(values[i]->text), str(ValueText(model.bars[i].height)));
            // Whole, or its beginning and an ellipsis.
            const QString whole = QString::fromStdString(model.bars[i].label.str());
            const QString shown = names[i]->text;
            if (shown != whole) {
                ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << str(shown);
                EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << str(shown);
            }
        }
        ExpectTextsApartAndWhole(layout);
    }
}

// Shorter than that (an image of a set size), rows are labelled at a round
// step, each with both its name and its value: a name never stands beside
// another student's value.
TEST_P(ClassTest, ThinnedRowsKeepTheirOwnNameAndValue) {
    const ChartModel model = classOf(GetParam());
    for (const QSizeF size : {QSizeF(480, 360), QSizeF(240, 180), QSizeF(900, 250)}) {
        const ChartLayout layout = layOut(model, size);
        std::map<int, std::pair<const ChartLabel*, const ChartLabel*>> rows;  // name, value
        for (const ChartLabel* name : labelsOf(layout, ChartLabel::Kind::Name)) rows[name->item].first = name;
        for (const ChartLabel* value : labelsOf(layout, ChartLabel::Kind::Value))
            rows[value->item].second = value;
        ASSERT_FALSE(rows.empty()) << size.height();
        // Labelled rows at least a line of text apart, at a round count of
        // rows: all multiples of one such count.
        int least = 1;
        while (least * layout.barSlot < QFontMetricsF(QApplication::font()).height())
            least = NextRoundStep(least);
        // The largest and the smallest grade are labelled however dense.
        int largest = 0, smallest = 0;
        for (int i = 0; i < static_cast<int>(model.bars.size()); ++i) {
            if (model.bars[i].height > model.bars[largest].height) largest = i;
            if (model.bars[i].height < model.bars[smallest].height) smallest = i;
        }
        EXPECT_TRUE(rows.count(largest) && rows.count(smallest)) << size.height();
        int common = 0;
        for (const auto& row : rows)
            if (row.first != largest && row.first != smallest) common = std::gcd(common, row.first);
        bool round = common == 0;
        for (int step = least; step <= common && !round; step = NextRoundStep(step))
            round = common % step == 0;
        EXPECT_TRUE(round) << "rows every " << common << ", at least " << least << " apart";
        for (const auto& [item, labels] : rows) {
            ASSERT_TRUE(labels.first && labels.second) << "row " << item << " half labelled";
            EXPECT_NEAR(labels.first->box.center().y(), labels.second->box.center().y(), 0.5);
        }
        ExpectTextsApartAndWhole(layout);
    }
}

INSTANTIATE_TEST_SUITE_P(Students, ClassTest, ::testing::Values(30, 100),
                         [](const auto& info) { return std::to_string(info.param); });

// A chart as narrow as its window beside its owner: a value with no room
// beside its bar (a negative grade, a long one) is left to the tooltip, but
// its student is still named on the row, and no value stands without a name.
TEST(ClassRows, EveryStudentIsNamedWhereTheValueHasNoRoom) {
    const std::vector<std::pair<std::string, float>> classes[] = {
        {{"Ana", 8.3f}, {"Beatriz Fernández Oyarzún", -2.5f}, {"Carlos", 10}, {"Diana", 0.000123f}},
        {{"Ana", 8.3f}, {"Bernardo", 1.23456789e-20f}, {"Zoe", -9.99999997e-7f}, {"Luis", 7}},
        {{"Uno", -1}, {"Dos", -2}, {"Tres", 3.14159265f}},
    };
    for (const auto& students : classes) {
        ChartModel model = Bars(students);
        model.barsAcross = true;
        const double height = ChartRowsHeight(model, QApplication::font());
        for (const double width : {240.0, 180.0}) {
            const ChartLayout layout = layOut(model, {width, height});
            std::set<int> named;
            for (const ChartLabel* name : labelsOf(layout, ChartLabel::Kind::Name)) {
                named.insert(name->item);
                EXPECT_NEAR(name->box.center().y(), layout.barCentre(name->item), 0.5);
            }
            for (std::size_t i = 0; i < students.size(); ++i)
                EXPECT_TRUE(named.count(static_cast<int>(i)))
                    << students[i].first << " unnamed at width " << width;
            for (const ChartLabel* value : labelsOf(layout, ChartLabel::Kind::Value))
                EXPECT_TRUE(named.count(value->item)) << "a value without its name: " << str(value->text);
            ExpectTextsApartAndWhole(layout);
        }
    }
}

TEST(ChartRowsHeight, OnlyAChartAcrossHasRows) {
    ChartModel up = classOf(30);
    up.barsAcross = false;
    EXPECT_EQ(ChartRowsHeight(up, QApplication::font()), 0);
    EXPECT_EQ(ChartRowsHeight(Scatter({{1, 2}}), QApplication::font()), 0);
    // A row a line of text high and room for the ring above and below it:
    // twice the class, about twice the height.
    const double thirty = ChartRowsHeight(classOf(30), QApplication::font());
    const double sixty = ChartRowsHeight(classOf(60), QApplication::font());
    EXPECT_NEAR(sixty - thirty, 30 * (QFontMetricsF(QApplication::font()).height() + 6), 1);
}

// ---- round steps ----

// Upright bars are named by their index, at a round step for any count up to
// the capacity: 0 1 2 ... or 0 5 10 ... or 0 10 20 ..., never 0 3 6 9 13; the
// values shown belong to named bars; and the first and last bars stand clear
// of the frame.
TEST(RoundSteps, IndexNamesOfOneToAHundredBars) {
    for (const QSizeF size : {QSizeF(480, 360), QSizeF(240, 180)}) {
        std::vector<float> heights;
        for (int n = 1; n <= 100; ++n) {
            heights.push_back(static_cast<float>((n * 37) % 101) / 7.0f);
            const ChartModel model = Bars(heights);
            const ChartLayout layout = layOut(model, size);
            std::set<int> named;
            for (const ChartLabel* name : labelsOf(layout, ChartLabel::Kind::Name)) {
                EXPECT_EQ(str(name->text), std::to_string(name->item));
                named.insert(name->item);
            }
            ASSERT_FALSE(named.empty()) << n;
            ASSERT_EQ(*named.begin(), 0) << n;
            const int step = named.size() > 1 ? *std::next(named.begin()) : n;
            if (named.size() > 1) {
                EXPECT_TRUE(isRound(step)) << n << " bars, every " << step;
            }
            for (int i = 0; i < n; i += step) EXPECT_TRUE(named.count(i)) << n << " bars, no name " << i;
            EXPECT_EQ(named.size(), static_cast<std::size_t>((n + step - 1) / step)) << n;
            // The largest and the smallest value are shown however dense, the
            // index axis telling where; every other value is a named bar's.
            const auto extreme = [&](int i) {
                return heights[i] == *std::max_element(heights.begin(), heights.end()) ||
                       heights[i] == *std::min_element(heights.begin(), heights.end());
            };
            for (const ChartLabel* value : labelsOf(layout, ChartLabel::Kind::Value))
                EXPECT_TRUE(named.count(value->item) || extreme(value->item))
                    << n << " bars, value of unnamed " << value->item;

            EXPECT_GE(layout.barRect(0, heights[0]).left() - layout.plot.left(), ChartMetrics::BarInset) << n;
            EXPECT_GE(layout.plot.right() - layout.barRect(n - 1, heights[n - 1]).right(),
                      ChartMetrics::BarInset)
                << n;
        }
    }
}

TEST(RoundSteps, BarsAcrossStandClearOfTheFrame) {
    for (const int n : {1, 7, 30, 100}) {
        const ChartModel model = classOf(n);
        const ChartLayout layout = layOut(model, {480, 360});
        EXPECT_GE(layout.barRect(0, 1).top() - layout.plot.top(), ChartMetrics::BarInset) << n;
        EXPECT_GE(layout.plot.bottom() - layout.barRect(n - 1, 1).bottom(), ChartMetrics::BarInset) << n;
    }
}

// The labelled ticks of every value axis are a round step apart, however
// crowded the labels and whatever the size.
// Tick labels between an axis's ends stand at a round distance: 0 2 4 or 0
// 10 20, never 0 3 6; the ends are read too.
TEST(RoundSteps, LabelledTicksOfEveryAxis) {
    const ChartModel models[] = {
        Scatter({{0, 0}, {1e-6f, 2e-6f}}),
        Scatter({{2015, 1550}, {2024, 12350}}),
        Scatter({{-3e-5f, 2}, {3e-5f, 4}}),
        Scatter({{1e14f, -7}, {2e15f, 13}}),
        Bars(std::vector<float>{123456.79f, 3e6f, -40000}),
        classOf(30),
    };
    for (const ChartModel& model : models)
        for (const QSizeF size : {QSizeF(480, 360), QSizeF(240, 180), QSizeF(900, 250), QSizeF(150, 600)}) {
            const ChartLayout layout = layOut(model, size);
            for (const std::vector<ChartTick>* ticks : {&layout.xTicks, &layout.yTicks}) {
                if (ticks->empty()) continue;
                // The two ends always, where both fit; between them, at a
                // round distance.
                EXPECT_TRUE(ticks->front().labelled || ticks->back().labelled);
                std::vector<long double> labelled;
                for (std::size_t i = 1; i + 1 < ticks->size(); ++i)
                    if ((*ticks)[i].labelled) labelled.push_back((*ticks)[i].value);
                for (std::size_t i = 1; i < labelled.size(); ++i)
                    EXPECT_TRUE(isRound(labelled[i] - labelled[i - 1]))
                        << static_cast<double>(labelled[i - 1]) << " to " << static_cast<double>(labelled[i])
                        << " at " << size.width() << "x" << size.height();
            }
        }
}

// ---- every point named ----

struct Complex {
    float re, im;
};

// The complex plane as its window draws it: each number and result named,
// with an arrow from 0 (none for 0 itself); float arithmetic as the window's.
ChartModel complexPlane(Complex z1, Complex z2) {
    const float q = z2.re * z2.re + z2.im * z2.im;
    const std::pair<const char*, Complex> shown[] = {
        {"Z1", z1},
        {"Z2", z2},
        {"Suma", {z1.re + z2.re, z1.im + z2.im}},
        {"Resta", {z1.re - z2.re, z1.im - z2.im}},
        {"Multiplicación", {z1.re * z2.re - z1.im * z2.im, z1.re * z2.im + z1.im * z2.re}},
        {"Division", {(z1.re * z2.re + z1.im * z2.im) / q, (z1.im * z2.re - z1.re * z2.im) / q}},
    };
    ChartModel model;
    model.title = "Plano complejo";
    model.equalScale = true;
    for (const auto& [name, z] : shown) {
        model.points.push_back({z.re, z.im, name});
        if (z.re != 0 || z.im != 0) model.segments.push_back({0, 0, z.re, z.im, true, {}});
    }
    return model;
}

struct PlaneCase {
    const char* name;
    ChartModel model;
    std::vector<std::string> shared;  // labels that must name several points at once
};

const PlaneCase planeCases[] = {
    // Z1, the product and the quotient on one spot.
    {"z2_is_one", complexPlane({3, 4}, {1, 0}), {"Z1, Multiplicación, Division"}},
    // The quotient at (-1, 2), the product far out at (11, -2).
    {"z2_is_one_minus_two_i", complexPlane({3, 4}, {1, -2}), {}},
    // At 1E20 the sum and the difference fall on Z1, and Z2 on 0.
    {"huge_and_tiny", complexPlane({1e20f, 1e-20f}, {1, 1}), {"Z1, Suma, Resta"}},
    {"two_points_a_millionth_apart", TwoPoints({0, 0}, {1e-6f, 2e-6f}, {2, 0}), {}},
    {"two_points", TwoPoints({-1, 2}, {3, 5}, {0.75f, 2.75f}), {}},
    {"two_equal_points", TwoPoints({2, 3}, {2, 3}, {0, 3}), {"P1, P2"}},
};

void PrintTo(const PlaneCase& c, std::ostream* out) { *out << c.name; }

class PlaneNamesTest : public ::testing::TestWithParam<PlaneCase> {};

// At the default size every point's name is shown once, points on one spot in
// one label, and each label stands beside its own point: its end nearest the
// point is nearer that point than any other.
TEST_P(PlaneNamesTest, EveryPointIsNamedBesideItself) {
    const PlaneCase& c = GetParam();
    const ChartLayout layout = layOut(c.model, {480, 360});
    std::multiset<std::string> named;
    for (const ChartLabel* label : labelsOf(layout, ChartLabel::Kind::Point)) {
        for (const QString& name : label->text.split(", ")) named.insert(str(name));
        const QPointF own = layout.map(c.model.points[label->item].x, c.model.points[label->item].y);
        const QRectF& box = label->box;
        const QPointF end(std::clamp(own.x(), box.left(), box.right()),
                          std::clamp(own.y(), box.top(), box.bottom()));
        const double mine = std::hypot(end.x() - own.x(), end.y() - own.y());
        EXPECT_LE(mine, ChartMetrics::PointRadius + 11) << str(label->text) << " far from its point";
        for (const ChartPoint& other : c.model.points) {
            const QPointF at = layout.map(other.x, other.y);
            if (std::hypot(at.x() - own.x(), at.y() - own.y()) < 1) continue;  // on the same spot
            EXPECT_GT(std::hypot(end.x() - at.x(), end.y() - at.y()), mine)
                << str(label->text) << " nearer " << other.label.str();
        }
    }
    std::multiset<std::string> expected;
    for (const ChartPoint& point : c.model.points) expected.insert(point.label.str());
    EXPECT_EQ(named, expected);
    for (const std::string& shared : c.shared) {
        bool found = false;
        for (const ChartLabel& label : layout.labels) found = found || str(label.text) == shared;
        EXPECT_TRUE(found) << shared;
    }
    for (const ChartLabel* segment : labelsOf(layout, ChartLabel::Kind::Segment))
        EXPECT_FALSE(segment->text.isEmpty());
    if (!c.model.segments.empty() && !c.model.segments[0].label.IsEmpty()) {
        EXPECT_EQ(labelsOf(layout, ChartLabel::Kind::Segment).size(), 1u) << "the distance's label";
    }
    ExpectTextsApartAndWhole(layout);
}

INSTANTIATE_TEST_SUITE_P(Planes, PlaneNamesTest, ::testing::ValuesIn(planeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
