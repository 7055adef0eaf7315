// R² of the least-squares line, from the same exact sums as the line.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ExactLine.h"
#include "Unitpunto.h"
#include "text/Exceptions.h"

namespace {

std::optional<float> determinacion(const std::vector<Punto>& points) {
    return coeficienteDeterminacion(points.data(), static_cast<int>(points.size()));
}

TEST(CoeficienteDeterminacion, KnownFits) {
    const struct {
        const char* name;
        std::vector<Punto> points;
        std::optional<float> r2;
    } cases[] = {
        {"points on a rising line", {{1, 3}, {2, 5}, {3, 7}}, 1},
        {"points on a falling line", {{0, 1}, {1, -1}, {2, -3}}, 1},
        {"two points", {{0.1f, 5}, {7, -2}}, 1},
        {"a loose fit", {{1, 1}, {2, 3}, {3, 2}}, 0.25f},
        {"no relation at all", {{0, 0}, {1, 1}, {2, 0}}, 0},
        {"81/95, which no float holds", {{0, 0}, {1, 1}, {2, 1}, {3, 3}}, static_cast<float>(81.0 / 95)},
        {"all y equal", {{1, 5}, {2, 5}, {4, 5}}, std::nullopt},
        {"all y zero", {{1, 0}, {2, 0}}, std::nullopt},
        {"all y equal to one tenth", {{1, 0.1f}, {2, 0.1f}, {3, 0.1f}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(determinacion(c.points), c.r2);
    }
    // Only the records in use count: the third would spoil the line.
    const Punto leftover[] = {{1, 3}, {2, 5}, {3, 0}};
    EXPECT_EQ(coeficienteDeterminacion(leftover, 2), 1.0f);
}

TEST(CoeficienteDeterminacion, WithoutALineRaisesAsTheLineDoes) {
    const std::vector<std::vector<Punto>> sets = {{}, {{2, 3}}, {{1, 3}, {1, 5}}, {{0.1f, 1}, {0.1f, 1}}};
    for (const auto& points : sets) {
        SCOPED_TRACE(exact::Describe(points));
        EXPECT_THROW(determinacion(points), EInvalidOp);
    }
    const Punto table[] = {{1, 3}, {2, 5}};
    EXPECT_THROW(coeficienteDeterminacion(table, -1), EInvalidOp);
}

// The float nearest to the exact Sxy² / (Sxx · Syy), or none where Syy = 0.
void checkAgainstTheExactRatio(const std::vector<Punto>& points) {
    SCOPED_TRACE(exact::Describe(points));
    const exact::Determination exact = exact::CoefficientOfDetermination(points);
    ASSERT_TRUE(exact.line);
    const std::optional<float> r2 = determinacion(points);
    ASSERT_EQ(r2.has_value(), exact.defined);
    if (!r2) return;
    EXPECT_GE(*r2, 0);
    EXPECT_LE(*r2, 1);
    EXPECT_TRUE(oracle::IsNearest(exact.value, *r2)) << "not the nearest float: " << std::hexfloat << *r2;
}

// Sums whose centred parts are a tiny remainder of huge totals, where sums in
// doubles keep no digit of Sxy, Sxx or Syy.
TEST(CoeficienteDeterminacion, NearCancellingSumsGiveTheNearestFloatToTheExactRatio) {
    const float k = 16777213;  // 2^24 - 3: (k+1)² - k(k+2) = 1, all three whole floats
    const std::vector<std::vector<Punto>> sets = {
        {{k + 1, k + 1}, {-k, k + 2}, {-1, 0}},
        {{k, k + 1}, {k + 1, k}, {k + 2, k + 2}},
        {{1e30f, 1e-30f}, {1.0000001e30f, 2e-30f}, {-1e30f, 0}},
        {{1e-45f, 1e-45f}, {2e-45f, 3e-45f}, {4e-45f, 5e-45f}},
        {{-3.4028235e38f, 1e-45f}, {3.4028235e38f, 3.4028235e38f}, {1e-45f, -3.4028235e38f}},
        // y differing only in their last bit, far from the origin.
        {{1, 1e7f}, {2, 1e7f + 1}, {3, 1e7f}, {4, 1e7f + 1}, {5, 1e7f + 1}},
    };
    for (const auto& points : sets) checkAgainstTheExactRatio(points);

    // Noisy lines far from the origin, each coordinate a few units in the last
    // place of an offset.
    std::mt19937_64 random(20251225);
    std::uniform_int_distribution<int> count(2, 100), units(-8, 8), scale(-120, 100);
    for (int set = 0; set < 300; ++set) {
        const float offsetX = std::ldexp(1.0f, scale(random)), offsetY = std::ldexp(1.5f, scale(random));
        std::vector<Punto> points;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            const float x = offsetX + units(random) * std::ldexp(offsetX, -23);
            const float y = offsetY + units(random) * std::ldexp(offsetY, -23);
            points.push_back({x, y});
        }
        if (!exact::CoefficientOfDetermination(points).line) continue;
        checkAgainstTheExactRatio(points);
    }
}

}  // namespace
