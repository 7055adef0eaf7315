// How the line is judged (residuals, r, the standard errors, the forecast)
// against references from the definitions, centred on the exact means, in
// Boost's rationals (none of the GMP the line is computed in): each figure
// must be the float nearest to the exact one (NearestOracle.h), on random data of every magnitude and on data
// whose figure lies on a halfway point.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "NearestOracle.h"
#include "Unitpunto.h"
#include "text/Exceptions.h"

namespace {

using oracle::OfFloat;
using oracle::Rational;

// What the checks compare with. When there is no line, defined stays false and slope, intercept
// and residuals must not be read.
struct Reference {
    bool defined = false;
    Rational slope, intercept;
    std::vector<Rational> residuals;
    // The first three are sums about the means, not divided by n. sumXX is taken about the origin,
    // which the standard error of the intercept needs.
    Rational sxx, syy, sxy, sumXX;
    long n = 0;
};

Reference referenceOf(const std::vector<Punto>& points) {
    Reference r;
    r.n = static_cast<long>(points.size());
    // An empty table leaves before the means are divided by its size.
    if (r.n == 0) return r;
    Rational meanX, meanY;
    for (const Punto& p : points)
        meanX += OfFloat(p.x), meanY += OfFloat(p.y), r.sumXX += OfFloat(p.x) * OfFloat(p.x);
    meanX /= r.n;
    meanY /= r.n;
    for (const Punto& p : points) {
        const Rational dx = OfFloat(p.x) - meanX, dy = OfFloat(p.y) - meanY;
        r.sxx += dx * dx;
        r.syy += dy * dy;
        r.sxy += dx * dy;
    }
    // Rationals do not round, so this is zero exactly when every x is the same, a single point
    // included. It must come before the division by sxx.
    if (r.sxx == 0) return r;
    r.defined = true;
    r.slope = r.sxy / r.sxx;
    // The least-squares line passes through the point of the means, which gives the intercept once
    // the slope is known.
    r.intercept = meanY - r.slope * meanX;
    for (const Punto& p : points) r.residuals.push_back(OfFloat(p.y) - r.slope * OfFloat(p.x) - r.intercept);
    return r;
}

// Runs every figure on one table and one forecast x. A failed ASSERT leaves only this function, so
// the caller goes on with its next table.
void checkAgainstReference(const std::vector<Punto>& points, float x) {
    const Reference r = referenceOf(points);
    const int n = static_cast<int>(points.size());
    // Without a line each of the four functions must raise, and motivoSinRecta must have a reason
    // to give.
    if (!r.defined) {
        EXPECT_THROW(residuos(points.data(), n), EInvalidOp);
        EXPECT_THROW(correlacion(points.data(), n), EInvalidOp);
        EXPECT_THROW(erroresEstandar(points.data(), n), EInvalidOp);
        EXPECT_THROW(pronostico(points.data(), n, x), EInvalidOp);
        EXPECT_NE(motivoSinRecta(points.data(), n), nullptr);
        return;
    }
    EXPECT_EQ(motivoSinRecta(points.data(), n), nullptr);
    const std::vector<float> residuals = residuos(points.data(), n);
    ASSERT_EQ(residuals.size(), points.size());
    for (std::size_t i = 0; i < points.size(); i++)
        EXPECT_TRUE(oracle::IsNearest(r.residuals[i], residuals[i]))
            << i << " " << std::hexfloat << residuals[i];

    const std::optional<float> correlation = correlacion(points.data(), n);
    // With every y equal the ratio below would divide by zero; r then has no value, though the
    // line and its residuals exist.
    if (r.syy == 0) {
        EXPECT_FALSE(correlation);
    } else {
        ASSERT_TRUE(correlation);
        // |r| is the root of Sxy²/(Sxx·Syy); its sign the covariance's.
        EXPECT_TRUE(oracle::IsNearestRoot(r.sxy * r.sxy / (r.sxx * r.syy), std::abs(*correlation)))
            << std::hexfloat << *correlation;
        // A zero covariance must give +0: signbit would be true for -0 and the comparison would
        // fail.
        EXPECT_EQ(std::signbit(*correlation), r.sxy < 0);
    }

    const std::optional<ErroresEstandar> errors = erroresEstandar(points.data(), n);
    // Two points leave n - 2 = 0 degrees of freedom, so no error can be estimated.
    if (r.n < 3) {
        EXPECT_FALSE(errors);
    } else {
        ASSERT_TRUE(errors);
        Rational squares;
        for (const Rational& e : r.residuals) squares += e * e;
        // For (1,1), (2,3), (3,2) the residuals are -0.5, 1, -0.5: squares is 1.5, and 1.5 / 1 / 2
        // = 0.75. The intercept's variance is then 0.75 · 14 / 3 = 3.5.
        const Rational slopeVariance = squares / (r.n - 2) / r.sxx;
        EXPECT_TRUE(oracle::IsNearestRoot(slopeVariance, errors->pendiente))
            << std::hexfloat << errors->pendiente;
        EXPECT_TRUE(oracle::IsNearestRoot(slopeVariance * r.sumXX / r.n, errors->ordenada))
            << std::hexfloat << errors->ordenada;
    }

    const Rational forecast = r.slope * OfFloat(x) + r.intercept;
    try {
        EXPECT_TRUE(oracle::IsNearest(forecast, pronostico(points.data(), n, x)));
    } catch (const EOverflow&) {
        // Overflow is accepted only when neither end of the float range is the nearest float to
        // the exact forecast.
        EXPECT_FALSE(oracle::IsNearest(forecast, std::numeric_limits<float>::max()) ||
                     oracle::IsNearest(forecast, -std::numeric_limits<float>::max()));
    }
}

TEST(RegresionJuicio, RandomPointsMatchTheExactFigures) {
    std::mt19937 random(38);
    std::uniform_int_distribution<int> count(1, 40), small(-20, 20), exponent(-60, 60);
    std::uniform_real_distribution<float> fraction(1, 2);
    for (int round = 0; round < 300; round++) {
        std::vector<Punto> points(static_cast<std::size_t>(count(random)));
        // Even rounds draw quarters from -5 to 5, so repeated x, flat y and exact fits turn up.
        // Odd rounds draw either sign with exponents from -60 to 60, so sums mix very different
        // sizes.
        const auto value = [&] {
            if (round % 2 == 0) return static_cast<float>(small(random)) / 4;  // ties and equal values
            return std::ldexp(fraction(random), exponent(random)) * (random() % 2 ? 1 : -1);
        };
        for (Punto& p : points) p = {value(), value()};
        SCOPED_TRACE(round);
        checkAgainstReference(points, value());
    }
}

TEST(RegresionJuicio, KnownLinesAndHalfwayPoints) {
    const float big = 16777216;  // 2^24: floats are 2 apart above it
    struct Case {
        const char* name;
        std::vector<Punto> points;
        float x;
        float forecast;
        std::optional<float> r;
    };
    // The second tie is 2^24 + 3, halfway between 2^24 + 2 and 2^24 + 4, and goes up to the even
    // one where the first goes down, so rounding in one fixed direction fails one of them.
    const Case cases[] = {
        {"on a line", {{1, 3}, {2, 5}, {3, 7}}, 10, 21, 1},
        {"falling", {{0, 1}, {1, -1}, {2, -3}}, 0.5f, 0, -1},
        {"flat", {{1, 5}, {2, 5}, {4, 5}}, 100, 5, std::nullopt},
        // y = x + 2^24 at x = 1 is 2^24 + 1, halfway: the even one.
        {"a forecast on a tie", {{0, big}, {2, big + 2}}, 1, big, 1},
        {"a forecast on the next tie", {{0, big + 2}, {2, big + 4}}, 1, big + 4, 1},
        {"a forecast beyond the data", {{1, 1}, {2, 3}, {3, 2}}, 7, 4.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkAgainstReference(c.points, c.x);
        const int n = static_cast<int>(c.points.size());
        // Literal expectations hold the figures independently of the reference above.
        EXPECT_EQ(pronostico(c.points.data(), n, c.x), c.forecast);
        EXPECT_EQ(correlacion(c.points.data(), n), c.r);
    }
    // Residuals of points off the line sum to zero, and each is exact here.
    const Punto suelta[] = {{1, 1}, {2, 3}, {3, 2}};
    EXPECT_EQ(residuos(suelta, 3), (std::vector<float>{-0.5f, 1, -0.5f}));
    const std::optional<ErroresEstandar> errors = erroresEstandar(suelta, 3);
    ASSERT_TRUE(errors);
    // 0.75 and 3.5 are exact floats, so the only rounding here is that of the root.
    EXPECT_EQ(errors->pendiente, std::sqrt(0.75f));
    EXPECT_EQ(errors->ordenada, std::sqrt(3.5f));
}

TEST(RegresionJuicio, WithoutALineEachSaysWhy) {
    const std::vector<std::vector<Punto>> none = {{}, {{2, 3}}, {{2, 3}, {2, 3}}, {{1, 3}, {1, 5}}};
    for (const auto& points : none) checkAgainstReference(points, 1);
    const Punto vertical[] = {{1, 3}, {1, 5}}, twice[] = {{2, 3}, {2, 3}};
    EXPECT_STREQ(motivoSinRecta(vertical, 2), "Todas las x son iguales: la recta sería vertical");
    // A repeated point counts once, so two equal points are too few rather than vertical.
    EXPECT_STREQ(motivoSinRecta(twice, 2), "Se necesitan al menos dos puntos distintos");
    EXPECT_STREQ(motivoSinRecta(twice, 1), "Se necesitan al menos dos puntos distintos");
    try {
        pronostico(vertical, 2, 0);
        // Without this, a call that returned normally would let the test pass.
        ADD_FAILURE() << "a forecast without a line";
    } catch (const EInvalidOp& error) {
        EXPECT_EQ(error.Message, "Todas las x son iguales: la recta sería vertical");
    }
}

}  // namespace
