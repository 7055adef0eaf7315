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

TEST(ShortenToWidth, CutsInsideTheDigitsAndKeepsWhatTheNumberIs) {
    const struct {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"2,5", 3, "2,5"},
        {"", 0, ""},
        // The exponent stays, so the cut number does not read as 2.24.
        {"2,23606797185422E-6", 11, "2,23606…E-6"},
        {"2.23606797185422E-6", 11, "2.23606…E-6"},
        {"2,23606797185422E-6", 18, "2,236067971854…E-6"},
        {"1,00000001504747E30", 12, "1,000000…E30"},
        {"1,00000000317108E-30", 13, "1,000000…E-30"},
        {"-1,17549435082229E-38", 12, "-1,1754…E-38"},
        {"-3.40282346638529E38", 12, "-3.40282…E38"},
        {"4,94065645841247E-324", 10, "4,94…E-324"},
        {"1.7976931348623E308", 9, "1.79…E308"},
        // Both parts of a complex number keep their signs, exponents and the
        // "i", cut alike.
        {"1,00000002004088E20 + 1,00000002004088E20i", 36, "1,0000000200…E20 + 1,0000000200…E20i"},
        {"1.00000002004088E20-1.00000002004088E20i", 30, "1.00000002…E20-1.00000002…E20i"},
        {"0.439999997615814 + 0.0799999982118607i", 20, "0.43999… + 0.07999…i"},
        {"0 + 1,0842021724855E-19i", 12, "0 + 1,…E-19i"},
        {"-5,00000010020439E19-5,00000010020439E-21i", 26, "-5,00000…E19-5,00000…E-21i"},
        // The number with more decimals loses them first.
        {"Y = 1147,39086914062 X -2310539,75", 26, "Y = 1147,39… X -2310539,75"},
        {"Y = 0,100000001490116 X -0,100000001490116", 24, "Y = 0,10000… X -0,10000…"},
        {"Y = 1.33333337306976x +0.666666626930237", 24, "Y = 1.333333…x +0.66666…"},
        // Past the separator, whole digits go, the first always kept.
        {"-2310539,75", 5, "-231…"},
        {"12345678901234", 6, "12345…"},
        {"7,5E10", 5, "7…E10"},
        {"-7,25", 3, "-7…"},
        // No number to cut, or no room for one: the beginning and the mark.
        {"Sin datos en la tabla", 8, "Sin dat…"},
        {"ñandú", 3, "ña…"},
        {"1,5E10", 3, "1,…"},
        {"12,5", 0, "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(ShortenToWidth(c.text, c.width, characters), c.shown);
    }
}

TEST(ShortenToWidth, MeasuresEveryCandidateAsTheCallerDoes) {
    // A wide mark costs two more digits.
    const auto wideEllipsis = [](std::string_view text) {
        const std::string_view mark = "…";
        int width = characters(text);
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1))
            width += 2;
        return width;
    };
    EXPECT_EQ(ShortenToWidth("2,23606797185422E-6", 11, wideEllipsis), "2,236…E-6");
    EXPECT_EQ(ShortenToWidth("2,23606797185422E-6", 19, wideEllipsis), "2,23606797185422E-6");
}

std::vector<std::string> exponentsOf(const std::string& text) {
    static const std::regex exponent("E[+-]?[0-9]+");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), exponent); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    return found;
}

// The width of the text with each number's mantissa down to its first digit
// and the mark: below it, no cut inside the digits can fit.
int leastWithEveryExponent(const std::string& text) {
    static const std::regex number("([0-9]+(?:[.,][0-9]+)?)(E[+-]?[0-9]+)?");
    int least = characters(text);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        least -= std::max(0, static_cast<int>(it->length(1)) - 2);
    return least;
}

// At every width, for numbers as the windows write them: the text fits (a lone
// mark at the least), and every exponent is kept where a cut inside the digits
// can fit; otherwise the text is its own beginning cut at the end.
TEST(ShortenToWidth, EveryWidthGivesATextThatFitsAndKeepsTheExponentsOrItsBeginning) {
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
                const int whole = characters(text);
                for (int width = 0; width <= whole; ++width) {
                    SCOPED_TRACE(text + " in " + std::to_string(width));
                    const std::string shown = ShortenToWidth(text, width, characters);
                    EXPECT_LE(characters(shown), std::max(width, 1));
                    if (width == whole) {
                        EXPECT_EQ(shown, text);
                    }
                    if (exponentsOf(shown) == exponentsOf(text)) continue;
                    EXPECT_LT(width, leastWithEveryExponent(text)) << shown;
                    ASSERT_TRUE(shown.ends_with("…")) << shown;
                    EXPECT_TRUE(text.starts_with(shown.substr(0, shown.size() - std::string("…").size())))
                        << shown;
                }
            }
        }
    }
}

}  // namespace

// A text as long as an edit holds (32,767 characters), of one long number or
// of many short ones, shortened as a cell of a grid is at each paint: measured
// a few dozen times, not once a digit. The count of measures shows it, where a
// time would depend on the machine; and the one-by-one answer of a short
// text holds at any length (the fewest steps that fit).
TEST(ShortenToWidth, ALongTextIsMeasuredAFewTimesAndCutAsAShortOneIs) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;  // in 8 characters
    };
    std::string digits, pairs, decimals = "0,";
    for (int i = 0; digits.size() < 32767; ++i) digits += static_cast<char>('0' + i % 10);
    while (pairs.size() + 3 <= 32767) pairs += "12 ";
    while (decimals.size() < 32767) decimals += '5';
    const Case cases[] = {
        {"a number of 32,767 digits", digits, "0123456…"},
        {"10,922 numbers of two digits", pairs, "12 12 1…"},
        {"a fraction of 32,765 digits", decimals, "0,55555…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int measured = 0;
        const auto counting = [&](std::string_view text) {
            ++measured;
            return characters(text);
        };
        EXPECT_EQ(ShortenToWidth(c.text, 8, counting), c.shown);
        EXPECT_LE(measured, 80);
    }
}
