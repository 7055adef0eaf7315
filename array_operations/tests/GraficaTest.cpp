// The array's chart model, from the elements in use.

#include <gtest/gtest.h>

#include <cfloat>

#include "Grafica.h"
#include "text/Conversions.h"

namespace {

// The value 3 appears twice to show that equal elements keep separate bars, told apart by
// position.
TEST(ArregloGrafica, OneBarPerElementInOrderNamedByPosition) {
    const float datos[] = {3, -1.5f, 3};
    const ChartModel model = grafica(datos, 3);
    EXPECT_EQ(model.bars, (std::vector<ChartBar>{{"0", 3, "elemento[0]: 3"},
                                                 {"1", -1.5f, "elemento[1]: -1.5"},
                                                 {"2", 3, "elemento[2]: 3"}}));
    EXPECT_FALSE(model.barsAcross);
    EXPECT_EQ(model.description, "3 elementos: 3; -1.5; 3");
    // A single element takes the singular wording. FloatToStr builds the expected number, so this
    // line checks the sentence around it and not the digits.
    const float maximo[] = {FLT_MAX};
    EXPECT_EQ(grafica(maximo, 1).description, "1 elemento: " + FloatToStr(FLT_MAX));
    EXPECT_EQ(grafica(datos, 0).description, "Sin datos");
}

}  // namespace
