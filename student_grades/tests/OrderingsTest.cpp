#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Unitvectoralumnos.h"

namespace {

struct Student {
    std::string nombre;
    float nota;
    friend bool operator==(const Student&, const Student&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Student& s) {
        return out << s.nombre << " " << s.nota;
    }
};

struct OrderingCase {
    const char* name;
    void (*ordering)(Alumno*, int);
    std::vector<Student> entered;
    std::vector<Student> expected;
};

std::vector<Student> run(const OrderingCase& c) {
    Alumno table[100];
    table[c.entered.size()] = {"fuera de uso", 42};  // beyond the count: must stay
    for (std::size_t i = 0; i < c.entered.size(); ++i) table[i] = {c.entered[i].nombre, c.entered[i].nota};
    c.ordering(table, static_cast<int>(c.entered.size()));
    std::vector<Student> out;
    for (std::size_t i = 0; i < c.entered.size(); ++i) out.push_back({table[i].nombre.str(), table[i].nota});
    EXPECT_EQ(table[c.entered.size()].nombre, "fuera de uso");
    return out;
}

class Orderings : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(Orderings, GiveTheExpectedOrder) { EXPECT_EQ(run(GetParam()), GetParam().expected); }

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

TEST(Orderings, FullTableKeepsEveryNameWithItsGrade) {
    Alumno table[100];
    for (int i = 0; i < 100; ++i) table[i] = {"Alumno " + std::to_string((i * 37) % 100), static_cast<float>((i * 37) % 100)};
    ordenDeMerito(table, 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(table[i].nota, 99 - i);
        EXPECT_EQ(table[i].nombre, "Alumno " + std::to_string(99 - i));
    }
    ordenAlfabetico(table, 100);
    for (int i = 1; i < 100; ++i) EXPECT_LT(table[i - 1].nombre, table[i].nombre);
    for (const Alumno& a : table) EXPECT_EQ(a.nombre, "Alumno " + std::to_string(static_cast<int>(a.nota)));
}

}  // namespace
