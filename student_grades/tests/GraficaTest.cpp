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
    EXPECT_EQ(model.description, "3 alumnos: Luis 9,5; Ana 7; Éva 0");
    EXPECT_TRUE(model.points.empty());
    EXPECT_EQ(grafica(tabla + 1, 1).description, "1 alumno: Ana 7");
    EXPECT_EQ(grafica(tabla, 0).description, "Sin datos");
    EXPECT_TRUE(grafica(tabla, 0).bars.empty());
    // Across, the names on the left, where each has the room to be read whole.
    EXPECT_TRUE(model.barsAcross);
}

TEST(AlumnosGrafica, DescriptionSaysEachGradeAsTheGridDoes) {
    const Alumno tabla[] = {{"Mar", 8.3f}, {"Bea", 0.001f}};
    EXPECT_EQ(grafica(tabla, 2).description, "2 alumnos: Mar 8.30000019073486; Bea 0.00100000004749745");
}

}  // namespace
