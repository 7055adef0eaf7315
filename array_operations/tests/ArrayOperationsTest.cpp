/*
 * Calls the array operations directly, without the window that uses them. In a table test a case
 * struct holds the input and the expected outcome, the TEST_P body loads the elements into an
 * Arreglo, runs one operation and compares, and INSTANTIATE_TEST_SUITE_P makes each row a test of
 * its own. Arreglo puts known values after the elements in use, so a body can also look at memory
 * beyond the count. The operations that write into a list box share a fixture with a real
 * TListBox, and WithReplies answers their prompts.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "Unit2.h"
#include "testing/FormTesting.h"
#include "text/Conversions.h"

namespace {

// Elements are compared as bit patterns: a move must copy the float unchanged,
// and -0 and 0, equal as numbers, tell whether the sort exchanged them.
std::vector<std::uint32_t> bits(const std::vector<float>& values) {
    std::vector<std::uint32_t> out;
    // 0.0f becomes 0 and -0.0f becomes 0x80000000, so two vectors that are equal as floats can
    // still differ here.
    for (float v : values) out.push_back(std::bit_cast<std::uint32_t>(v));
    return out;
}

constexpr float Sentinel = 42.5f;  // just past the elements in use: no operation may touch it

// The array as the window holds it: the elements, then the sentinel, then zeros.
struct Arreglo {
    float datos[100] = {};
    int n = 0;

    // Takes at most 99 elements, because the sentinel needs the slot at index n.
    explicit Arreglo(const std::vector<float>& elements) : n(static_cast<int>(elements.size())) {
        for (int i = 0; i < n; ++i) datos[i] = elements[i];
        datos[n] = Sentinel;
    }
    // Follows the current n, so after an operation has changed the count it returns the new range,
    // as a copy.
    std::vector<float> inUse() const { return {datos, datos + n}; }
};

struct SortCase {
    const char* name;
    std::vector<float> entered;
    std::vector<float> sorted;
    // GoogleTest finds this friend through the argument's type and prints the case by name in its
    // messages instead of dumping its bytes.
    friend void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }
};

class Ordenar : public ::testing::TestWithParam<SortCase> {};

TEST_P(Ordenar, PutsTheElementsInUseInAscendingOrder) {
    Arreglo a(GetParam().entered);
    // {3, 1, 2} becomes {1, 3, 2} when position 0 meets 1, then {1, 2, 3} when position 1 meets 2.
    ordenar(a.datos, a.n);
    EXPECT_EQ(bits(a.inUse()), bits(GetParam().sorted));
    EXPECT_EQ(a.datos[a.n], Sentinel);
}

// The lambda at the end puts the case's name into the test's name, so names must be unique within
// a table and use only letters, digits and underscores. The tables below do the same.
INSTANTIATE_TEST_SUITE_P(
    Arrays, Ordenar,
    ::testing::Values(SortCase{"ThreeDistinct", {3, 1, 2}, {1, 2, 3}},
                      SortCase{"WithARepeat", {2, 2, 1}, {1, 2, 2}},
                      SortCase{"NegativeAndFraction", {5, -1, 2.5f}, {-1, 2.5f, 5}},
                      SortCase{"AlreadyAscending", {-3, 0, 7}, {-3, 0, 7}},
                      SortCase{"Descending", {4, 3, 2, 1}, {1, 2, 3, 4}},
                      // The exchange of 0 with -1 carries 0 past -0; a stable sort would not.
                      SortCase{
                          "EqualElementsAsTheExchangeSortLeavesThem", {0.0f, -0.0f, -1}, {-1, -0.0f, 0.0f}},
                      SortCase{"OneElement", {8.3f}, {8.3f}}, SortCase{"NoElements", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ordenar, ANegativeCountChangesNothing) {
    Arreglo a({3, 2, 1});
    // With n = -3 the outer loop compares 0 with -4 and ends before its first pass.
    ordenar(a.datos, -3);
    EXPECT_EQ(a.inUse(), (std::vector<float>{3, 2, 1}));
}

struct SearchCase {
    const char* name;
    std::vector<float> elements;
    // Kept apart from the number of elements so that a row can pass a smaller or a negative count,
    // which Arreglo's own n could not express.
    int count;  // the count handed to buscar
    float sought;
    int found;
    friend void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }
};

class Buscar : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Buscar, GivesTheLowestEqualPositionOrMinusOne) {
    const SearchCase& c = GetParam();
    const Arreglo a(c.elements);
    // For {1, 5, 5} and 5 the scan from position 0 stops at 1 and never reaches the equal element
    // at 2.
    EXPECT_EQ(buscar(a.datos, c.count, c.sought), c.found);
}

INSTANTIATE_TEST_SUITE_P(Arrays, Buscar,
                         ::testing::Values(SearchCase{"TheFirstOfTwoEqual", {1, 5, 5}, 3, 5, 1},
                                           SearchCase{"TheFirstElement", {1, 5, 5}, 3, 1, 0},
                                           SearchCase{"AbsentValue", {1, 5, 5}, 3, 7, -1},
                                           SearchCase{"NotBeyondTheCount", {1, 5, 5}, 2, 42.5f, -1},
                                           SearchCase{"NoElements", {}, 0, 0, -1},
                                           SearchCase{"NegativeCount", {0, 0}, -3, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the user types is narrowed to a float before it is stored or sought, so
// texts that narrow to the same float find each other and no others do.
struct TypedSearchCase {
    const char* name;
    const char* sought;
    int found;
    friend void PrintTo(const TypedSearchCase& c, std::ostream* out) { *out << c.name; }
};

class BuscarTyped : public ::testing::TestWithParam<TypedSearchCase> {};

TEST_P(BuscarTyped, FindsWhatNarrowsToTheSameFloat) {
    // A float has 24 significant bits, so 16777217 lies halfway between 16777216 and 16777218 and
    // is stored as 16777216. Seeking either of the first two therefore finds position 1, while
    // 16777218 is a float of its own and is not found.
    const Arreglo a({StrToSingle("0.1"), StrToSingle("16777217"), StrToSingle("1")});
    EXPECT_EQ(buscar(a.datos, a.n, StrToSingle(GetParam().sought)), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Narrowing, BuscarTyped,
                         ::testing::Values(TypedSearchCase{"OneTenth", "0.1", 0},
                                           TypedSearchCase{"OneTenthWrittenLonger", "0.1000000000001", 0},
                                           TypedSearchCase{"TheNextFloatAboveOneTenth", "0.10000001", -1},
                                           TypedSearchCase{"TwoToTheTwentyFourPlusOneAsTyped", "16777217", 1},
                                           TypedSearchCase{"TwoToTheTwentyFourThatItNarrowsTo", "16777216",
                                                           1},
                                           TypedSearchCase{"TwoToTheTwentyFourPlusTwo", "16777218", -1},
                                           TypedSearchCase{"OneAndAHundredMillionth", "1.00000001", 2},
                                           TypedSearchCase{"OneWithTrailingZeros", "1.000", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Narrowing, TheStoredFloatIsWhatIsShown) {
    // The text shows the nearest float to 0.1 to 15 significant digits, which is why it is longer
    // than what was typed.
    EXPECT_EQ(FloatToStr(StrToSingle("0.1")), "0.100000001490116");
    EXPECT_EQ(FloatToStr(StrToSingle("16777217")), "16777216");
}

// Each row needs at least one element and a position below their number: eliminar requires that
// range, and the test body reads elements.back().
struct RemoveCase {
    const char* name;
    std::vector<float> elements;
    int position;
    std::vector<float> left;
    friend void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.name; }
};

class Eliminar : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(Eliminar, ClosesTheGapAndCountsOneLess) {
    const RemoveCase& c = GetParam();
    Arreglo a(c.elements);
    // Read from the case, since the shift may overwrite elements in the array.
    const float last = c.elements.back();
    eliminar(a.datos, a.n, c.position);
    EXPECT_EQ(a.inUse(), c.left);
    // The former last element stays in memory, just beyond the new count.
    EXPECT_EQ(a.datos[a.n], last);
    // Removing position 1 of {4, 5, 6} leaves 4, 6, 6, 42.5 in memory with n = 2: index 2 holds
    // the old last element and index 3 the sentinel, still in its place.
    EXPECT_EQ(a.datos[a.n + 1], Sentinel);
}

INSTANTIATE_TEST_SUITE_P(Arrays, Eliminar,
                         ::testing::Values(RemoveCase{"TheFirst", {4, 5, 6}, 0, {5, 6}},
                                           RemoveCase{"TheMiddle", {4, 5, 6}, 1, {4, 6}},
                                           RemoveCase{"TheLast", {4, 5, 6}, 2, {4, 5}},
                                           RemoveCase{"TheOnlyOne", {7}, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The position may equal the number of elements, which appends. A row can hold at most 98
// elements, because the body reads the slot after the enlarged array.
struct InsertCase {
    const char* name;
    std::vector<float> elements;
    float value;
    int position;
    std::vector<float> after;
    friend void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.name; }
};

class Insertar : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Insertar, PutsTheValueAtThePositionAndMovesTheRestUp) {
    const InsertCase& c = GetParam();
    Arreglo a(c.elements);
    insertar(a.datos, a.n, c.value, c.position);
    // Compared as bits so that the row inserting -0.0f would fail if it came back as plain 0.
    EXPECT_EQ(bits(a.inUse()), bits(c.after));
    // The new last element takes the sentinel's slot, so the check looks one further: 9 put at 2
    // in {4, 5, 6} gives 4, 5, 9, 6 and then an untouched zero.
    EXPECT_EQ(a.datos[a.n], 0.0f) << "only one element more is written";
}

INSTANTIATE_TEST_SUITE_P(Arrays, Insertar,
                         ::testing::Values(InsertCase{"AtTheCountAppends", {4, 5, 6}, 9, 3, {4, 5, 6, 9}},
                                           InsertCase{"AtZeroGoesFirst", {4, 5, 6}, 9, 0, {9, 4, 5, 6}},
                                           InsertCase{"InTheMiddle", {4, 5, 6}, 9, 2, {4, 5, 9, 6}},
                                           InsertCase{"IntoNoElements", {}, -0.0f, 0, {-0.0f}},
                                           InsertCase{"TheNarrowedValueAsIs", {8.3f}, 7.1f, 1, {8.3f, 7.1f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Insertar, CountsOneMore) {
    Arreglo a({4, 5, 6});
    insertar(a.datos, a.n, 9, 0);
    EXPECT_EQ(a.n, 4);
}

// The two operations that write into a list box. The window refuses a
// negative count, but the operations still take one.
class ListingOperations : public ::testing::Test {
protected:
    QWidget parent;
    // Built with the address of parent, which is declared first so that it exists by then and is
    // destroyed after the list.
    TListBox lista{&parent, {.name = "LstNum"}};
};

TEST_F(ListingOperations, ACountOfZeroOrLessListsNothingAndAsksNothing) {
    float datos[100] = {1, 2, 3};
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        // With an old line in the list, a final count of 0 shows that the operation emptied it
        // even though it had nothing to add.
        lista.Items()->Add("anterior");
        // WithReplies returns the boxes that opened; an empty result means that no prompt
        // appeared.
        EXPECT_TRUE(WithReplies({}, [&] { ingresar(datos, count, &lista); }).empty());
        EXPECT_EQ(lista.Items()->Count(), 0);

        lista.Items()->Add("anterior");
        mostrar(datos, count, &lista);
        EXPECT_EQ(lista.Items()->Count(), 0);
    }
    EXPECT_EQ(datos[0], 1);
}

TEST_F(ListingOperations, MostrarReplacesTheListWithTheElementsInUse) {
    // The 99 lies at position 3, just past the count of 3 passed below, so it must not be listed.
    const float datos[100] = {8.3f, -1, 0.5f, 99};
    lista.Items()->Add("anterior");
    mostrar(datos, 3, &lista);
    ASSERT_EQ(lista.Items()->Count(), 3);
    EXPECT_EQ(lista.Items()->Strings(0), "8.30000019073486");
    EXPECT_EQ(lista.Items()->Strings(1), "-1");
    EXPECT_EQ(lista.Items()->Strings(2), "0.5");
}

}  // namespace
