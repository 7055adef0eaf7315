#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "text/Conversions.h"
#include "text/DecimalSeparatorScope.h"
#include "text/Shortening.h"

namespace {

// One unit per character, the ellipsis included: a width is a count to read.
int characters(std::string_view text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

TEST(ShortenToWidth, RoundsTheLeadingDigitsMarksThemAndKeepsTheMagnitude) {
    // A number written with neither separator takes the locale's.
    DecimalSeparatorScope comma(",");
    const struct {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"2,5", 3, "2,5"},
        {"", 0, ""},
        // Rounded, not cut: a cut -0,00009... reads as a number ten times smaller.
        {"-0,0000999999974737875", 8, "≈-0,0001"},
        {"-0,0000999999974737875", 7, "≈-1E-4"},
        {"-0,0000999999974737875", 20, "-9,99999974737875E-5"},  // written otherwise, not rounded
        {"-2,49999995E30", 8, "≈-2,5E30"},
        {"-2,49999995E30", 7, "≈-2E30"},
        // An integer too long for its digits takes an exponent.
        {"999999986991104", 7, "≈1E15"},
        {"999999986991104", 14, "≈9,99999987E14"},
        {"12345678901234", 6, "≈1E13"},
        {"-2310539,75", 5, "≈-2E6"},
        {"-2310539,75", 9, "≈-2310540"},
        {"-2310539,75", 8, "≈-2,31E6"},
        // The exponent stays.
        {"2,23606797185422E-6", 11, "≈2,23607E-6"},
        {"2.23606797185422E-6", 11, "≈2.23607E-6"},
        {"1,00000001504747E30", 12, "≈1E30"},
        {"-1,17549435082229E-38", 12, "≈-1,1755E-38"},
        {"-3.40282346638529E38", 12, "≈-3.40282E38"},
        {"4,94065645841247E-324", 10, "≈4,94E-324"},
        {"1.7976931348623E308", 9, "≈1.8E308"},
        // Rounding carries: 9,96 is nearer 10 than 9,9.
        {"9,96", 3, "≈10"},
        {"0,96", 2, "≈1"},
        {"7,5E10", 5, "≈8E10"},
        {"-7,25", 3, "≈-7"},
        // Both parts of a complex number keep their signs, exponents and the
        // "i", rounded alike.
        {"1.00000002004088E20-1.00000002004088E20i", 30, "≈1.00000002E20-≈1.00000002E20i"},
        {"0.439999997615814 + 0.0799999982118607i", 20, "≈0.44 + ≈0.08i"},
        {"0 + 1,0842021724855E-19i", 12, "0 + ≈1E-19i"},
        {"-5,00000010020439E19-5,00000010020439E-21i", 26, "≈-5,0000001E19-≈5E-21i"},
        // The equation's numbers say as many digits each.
        {"Y = 1.33333337306976x +0.666666626930237", 24, "Y = ≈1.33333x ≈+0.666667"},
        {"Y = 1147,39086914062 X -2310539,75", 26, "Y = ≈1147,3909 X ≈-2310540"},
        {"Y = 1.33333337306976x +0", 12, "Y = ≈1.3x +0"},
        // A digit of a word is the word's.
        {"P1 (3,14159; 4)", 10, "P1 (≈3; 4)"},
        // No room for a digit and its magnitude: the beginning before the
        // number and the cut's mark, or the rounded mark alone.
        {"Y = 1.33333337306976x +0", 8, "Y = ≈1x…"},
        {"Y = 1.33333337306976x +0", 6, "Y = …"},
        {"-1,2345E30", 6, "≈-1E30"},
        {"-1,2345E30", 5, "≈"},
        {"1,5E10", 3, "≈"},
        {"12,5", 0, "≈"},
        // An exponent no float has, typed, is cut as words are.
        {"1,25E99999999999999999999", 9, "1,25E999…"},
        // No number: the beginning and "…".
        {"Sin datos en la tabla", 8, "Sin dat…"},
        {"ñandú", 3, "ña…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(ShortenToWidth(c.text, c.width, characters), c.shown);
    }
}

TEST(ShortenToWidth, ANumberWithoutASeparatorTakesTheLocalesInItsExponentForm) {
    for (const char* separator : {".", ","}) {
        DecimalSeparatorScope scope(separator);
        EXPECT_EQ(ShortenToWidth("123456789012345", 9, characters), std::string("≈1") + separator + "235E14");
    }
}

// Digits no window writes as one number (a pasted name of thousands) are
// cut as words are, and at once.
TEST(ShortenToWidth, AThousandsOfDigitsLongRunIsCutAsWords) {
    const std::string digits(20000, '7');
    const std::string shown = ShortenToWidth("Ana " + digits, 10, characters);
    EXPECT_EQ(shown, "Ana 77777…");
    // Thousands of numbers: their first few are rounded, the rest cut as words.
    std::string many;
    for (int i = 0; i < 5000; ++i) many += "1234567,891 ";
    const std::string cut = ShortenToWidth(many, 40, characters);
    EXPECT_LE(characters(cut), 40);
    EXPECT_TRUE(cut.ends_with(CutMark)) << cut;
}

TEST(ShortenToWidth, MeasuresEveryCandidateAsTheCallerDoes) {
    // A wide mark costs two more digits.
    const auto wideEllipsis = [](std::string_view text) {
        const std::string_view mark = RoundedMark;
        int width = characters(text);
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1))
            width += 2;
        return width;
    };
    EXPECT_EQ(ShortenToWidth("2,23606797185422E-6", 11, wideEllipsis), "≈2,236E-6");
    EXPECT_EQ(ShortenToWidth("2,23606797185422E-6", 19, wideEllipsis), "2,23606797185422E-6");
}

