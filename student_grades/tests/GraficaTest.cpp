// The students' chart model, from the table's own records.

#include <gtest/gtest.h>

#include "Grafica.h"
#include "text/DecimalSeparatorScope.h"

namespace {

TEST(AlumnosGrafica, OneBarPerStudentInTheGivenOrder) {
    DecimalSeparatorScope comma(",");
    const Alumno tabla[] = {{"Luis", 9.5f}, {"Ana", 7}, {"Éva", 0}};
    const ChartModel model = grafica(tabla, 3);
    EXPECT_EQ(model.bars, (std::vector<ChartBar>{{"Luis", 9.5f}, {"Ana", 7}, {"Éva", 0}}));
    const char* const figures =
        "media 5,5; mediana 7; nota más baja 0 (Éva); nota más alta 9,5 (Luis); desviación estándar "
        "4,02077913284302";
    EXPECT_EQ(model.description, AnsiString("3 alumnos: Luis 9,5; Ana 7; Éva 0. Resumen: ") + figures);
    EXPECT_EQ(model.summary, AnsiString("3 alumnos; ") + figures);
    ASSERT_TRUE(model.reference);
    EXPECT_EQ(*model.reference, (ChartReference{5.5, "Media: 5,5"}));
    EXPECT_TRUE(model.points.empty());
    EXPECT_EQ(grafica(tabla + 1, 1).description,
              "1 alumno: Ana 7. Resumen: media 7; mediana 7; nota más baja 7 (Ana); nota más alta 7 (Ana); "
              "desviación estándar 0");
    EXPECT_TRUE(grafica(tabla, 0).summary.IsEmpty());
    EXPECT_FALSE(grafica(tabla, 0).reference);
    EXPECT_EQ(grafica(tabla, 0).description, "Sin datos");
    EXPECT_TRUE(grafica(tabla, 0).bars.empty());
    // Across, the names on the left, where each has the room to be read whole.
    EXPECT_TRUE(model.barsAcross);
}

TEST(AlumnosGrafica, DescriptionSaysEachGradeAsTheGridDoes) {
    const Alumno tabla[] = {{"Mar", 8.3f}, {"Bea", 0.001f}};
    EXPECT_EQ(
        grafica(tabla, 2).description,
        "2 alumnos: Mar 8.30000019073486; Bea 0.00100000004749745. Resumen: media 4.15050029754639; mediana "
        "4.15050029754639; nota más baja 0.00100000004749745 (Bea); nota más alta 8.30000019073486 (Mar); "
        "desviación estándar 4.14949989318848");
}

// Every student with the lowest or the highest grade is named, in the
// table's order; the mean's line is named by its value as the grid writes it.
TEST(AlumnosGrafica, SummaryNamesEveryStudentOfTheLowestAndTheHighestGrade) {
    DecimalSeparatorScope comma(",");
    const Alumno tabla[] = {{"Ana", 8.5f}, {"Bea", 7}, {"Carla", 9}, {"Dan", 4}, {"Eva", 9}, {"Fede", 4}};
    const ChartModel model = grafica(tabla, 6);
    EXPECT_EQ(model.summary,
              "6 alumnos; media 6,91666650772095; mediana 7,75; nota más baja 4 (Dan, Fede); nota más alta 9 "
              "(Carla, Eva); desviación estándar 2,16826868057251");
    EXPECT_EQ(model.reference->label, "Media: 6,91666650772095");
    EXPECT_EQ(model.reference->value, 6.91666650772095f);
}

}  // namespace
