#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "Unitcomplejo.h"
#include "text/Conversions.h"
#include "text/DecimalSeparatorScope.h"
#include "text/Exceptions.h"

namespace {

using Operacion = void (*)(Complejo, Complejo, Complejo&);

// The name becomes part of the test's name, so it must be unique in its suite and hold only
// letters, digits and underscores. The text is written out by hand, not made from expected, so
// that a mistake in aTexto shows.
struct OperationCase {
    const char* name;
    Operacion operacion;
    Complejo z1;
    Complejo z2;
    Complejo expected;
    const char* text;
    // GoogleTest finds this by argument-dependent lookup and prints the name of a failing case
    // instead of its raw bytes.
    friend void PrintTo(const OperationCase& c, std::ostream* out) { *out << c.name; }
};

class Operations : public ::testing::TestWithParam<OperationCase> {};

TEST_P(Operations, StoreEachPartAsAFloatAndWriteTheExactText) {
    const OperationCase& c = GetParam();
    // No case expects 99, so a part the operation forgot to store is noticed.
    Complejo resultado{99, 99};
    c.operacion(c.z1, c.z2, resultado);
    // The comparison is exact, with no tolerance, so expected must be the very float that is
    // stored. It takes -0 and 0 as equal, which is why the sign has a test of its own below.
    EXPECT_EQ(resultado.real, c.expected.real);
    EXPECT_EQ(resultado.imag, c.expected.imag);
    EXPECT_EQ(aTexto(resultado), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Complejos, Operations,
    ::testing::Values(
        OperationCase{"Sum", sumar, {1, 2}, {3, 4}, {4, 6}, "4 + 6i"},
        OperationCase{"DifferenceWithBothPartsNegative", restar, {1, 2}, {3, 4}, {-2, -2}, "-2-2i"},
        OperationCase{"Product", multiplicar, {1, 2}, {3, 4}, {-5, 10}, "-5 + 10i"},
        OperationCase{"QuotientWithANegativeImaginaryPart", dividir, {10, 5}, {1, 2}, {4, -3}, "4-3i"},
        OperationCase{"QuotientShowsTheFloatRounding", dividir, {1, 2}, {3, 4}, {0.44f, 0.08f},
                      "0.439999997615814 + 0.0799999982118607i"},
        OperationCase{"QuotientByARealNumber", dividir, {1, 1}, {3, 0}, {1.0f / 3, 1.0f / 3},
                      "0.333333343267441 + 0.333333343267441i"},
        OperationCase{"SecondSum", sumar, {10, 5}, {1, 2}, {11, 7}, "11 + 7i"},
        OperationCase{"SecondDifference", restar, {10, 5}, {1, 2}, {9, 3}, "9 + 3i"},
        OperationCase{"ProductWithAZeroRealPart", multiplicar, {10, 5}, {1, 2}, {0, 25}, "0 + 25i"},
        OperationCase{"SumWithAZeroRealPart", sumar, {1, 1}, {-1, 1}, {0, 2}, "0 + 2i"},
        OperationCase{"ZeroImaginaryPartIsNotRunIntoTheRealPart", restar, {3, 2}, {0, 2}, {3, 0}, "3 + 0i"},
        // (-1)(0) + (0)(-1) is -0.
        OperationCase{"NegativeZeroImaginaryPartIsWrittenAsZero", multiplicar, {-1, 0}, {-1, 0},
                      {1, -0.0f}, "1 + 0i"},
        // -1e-60 is below the smallest float and is stored as -0.
        OperationCase{"PartThatUnderflowsToNegativeZeroIsWrittenAsZero", multiplicar, {1e-30f, 0},
                      {-1e-30f, 0}, {-0.0f, 0}, "0 + 0i"},
        // In float, (1 + 2^-12)² would round to 1 + 2^-11 before the 1 is taken off.
        OperationCase{"ProductIsFormedInDoubleAndRoundedOnce", multiplicar, {1 + 0x1p-12f, 1},
                      {1 + 0x1p-12f, 1}, {0x1p-11f + 0x1p-24f, 2 + 0x1p-11f},
                      "0.000488340854644775 + 2.00048828125i"},
        // c² + d² = 2^121 still fits the float range.
        // c² + d² = 2^-126, the smallest normal float, keeps every digit.
        OperationCase{"QuotientByTheSmallestNormalDenominator", dividir, {0x1p-63f, 0x1p-63f}, {0x1p-63f, 0},
                      {1, 1}, "1 + 1i"},
        OperationCase{"QuotientOfLargeParts", dividir, {0x1p61f, 0}, {0x1p60f, 0x1p60f}, {1, -1}, "1-1i"},
        OperationCase{"LargeResultInScientificNotation", multiplicar, {1e10f, 0}, {1e10f, 1},
                      {1e20f, 1e10f}, "1.00000002004088E20 + 10000000000i"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(NegativeZeros, AreReallyProducedWhereTheTextMustHideThem) {
    // The cases above would also pass if these operations stored +0, since both the comparison and
    // the text hide the sign. Only the sign bit proves that aTexto was given a real -0.
    Complejo resultado{};
    multiplicar({-1, 0}, {-1, 0}, resultado);
    EXPECT_TRUE(std::signbit(resultado.imag));
    multiplicar({1e-30f, 0}, {-1e-30f, 0}, resultado);
    EXPECT_TRUE(std::signbit(resultado.real));
}

// The error is the whole message, the only thing here that tells one floating-point error from
// another.
struct FailureCase {
    const char* name;
    Operacion operacion;
    Complejo z1;
    Complejo z2;
    const char* error;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, RaiseTheFloatingPointErrorAndLeaveTheResultAsItWas) {
    const FailureCase& c = GetParam();
    // Values that no operation here would store by itself. In SumBeyondTheFloatRange the real
    // part, 1 + 1 = 2, fits and the imaginary one, 6e38, does not; the real part must still be 7
    // afterwards, not 2.
    Complejo resultado{7, 8};
    try {
        c.operacion(c.z1, c.z2, resultado);
        // Reached only when the operation returns. It records the failure without leaving the
        // test, so the two parts are still compared below.
        ADD_FAILURE() << "no error raised";
    } catch (const EMathError& error) {
        EXPECT_EQ(error.Message, c.error);
    }
    EXPECT_EQ(resultado.real, 7);
    EXPECT_EQ(resultado.imag, 8);
}

const char* const invalidOp = "Operación de punto flotante no válida";
const char* const zeroDivide = "División de punto flotante por cero";
const char* const overflow = "Desbordamiento de punto flotante";
const char* const underflow = "Desbordamiento inferior de punto flotante";

// The rows separate the places where a division can fail. In QuotientBeyondTheFloatRange the
// denominator, 0.25, fits, but 1.5e38 / 0.25 = 6e38 is above the largest float, about 3.4e38, so
// it is the rounding of the quotient that raises.
INSTANTIATE_TEST_SUITE_P(
    Complejos, Failures,
    ::testing::Values(
        // Both numerators are a·0 + b·0, so the division is 0 / 0.
        FailureCase{"DivisionByZero", dividir, {1, 2}, {0, 0}, invalidOp},
        FailureCase{"DivisionOfZeroByZero", dividir, {0, 0}, {0, 0}, invalidOp},
        // 1e-30² is below the smallest float, so the stored denominator is 0.
        FailureCase{"DivisorThatSquaresToZero", dividir, {1, 0}, {1e-30f, 0}, zeroDivide},
        // c² + d² = 7.03e-46 is stored as the subnormal 1.4e-45: the quotient would
        // be shown as -4520.67-0.0000483i instead of -9015.72-0.0000964i.
        FailureCase{"DenominatorThatLosesItsDigits",
                    dividir,
                    {2.389829221218032E-19f, 2.554891671533464E-27f},
                    {-2.650734831344713E-23f, 9.783686511712439E-39f},
                    underflow},
        // The largest subnormal, just below the smallest normal float.
        FailureCase{"DenominatorJustBelowTheNormalFloats", dividir, {1, 0}, {0x1.fffffep-64f, 0}, underflow},
        // The quotient, 5e-20, would fit; the denominator 4e38 does not.
        FailureCase{"DenominatorBeyondTheFloatRange", dividir, {1, 0}, {2e19f, 0}, overflow},
        FailureCase{"QuotientBeyondTheFloatRange", dividir, {3e38f, 0}, {0.5f, 0}, overflow},
        FailureCase{"SumBeyondTheFloatRange", sumar, {1, 3e38f}, {1, 3e38f}, overflow},
        FailureCase{"DifferenceBeyondTheFloatRange", restar, {-3e38f, 0}, {3e38f, 0}, overflow},
        FailureCase{"ProductBeyondTheFloatRange", multiplicar, {2e19f, 0}, {0, 2e19f}, overflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texts, WriteEveryZeroImaginaryPartAfterAPlusAndFollowTheDecimalSeparator) {
    EXPECT_EQ(aTexto({3, 0}), "3 + 0i");
    EXPECT_EQ(aTexto({3, -0.0f}), "3 + 0i");
    EXPECT_EQ(aTexto({-0.0f, -2.5f}), "0-2.5i");
    EXPECT_EQ(aTexto({-1.5f, 1e-7f}), "-1.5 + 1.0000000116861E-7i");

    // Declared after the checks that expect a point, as the texts made from here on use the comma.
    DecimalSeparatorScope comma(",");
    // The minus comes from the number's own text, so nothing is put between the parts: "0,5", then
    // "-8,30000019073486", then "i".
    EXPECT_EQ(aTexto({0.5f, -8.3f}), "0,5-8,30000019073486i");
}

}  // namespace

namespace {

// The polar form against references: the modulus within a unit in the last
// place of the exact root of a² + b² (compared as exact squares of rationals),
// the argument within one of the extended-precision atan2; both exact where
// the answer is known.
TEST(Complejo, ModulusAndArgumentOfTheStoredParts) {
    struct Case {
        Complejo z;
        double modulus, degrees;
    };
    const Case known[] = {{{3, 4}, 5, 53.13010235415598},
                          {{1, 0}, 1, 0},
                          {{0, 2}, 2, 90},
                          {{-1, 0}, 1, 180},
                          {{0, -2}, 2, -90},
                          {{1, 1}, std::sqrt(2.0), 45},
                          {{-2, -2}, std::sqrt(8.0), -135},
                          {{0, 0}, 0, 0}};
    for (const Case& c : known) {
        EXPECT_DOUBLE_EQ(modulo(c.z), c.modulus);
        EXPECT_NEAR(argumento(c.z) * 180 / 3.14159265358979323846, c.degrees, 1e-12);
    }
    // Parts a float cannot square: a double can, so nothing overflows.
    EXPECT_NEAR(modulo({3e38f, 2e38f}) / 1e38, std::sqrt(13.0), 1e-6);
    EXPECT_GT(modulo({1e-45f, 1e-45f}), 0);

    std::mt19937 random(38);
    std::uniform_int_distribution<int> exponent(-149, 127);
    std::uniform_real_distribution<float> fraction(1, 2);
    for (int i = 0; i < 3000; i++) {
        const auto part = [&] {
            return std::ldexp(fraction(random), exponent(random)) * (random() % 2 ? 1 : -1);
        };
        const Complejo z{part(), part()};
        const double m = modulo(z);
        const long double a = z.real, b = z.imag;
        // Exact in long double: each square of a float part holds in its 64 bits,
        // and their sum is compared with (m ± ulp)² there too, widened.
        const long double square = a * a + b * b;
        const double below = std::nextafter(m, 0.0), above = std::nextafter(m, INFINITY);
        EXPECT_LE(static_cast<long double>(below) * below, square) << z.real << " " << z.imag;
        EXPECT_GE(static_cast<long double>(above) * above, square) << z.real << " " << z.imag;
        const double reference = static_cast<double>(std::atan2(b, a));
        EXPECT_LE(std::abs(argumento(z) - reference),
                  std::abs(std::nextafter(reference, INFINITY) - reference))
            << z.real << " " << z.imag;
    }
}

}  // namespace
