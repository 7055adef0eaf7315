/*
 * Pins down the exact text that numbers are written as, and the values and errors that texts read
 * back as, along with the narrowing to float, the division and the string order they rest on. Most
 * tests walk a table: each row goes through one conversion, and the result must equal the row's
 * value or text exactly, with no tolerance. The decimal separator is shared state that the
 * conversions consult, so a test either inherits WithSeparator, sets a scope itself, or relies on
 * the point being in force. Refused input is judged by exception type and often by the whole
 * Spanish message. The limits used assume an 80-bit long double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "text/AnsiString.h"
#include "text/Conversions.h"
#include "text/DecimalSeparatorScope.h"
#include "text/Exceptions.h"
#include "text/FloatMath.h"

namespace {

// Every case runs with the point and again with the comma: the texts differ
// only in the separator.
class WithSeparator : public ::testing::TestWithParam<const char*> {
protected:
    // Being a member, the scope is built before the test body starts and lasts until the body is
    // done, so the whole test sees one separator.
    DecimalSeparatorScope separator_{GetParam()};
    // Works on its own copy and changes every point, so "1.2.3" becomes "1,2,3" under the comma.
    // Tables can thus be written once, with points.
    std::string local(std::string text) const {
        for (char& c : text)
            if (c == '.') c = GetParam()[0];
        return text;
    }
};

// The generator is needed because test names allow no punctuation: "." and "," become the suffixes
// point and comma.
INSTANTIATE_TEST_SUITE_P(Separators, WithSeparator, ::testing::Values(".", ","), [](const auto& info) {
    return std::string(info.param[0] == '.' ? "point" : "comma");
});

// A long double keeps what an L literal holds, and widening a float to it is exact. 8.3f therefore
// arrives as 8.3000001907..., and its extra digits show in the text.
struct Shown {
    long double value;
    const char* text;
};

// Trailing zeros are dropped after rounding: the root of 2 is 1.41421356237310 to 15 digits and is
// written without the last 0. 16777217 has no float of its own, so the literal is already 16777216
// before the call. Negative zero loses its sign.
TEST_P(WithSeparator, FloatToStrWritesFifteenSignificantDigits) {
    const Shown cases[] = {
        {8.5f, "8.5"},
        {10.0f, "10"},
        {8.3f, "8.30000019073486"},
        {7.1f, "7.09999990463257"},
        {0.1f, "0.100000001490116"},
        {16777217.0f, "16777216"},
        {-2.5f, "-2.5"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {std::sqrt(2.0), "1.4142135623731"},
        {std::sqrt(20.0), "4.47213595499958"},
        {0.00001L, "0.00001"},
        {0.000012345L, "0.000012345"},
        {999999999999999.0L, "999999999999999"},
        {-999999999999999.0L, "-999999999999999"},
        {123456789012345.6L, "123456789012346"},
        {0.1L + 0.2L, "0.3"},
        {2.0L / 3.0L, "0.666666666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), local(c.text)) << c.text;
}

// The fixed form covers 0.00001 up to, but not including, 1E15. The choice has to follow the
// rounding: 999999999999999.9 is below 1E15, yet its 15 digits round up to it, so it is written
// "1E15" and not as a 16-digit integer.
TEST_P(WithSeparator, FloatToStrTurnsScientificAtTheEdgesOfTheFixedForm) {
    const Shown cases[] = {
        {0.000001L, "1E-6"},
        {0.0000099999L, "9.9999E-6"},
        {1e15L, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {-3.4028234663852886e38L, "-3.40282346638529E38"},
        {1e-45L, "1E-45"},
        // Rounding to 15 digits can carry into the next power of ten.
        {999999999999999.9L, "1E15"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), local(c.text)) << c.text;
}

// A chart's labels: the float's own shortest text, where FloatToStr shows the
// float's exact value to 15 digits.
TEST_P(WithSeparator, ShortestFloatToStrWritesTheFewestDigitsThatReadBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The digit count varies with the value: a third needs eight digits, since 0.3333333 would
    // read back as a neighbouring float, while the smallest float, about 1.4E-45, is already told
    // apart by the single digit of "1E-45".
    const Case cases[] = {
        {8.3f, "8.3"},
        {4.3f, "4.3"},
        {9.9f, "9.9"},
        {6.8f, "6.8"},
        {0.001f, "0.001"},
        {0.1f, "0.1"},
        {8.5f, "8.5"},
        {10.0f, "10"},
        {-2.5f, "-2.5"},
        {1.0f / 3, "0.33333334"},
        {16777217.0f, "16777216"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.00001f, "0.00001"},
        {0.000001f, "1E-6"},
        {1e15f, "1E15"},
        {2024.0f, "2024"},
        {123456.79f, "123456.79"},
        {3.4028235e38f, "3.4028235E38"},
        {1e-45f, "1E-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestFloatToStr(c.value), local(c.text)) << c.text;
        // Reading gives an extended value, so it must be narrowed before it is compared. Negative
        // zero passes although it is written "0", because the two zeros compare equal.
        EXPECT_EQ(NarrowToFloat(StrToFloat(ShortestFloatToStr(c.value))), c.value) << c.text;
    }
    // A double that no float holds keeps the digits a double needs.
    EXPECT_EQ(ShortestFloatToStr(0.1), local("0.1"));
    // The argument's type decides the digits: this is the same value as 8.3f, but as a double it
    // needs 16 digits, because "8.3" would read back as a different double.
    EXPECT_EQ(ShortestFloatToStr(static_cast<double>(8.3f)), local("8.300000190734863"));
    EXPECT_EQ(ShortestFloatToStr(std::sqrt(2.0)), local("1.4142135623730951"));
}

// The exponent is written even where the fixed form would do, and even when it is zero, as in
// "-2E0". Zero itself is the exception and stays "0".
TEST_P(WithSeparator, FloatToStrScientificWritesEveryNumberInOneForm) {
    const Shown cases[] = {
        {0.000005L, "5E-6"}, {0.00001L, "1E-5"}, {0.000015L, "1.5E-5"}, {1500.0L, "1.5E3"},
        {-2.0L, "-2E0"},     {0.0L, "0"},        {1e15L, "1E15"},       {8.3f, "8.30000019073486E0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrScientific(c.value), local(c.text)) << c.text;
}

TEST(FloatToStr, WritesNonFiniteValuesByName) {
    EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<long double>::infinity()), "-INF");
    EXPECT_EQ(FloatToStr(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

// Blanks and tabs around the number are accepted, and digits may be lacking on one side of the
// separator. An exponent too long for an integer type is no error by itself: with a zero mantissa
// the result is 0. Its leading zeros do not count either, so 0.0000001 with exponent 00...027 is
// 1e-7 times 1e27, or 1e20.
TEST_P(WithSeparator, StrToFloatAcceptsTheGrammar) {
    // clang-format off
    const Shown cases[] = {
        {8.5L, "8.5"},       {-8.5L, "-8.5"},    {8.5L, "+8.5"},       {8.0L, "8."},
        {0.5L, ".5"},        {8.0L, "  8  "},    {1500.0L, "1.5e3"},   {0.015L, "1.5E-2"},
        {15.0L, "1.5e+1"},   {0.0L, "-0"},       {1e4000L, "1e4000"},  {0.0L, "1e-99999"},
        {123.0L, "0000123"}, {8.5L, "\t8.5\t"}, {0.0L, "1e-99999999999999999999"},
        {0.0L, "0e99999999999999999999"},   {1e20L, "0.0000001e00000000000000000027"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compared as long doubles, so the expected values need their L: 0.015 as a double would
        // differ from the extended 0.015.
        EXPECT_EQ(StrToFloat(local(c.text)), c.value);
    }
}

// A malformed text is a conversion error even where its number part would overflow, as in
// "1e99999x", so the grammar has to be settled before the range. Swapping the separator mends none
// of these texts, which is why the message carries no hint about it.
TEST_P(WithSeparator, StrToFloatRejectsEveryOtherTextQuotingIt) {
    // clang-format off
    const char* rejected[] = {"",    "   ",  "abc", "8.5x", "1e",   "1e+",  "e5",   ".",  "-",
                              "+-1", "1 2",  "inf", "nan",  "0x10", "1e99999x", "1.2.3", "$10", "٣",
                              "8,5,", "1e 5", "- 1", "1e99999999999999999999.5"};
    // clang-format on
    for (const char* text : rejected) {
        const std::string shown = std::string(text) == "8,5," ? text : local(text);
        // EXPECT_THROW would check only the type; catching by hand lets the message be compared
        // too. ADD_FAILURE does not stop the loop, so the remaining texts are still tried.
        try {
            StrToFloat(shown);
            ADD_FAILURE() << "accepted '" << shown << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, "'" + shown + "' no es un valor de punto flotante válido");
        }
    }
}

// A number written with the other separator, as a sheet of another locale
// pastes it, is told which separator this window expects and how the number
// reads here; a text that no separator mends is refused as before.
TEST(StrToFloat, ARejectedNumberSaysWhichSeparatorIsExpected) {
    struct Case {
        const char* separator;
        const char* text;
        const char* message;
    };
    // The hint appears only if the text reads as a number once the separator is swapped. "8,5"
    // becomes "8.5" and gets one; "1,2.3" would become "1.2.3", and "1E5." would still have a
    // separator in its exponent, so neither does. The quoted part keeps the blanks as typed, while
    // the suggested number is trimmed.
    const Case cases[] = {
        {".", "8,5", "'8,5' no es un valor de punto flotante válido; se espera el punto decimal: 8.5"},
        {".", " -0,25e3 ",
         "' -0,25e3 ' no es un valor de punto flotante válido; se espera el punto decimal: -0.25e3"},
        {".", ",5", "',5' no es un valor de punto flotante válido; se espera el punto decimal: .5"},
        {",", "8.5", "'8.5' no es un valor de punto flotante válido; se espera la coma decimal: 8,5"},
        {",", "1E5.", "'1E5.' no es un valor de punto flotante válido"},
        {".", "8,5,", "'8,5,' no es un valor de punto flotante válido"},
        {".", "1,2.3", "'1,2.3' no es un valor de punto flotante válido"},
        {".", "x,5", "'x,5' no es un valor de punto flotante válido"},
        {",", "8,5.", "'8,5.' no es un valor de punto flotante válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.text);
        // Declared inside the loop so that one row's separator has ended before the next row sets
        // its own.
        DecimalSeparatorScope separator(c.separator);
        try {
            StrToFloat(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, c.message);
        }
        // StrToSingle, every window's conversion, says the same.
        try {
            StrToSingle(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, c.message);
        }
    }
}

// Mantissa and exponent of any length: the value is the exactly rounded one,
// and the leading zeros of one do not leak into the other.
TEST(StrToFloat, ReadsDigitsAndExponentsOfAnyLength) {
    // Mantissa and exponent must be combined before the range is judged. A 1 in the 10000th
    // decimal place times 1e10000 is exactly 1, and 1 followed by 9999 zeros is beyond the
    // extended range until e-9999 brings it back.
    const std::string zeros(9999, '0');
    EXPECT_EQ(StrToFloat("0." + zeros + "1e10000"), 1.0L);
    EXPECT_EQ(StrToFloat(zeros + "25e-1"), 2.5L);
    EXPECT_EQ(StrToFloat("1" + zeros + "e-9999"), 1.0L);
    EXPECT_EQ(StrToFloat("-1e-99999999999999999999"), 0.0L);
    EXPECT_EQ(StrToFloat("1.18973149535723176502e4932"), std::numeric_limits<long double>::max());
}

// The fifth text lies just past the halfway point above the largest extended value, so it rounds
// out of range, whereas the slightly smaller ...502e4932 still reads as the maximum. The 10000
// nines overflow with no exponent at all.
TEST(StrToFloat, RaisesTheOverflowErrorForANumberBeyondTheExtendedRange) {
    // clang-format off
    const std::string beyond[] = {"1e4933", "-1e5000", "1e99999", "1e99999999999999999999",
                                  "1.18973149535723176508e4932", std::string(10000, '9')};
    // clang-format on
    for (const std::string& text : beyond) {
        // The text is cut to 40 characters only in the failure output; the error message is
        // expected to quote all of it, even 10000 digits.
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted '" << text.substr(0, 40) << "'";
        } catch (const EOverflow& error) {
            EXPECT_EQ(error.Message, "Desbordamiento de punto flotante: '" + text +
                                         "' excede el rango de los números reales de precisión extendida");
        }
    }
}

TEST(StrToFloat, RejectsTheSeparatorThatIsNotTheLocales) {
    {
        DecimalSeparatorScope comma(",");
        EXPECT_THROW(StrToFloat("8.5"), EConvertError);
        EXPECT_EQ(StrToFloat("8,5"), 8.5L);
    }
    // Outside the block the point is in force again, so the text just accepted is now refused.
    EXPECT_THROW(StrToFloat("8,5"), EConvertError);
}

TEST(StrToFloat, GivesTheExtendedValueBeforeAnyNarrowing) {
    // 0.1 as an 80-bit real is closer to 0.1 than the float is.
    EXPECT_NE(StrToFloat("0.1"), static_cast<long double>(0.1f));
    // Floats just above 1 are about 1.2e-7 apart, so the extra 1e-8 survives in the extended value
    // and vanishes only in the cast.
    EXPECT_EQ(static_cast<float>(StrToFloat("1.00000001")), 1.0f);
}

TEST(StrToSingle, NarrowsToTheNearestFloatAndRefusesWhatNoFloatHolds) {
    EXPECT_EQ(StrToSingle("0.1"), 0.1f);
    // 2^24 + 1 lies midway between two floats, and the tie goes to the even one, 16777216.
    EXPECT_EQ(StrToSingle("16777217"), 16777216.0f);
    EXPECT_EQ(StrToSingle("-3.4028234e38"), -3.4028234e38f);
    try {
        StrToSingle("1e39");
        ADD_FAILURE() << "1e39 stored as a float";
    } catch (const EOverflow& error) {
        EXPECT_EQ(error.Message,
                  "Desbordamiento de punto flotante: '1e39' excede el rango de los números reales de "
                  "precisión simple");
    }
    EXPECT_THROW(StrToSingle("x"), EConvertError);
    // The stray x wins over the overflow, as it does in StrToFloat.
    EXPECT_THROW(StrToSingle("1e99999999999999999999x"), EConvertError);
    EXPECT_EQ(StrToSingle("1e-99999999999999999999"), 0.0f);
}

// These fail at different stages: 3.5e38 and -1e4000 are valid extended values that no float
// holds, while 1e4933 is already beyond the extended range. Both must name single precision, so
// StrToFloat's own overflow message may not come through.
TEST(StrToSingle, GivesTheSameOverflowErrorAtEveryDistanceBeyondTheFloatRange) {
    // clang-format off
    const std::string beyond[] = {"3.5e38",  "-1e39",   "-1e4000",  "1e4933",
                                  "-1e5000", "1e99999999999999999999", std::string(10000, '9'),
                                  " +1e5000 "};
    // clang-format on
    for (const std::string& text : beyond) {
        try {
            StrToSingle(text);
            ADD_FAILURE() << "stored '" << text.substr(0, 40) << "' as a float";
        } catch (const EOverflow& error) {
            EXPECT_EQ(error.Message, "Desbordamiento de punto flotante: '" + text +
                                         "' excede el rango de los números reales de precisión simple");
        }
    }
}

// The sign goes before the dollar, and hex digits may be of either case. The lowest int is written
// as a subtraction because 2147483648 is not an int literal.
TEST(StrToInt, AcceptsDecimalAndDollarHexWithinThe32BitRange) {
    // clang-format off
    const struct {
        const char* text;
        int value;
    } cases[] = {{"0", 0},           {"42", 42},   {"-7", -7},      {"+7", 7},
                 {"-0", 0},          {"$FF", 255}, {"$ff", 255},    {"-$10", -16},
                 {"2147483647", 2147483647},       {"-2147483648", -2147483647 - 1},
                 {"$7FFFFFFF", 2147483647},        {"007", 7},      {"+$1", 1}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    // The range is judged by value and not by length: 10000 zeros before the 7 change nothing.
    EXPECT_EQ(StrToInt(std::string(10000, '0') + "7"), 7);
}

// Stricter than StrToFloat: blanks around the number are refused. A number out of range gets the
// same EConvertError as a malformed one, not EOverflow, and "$FFFFFFFF" is refused instead of
// wrapping to -1.
TEST(StrToInt, RejectsEveryOtherTextQuotingIt) {
    // clang-format off
    const char* rejected[] = {"",   " ",    "abc",  "1.5",  "1e3",  "2147483648", "-2147483649",
                              "$",  "$G",   "0x10", "$-1",  "--1",  "1 2",        "$FFFFFFFF",
                              "99999999999999999999999", "+", "-", "$+1", "+-1", "1e99999999999999999999",
                              // A blank or tab anywhere, around the number too.
                              " 12 ", " 3", "3 ", "\t3", "3\t", " $1", "$ 1", "- 1", "-$ 1", "\t"};
    // clang-format on
    std::vector<std::string> texts(std::begin(rejected), std::end(rejected));
    texts.push_back(std::string(10000, '1'));
    texts.push_back("$" + std::string(10000, 'F'));
    for (const std::string& text : texts) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text.substr(0, 40) << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, "'" + text + "' no es un valor entero válido");
        }
    }
}

TEST(IntToStr, WritesPlainDigits) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-15), "-15");
    // The lowest int has no positive counterpart, so writing it by negating first would overflow.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    // An integer argument becomes its digits, not the character with that code, which would be
    // "x".
    EXPECT_EQ(AnsiString(120), "120");
}

// The comparison must treat bytes as unsigned: "Á" starts with byte 195, which as a signed char is
// -61 and would sort before every ASCII letter.
TEST(AnsiString, OrdersOrdinallyOnUnsignedBytes) {
    // Capitals before small letters, a prefix before the longer text, and
    // accented letters (bytes above 127 in UTF-8) after all of them.
    EXPECT_LT(AnsiString("Zoe"), AnsiString("ana"));
    EXPECT_LT(AnsiString("Ana"), AnsiString("Ana Maria"));
    EXPECT_GT(AnsiString("Ángel"), AnsiString("zoe"));
    EXPECT_LT(AnsiString(" x"), AnsiString("0"));
    EXPECT_LT(AnsiString("9"), AnsiString("A"));
    EXPECT_EQ(AnsiString(""), AnsiString());
    EXPECT_NE(AnsiString("ana"), AnsiString("Ana"));
    EXPECT_NE(AnsiString("e"), AnsiString("é"));
}

TEST(FloatMath, NarrowingBeyondTheFloatRangeOverflows) {
    EXPECT_EQ(NarrowToFloat(3.4028234e38L), 3.4028234e38f);
    EXPECT_EQ(NarrowToFloat(1e-50L), 0.0f);  // underflow rounds quietly
    EXPECT_THROW(NarrowToFloat(3.5e38L), EOverflow);
    EXPECT_THROW(NarrowToFloat(-1e39L), EOverflow);
    EXPECT_THROW(NarrowToFloat(std::numeric_limits<long double>::infinity()), EOverflow);
    // NaN needs a check of its own, since it compares false with any limit, and it raises a
    // different error from infinity.
    EXPECT_THROW(NarrowToFloat(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

// The rounded result decides, not the argument. Floats near 2^-126 are 2^-149 apart, so a value
// 2^-152 below it rounds up to a normal float and passes. A result of zero passes too; a nonzero
// subnormal is refused, even one held exactly such as 2^-127.
TEST(FloatMath, NarrowingToANormalFloatRefusesOnlyWhatLosesDigits) {
    EXPECT_EQ(NarrowToNormalFloat(0x1p-126L), 0x1p-126f);
    EXPECT_EQ(NarrowToNormalFloat(-0x1p-126L), -0x1p-126f);
    // Just below 2^-126, but rounding up to it.
    EXPECT_EQ(NarrowToNormalFloat(0x1p-126L - 0x1p-152L), 0x1p-126f);
    EXPECT_EQ(NarrowToNormalFloat(0), 0.0f);
    EXPECT_EQ(NarrowToNormalFloat(1e-50L), 0.0f);
    EXPECT_THROW(NarrowToNormalFloat(0x1p-127L), EUnderflow);
    EXPECT_THROW(NarrowToNormalFloat(-0x1p-149L), EUnderflow);
    // Just over half of the smallest subnormal (about 7.006e-46), so it rounds up to that
    // subnormal and is refused, where 1e-50 rounds to zero and passes.
    EXPECT_THROW(NarrowToNormalFloat(7.03e-46L), EUnderflow);
    EXPECT_THROW(NarrowToNormalFloat(3.5e38L), EOverflow);
}

// Zero by zero has no defined result and is an invalid operation; a nonzero number of either sign
// by zero is a division by zero.
TEST(FloatMath, DivisionByZeroRaisesTheFloatingPointErrors) {
    EXPECT_EQ(Divide(1, 4), 0.25L);
    EXPECT_THROW(Divide(1, 0), EZeroDivide);
    EXPECT_THROW(Divide(-1, 0), EZeroDivide);
    EXPECT_THROW(Divide(0, 0), EInvalidOp);
    try {
        // Caught by the base type, so EZeroDivide has to stay derived from EMathError, or the
        // exception would escape and fail the test.
        Divide(1, 0);
    } catch (const EMathError& error) {
        EXPECT_EQ(error.Message, "División de punto flotante por cero");
    }
}

}  // namespace
