/*
 * Checks the alphabetical and merit orderings of a student table and the name comparison that goes
 * with them. Small tables run through one parameterized test, which sorts a fixed array and
 * compares the result with the expected list. The comparison is then tested on chosen pairs and on
 * the 27 code page extras. It is also tested against iconv's CP1252 table, for which utf8 supplies
 * the text of each code point. A last case sorts a full table of 100 both ways and checks that
 * names and grades stay together.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Unitvectoralumnos.h"

namespace {

// A plain copy of a student's data, with the equality and printing that EXPECT_EQ needs to compare
// whole lists and show them when they differ.
struct Student {
    std::string nombre;
    float nota;
    friend bool operator==(const Student&, const Student&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Student& s) {
        return out << s.nombre << " " << s.nota;
    }
};

// The ordering is a function pointer taking the table and its count, so both orderings share one
// test body. The name becomes the test's name, so it must be unique and made only of letters,
// digits and underscores.
struct OrderingCase {
    const char* name;
    void (*ordering)(Alumno*, int);
    std::vector<Student> entered;
    std::vector<Student> expected;
};

// Copies the students into a table, sorts it in place and reads back as many as were entered. A
// case may hold at most 99 students, because the marker needs the slot after the last one.
std::vector<Student> run(const OrderingCase& c) {
    Alumno table[100];
    table[c.entered.size()] = {"fuera de uso", 42};  // beyond the count: must stay
    for (std::size_t i = 0; i < c.entered.size(); ++i) table[i] = {c.entered[i].nombre, c.entered[i].nota};
    c.ordering(table, static_cast<int>(c.entered.size()));
    std::vector<Student> out;
    for (std::size_t i = 0; i < c.entered.size(); ++i) out.push_back({table[i].nombre.str(), table[i].nota});
    // An ordering that went one element too far would move the marker, whose grade of 42 beats
    // those in the cases and whose name begins with a small letter.
    EXPECT_EQ(table[c.entered.size()].nombre, "fuera de uso");
    return out;
}

class Orderings : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(Orderings, GiveTheExpectedOrder) { EXPECT_EQ(run(GetParam()), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Students, Orderings,
    ::testing::Values(
        OrderingCase{"EmptyTableAlphabetical", ordenAlfabetico, {}, {}},
        OrderingCase{"EmptyTableMerit", ordenDeMerito, {}, {}},
        OrderingCase{"OneStudent", ordenDeMerito, {{"Ana", 5}}, {{"Ana", 5}}},
        OrderingCase{"CapitalsBeforeSmallLetters",
                     ordenAlfabetico,
                     {{"ana", 1}, {"Zoe", 2}},
                     {{"Zoe", 2}, {"ana", 1}}},
        OrderingCase{"PrefixFirst", ordenAlfabetico, {{"Ana Maria", 1}, {"Ana", 2}}, {{"Ana", 2}, {"Ana Maria", 1}}},
        OrderingCase{"AccentedAfterEverything",
                     ordenAlfabetico,
                     {{"Ángel", 1}, {"zoe", 2}, {"Zoe", 3}, {" x", 4}, {"9", 5}},
                     {{" x", 4}, {"9", 5}, {"Zoe", 3}, {"zoe", 2}, {"Ángel", 1}}},
        // The code page puts Œ, Š and the like between ASCII and Latin-1, Š
        // (0x8A) before Œ (0x8C); what it lacks comes last, by code point.
        OrderingCase{"CodePageLettersBeforeLatin1AndUnknownCharactersLast",
                     ordenAlfabetico,
                     {{"ñandú", 1}, {"😀", 2}, {"Ángel", 3}, {"Œdipo", 4}, {"中文", 5}, {"Šara", 6}, {"zoe", 7}, {"Zoe", 8}},
                     {{"Zoe", 8}, {"zoe", 7}, {"Šara", 6}, {"Œdipo", 4}, {"Ángel", 3}, {"ñandú", 1}, {"中文", 5}, {"😀", 2}}},
        OrderingCase{"EqualGradesDoNotKeepEntryOrder",
                     ordenDeMerito,
                     {{"X", 5}, {"Y", 5}, {"Z", 9}},
                     {{"Z", 9}, {"Y", 5}, {"X", 5}}},
        OrderingCase{"EqualNamesDoNotKeepEntryOrder",
                     ordenAlfabetico,
                     {{"Ana", 1}, {"Ana", 2}, {"Aaa", 3}},
                     {{"Aaa", 3}, {"Ana", 2}, {"Ana", 1}}},
        OrderingCase{"MeritHighestFirstWithNegatives",
                     ordenDeMerito,
                     {{"A", -1}, {"B", 8.3f}, {"C", 10}, {"D", 0}},
                     {{"C", 10}, {"B", 8.3f}, {"D", 0}, {"A", -1}}},
        OrderingCase{"AlreadyInOrderStaysPut",
                     ordenAlfabetico,
                     {{"Beatriz", 7}, {"Carlos", 6}, {"ana", 9}},
                     {{"Beatriz", 7}, {"Carlos", 6}, {"ana", 9}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CompararNombres, OrdersByTheCodePageValueOfEachCharacter) {
    // Each pair in order, smaller first; several the UTF-8 bytes would reverse.
    // A byte that is no UTF-8 (a cut-off €, an overlong form) comes after every
    // character.
    // clang-format off
    const std::pair<const char*, const char*> ordered[] = {
        {"Zoe", "ana"},       {"Ana", "Ana Maria"}, {"~", "€"},       {"\x7f", "€"},
        {"€", "Š"},           {"Š", "Œ"},           {"ƒ", "Ž"},       {"Ž", "‘"},
        {"Ÿ", "\u00a0"},      {"Œdipo", "Ángel"},   {"Šara", "ñandú"}, {"Œ", "Œdipo"},
        {"Š", "š"},           {"ÿ", "\u0081"},      {"\u0081", "Ā"},  {"ÿ", "中"},
        {"Ÿ", "ſ"},           {"中", "😀"},          {"😀", "\xff"},   {"Šara", "Šarb"},
        {"a\xc0\x80", "a\xc1"}, {"\xe2\x82\xac", "\xe2\x82"}};
    // clang-format on
    for (const auto& [smaller, larger] : ordered) {
        SCOPED_TRACE(std::string(smaller) + " < " + larger);
        // Both directions are checked, so a comparison that gave the same sign whichever name came
        // first would fail.
        EXPECT_TRUE(compararNombres(smaller, larger) < 0);
        EXPECT_TRUE(compararNombres(larger, smaller) > 0);
    }
    // A name must equal itself even when it is empty or is not valid UTF-8. The last one is a
    // surrogate, 0xD800, written as three bytes.
    for (const char* name : {"", "Ana", "Œdipo", "中文😀", "\xff\xfe", "\xed\xa0\x80"})
        EXPECT_TRUE(compararNombres(name, name) == 0) << name;
}

TEST(CompararNombres, PutsTheCodePagesTwentySevenExtrasInTheirCodePageOrder) {
    // As the code page lists them from 0x80 to 0x9F.
    const std::vector<std::string> extras = {"€", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰",
                                             "Š", "‹", "Œ", "Ž", "‘", "’", "“", "”", "•",
                                             "–", "—", "˜", "™", "š", "›", "œ", "ž", "Ÿ"};
    Alumno table[100];
    std::vector<std::string> entered = extras;
    std::reverse(entered.begin(), entered.end());
    // After the reversal the list runs from Ÿ down to €. Rotating it by 10 makes it start at ”, so
    // the input is neither in order nor exactly backwards.
    std::rotate(entered.begin(), entered.begin() + 10, entered.end());
    for (std::size_t i = 0; i < entered.size(); ++i) table[i] = {entered[i], static_cast<float>(i)};
    ordenAlfabetico(table, static_cast<int>(entered.size()));
    for (std::size_t i = 0; i < extras.size(); ++i) EXPECT_EQ(table[i].nombre, extras[i]) << i;
}

// Encodes one code point as UTF-8: the first byte tells the length and each later byte carries six
// bits. For € (0x20AC) the three bytes are 0xE2, 0x82 and 0xAC. Surrogates and values above
// 0x10FFFF are not rejected, so the caller must leave them out.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Against the C library's own table of code page 1252: every character of the
// basic plane and some beyond, sorted by the byte it has there (or after all
// of those, by code point), must come out of compararNombres in that order.
TEST(CompararNombres, AgreesWithTheSystemsCodePageTableForEveryCharacter) {
    const iconv_t toCodePage = iconv_open("CP1252", "UTF-8");
    ASSERT_NE(toCodePage, reinterpret_cast<iconv_t>(-1)) << "no CP1252 in iconv";
    std::vector<std::pair<std::uint32_t, std::string>> keyed;
    std::vector<char32_t> characters;
    // Surrogates are skipped because they are not characters and have no valid UTF-8 form.
    for (char32_t c = 0; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF) characters.push_back(c);
    for (char32_t c : {0x10000, 0x1F600, 0x10FFFF}) characters.push_back(c);
    for (char32_t c : characters) {
        std::string text = utf8(c);
        char* in = text.data();
        std::size_t inLeft = text.size();
        char byte = 0;
        char* out = &byte;
        // One byte of room is enough, since the code page gives each character a single byte.
        std::size_t outLeft = 1;
        const bool inCodePage =
            iconv(toCodePage, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
        // A character in the code page is keyed by its byte, at most 255. Any other gets 256 plus
        // its code point, which puts it after all the bytes and keeps code point order: Ā (0x100)
        // gets 512. The cast to unsigned char keeps bytes from 0x80 up from turning negative.
        keyed.push_back({inCodePage ? static_cast<unsigned char>(byte) : 256 + c, text});
    }
    iconv_close(toCodePage);
    std::sort(keyed.begin(), keyed.end());
    // Checks the system's table itself before relying on it: the range 0x80 to 0x9F must hold the
    // same number of characters as the list in the test above.
    EXPECT_EQ(std::count_if(keyed.begin(), keyed.end(),
                            [](const auto& k) { return k.first >= 0x80 && k.first < 0xA0; }),
              27);
    // Comparing neighbours is enough to pin the whole sequence. ASSERT stops at the first wrong
    // pair, as there are over 63,000 characters.
    for (std::size_t i = 1; i < keyed.size(); ++i)
        ASSERT_TRUE(compararNombres(keyed[i - 1].second, keyed[i].second) < 0)
            << keyed[i - 1].second << " before " << keyed[i].second;
}

TEST(Orderings, FullTableKeepsEveryNameWithItsGrade) {
    Alumno table[100];
    // 37 and 100 share no factor, so the products modulo 100 give each number from 0 to 99 once,
    // in scattered order: 0, 37, 74, 11. Name and grade carry the same number, so a pair that was
    // split can be recognised.
    for (int i = 0; i < 100; ++i)
        table[i] = {"Alumno " + std::to_string((i * 37) % 100), static_cast<float>((i * 37) % 100)};
    ordenDeMerito(table, 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(table[i].nota, 99 - i);
        EXPECT_EQ(table[i].nombre, "Alumno " + std::to_string(99 - i));
    }
    ordenAlfabetico(table, 100);
    // The order is by text, not by number: "Alumno 10" comes before "Alumno 2". That moves the
    // students again after the merit ordering.
    for (int i = 1; i < 100; ++i) EXPECT_LT(table[i - 1].nombre, table[i].nombre);
    for (const Alumno& a : table) EXPECT_EQ(a.nombre, "Alumno " + std::to_string(static_cast<int>(a.nota)));
}

}  // namespace