// A number as shown: its value, the power of ten of its last digit, and
// whether it is marked as rounded.
struct ShownNumber {
    long double value;
    int last;
    bool rounded;
};

std::vector<ShownNumber> numbersIn(const std::string& text) {
    static const std::regex number("(-)?(≈)?([-+])?([0-9]+)(?:[.,]([0-9]+))?(?:E([+-]?[0-9]+))?");
    std::vector<ShownNumber> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const int exponent = m[6].matched ? std::stoi(m[6].str()) : 0;
        const std::string plain =
            m[4].str() + "." + (m[5].matched ? m[5].str() : "0") + "E" + std::to_string(exponent);
        const bool negative = m[1].matched || (m[3].matched && m[3].str() == "-");
        const long double magnitude = std::strtold(plain.c_str(), nullptr);
        found.push_back({negative ? -magnitude : magnitude,
                         exponent - static_cast<int>(m[5].matched ? m[5].length() : 0), m[2].matched});
    }
    return found;
}

// At every width, for numbers as the windows write them: the text fits (a
// lone mark at the least), and each number shown reads as its own value: the
// same where it is not marked, else that value rounded to its last digit,
// exponent and all. Numbers left out leave a mark of the cut.
TEST(ShortenToWidth, EveryWidthGivesATextThatFitsAndReadsAsItsOwnNumbersRounded) {
    std::mt19937 random(27);
    std::uniform_int_distribution<std::uint32_t> bits;
    const auto randomFloat = [&] {
        float value;
        do {
            const std::uint32_t b = bits(random);
            std::memcpy(&value, &b, sizeof value);
        } while (!std::isfinite(value));
        return value;
    };
    for (const char* separator : {".", ","}) {
        DecimalSeparatorScope scope(separator);
        for (int i = 0; i < 200; ++i) {
            const float a = randomFloat(), b = randomFloat();
            const std::string texts[] = {
                FloatToStr(a).str(), FloatToStr(a).str() + (b > 0 ? " + " : "") + FloatToStr(b).str() + "i",
                "Y = " + FloatToStr(a).str() + " X " + FloatToStr(b).str()};
            for (const std::string& text : texts) {
                const std::vector<ShownNumber> own = numbersIn(text);
                const int whole = characters(text);
                for (int width = 0; width <= whole; ++width) {
                    SCOPED_TRACE(text + " in " + std::to_string(width));
                    const std::string shown = ShortenToWidth(text, width, characters);
                    EXPECT_LE(characters(shown), std::max(width, 1));
                    if (width == whole) {
                        EXPECT_EQ(shown, text);
                    }
                    const std::vector<ShownNumber> read = numbersIn(shown);
                    ASSERT_LE(read.size(), own.size()) << shown;
                    if (read.size() < own.size()) {
                        EXPECT_TRUE(shown.ends_with(CutMark) || shown == RoundedMark) << shown;
                    }
                    for (std::size_t n = 0; n < read.size(); ++n) {
                        const long double error = fabsl(read[n].value - own[n].value);
                        if (!read[n].rounded) {
                            EXPECT_LE(error, fabsl(own[n].value) * 1e-15L) << shown;
                            continue;
                        }
                        EXPECT_LE(error, powl(10.0L, read[n].last) / 2 * (1 + 1e-12L)) << shown;
                    }
                }
            }
        }
    }
}

}  // namespace
