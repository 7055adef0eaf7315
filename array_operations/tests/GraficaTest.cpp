// The array's chart model, from the elements in use.

#include <gtest/gtest.h>

#include <cfloat>

#include "Grafica.h"
#include "text/Conversions.h"

namespace {

TEST(ArregloGrafica, OneBarPerElementInOrderNamedByPosition) {
    const float datos[] = {3, -1.5f, 3};
    const ChartModel model = grafica(datos, 3);
    EXPECT_EQ(model.bars, (std::vector<ChartBar>{{"0", 3, "elemento[0]: 3"},
                                                 {"1", -1.5f, "elemento[1]: -1.5"},
                                                 {"2", 3, "elemento[2]: 3"}}));
    EXPECT_FALSE(model.barsAcross);
    // The mean is (3 - 1.5 + 3) / 3 = 1.5. The squared distances from it, 2.25 + 9 + 2.25 = 13.5,
    // are divided by all 3 elements, not by 2: the root of 4.5, with the digits it has as a float.
    // The highest value stands twice, so both its positions are named.
    const char* const figures =
        "media 1.5; mediana 3; mínimo -1.5 (elemento[1]); máximo 3 (elemento[0], elemento[2]); desviación "
        "estándar 2.12132024765015";
    EXPECT_EQ(model.description, AnsiString("3 elementos: 3; -1.5; 3. Resumen: ") + figures);
    EXPECT_EQ(model.summary, AnsiString("3 elementos; ") + figures);
    ASSERT_TRUE(model.reference);
    EXPECT_EQ(*model.reference, (ChartReference{1.5, "Media: 1.5"}));
    // At the top of the float range the exact mean is still the float itself.
    const float maximo[] = {FLT_MAX, FLT_MAX};
    // Adding the two in float would overflow to infinity, and the mean and deviation with it.
    const AnsiString top = FloatToStr(FLT_MAX);
    EXPECT_EQ(grafica(maximo, 2).description, "2 elementos: " + top + "; " + top + ". Resumen: media " + top +
                                                  "; mediana " + top + "; mínimo " + top +
                                                  " (elemento[0], elemento[1]); máximo " + top +
                                                  " (elemento[0], elemento[1]); desviación estándar 0");
    // The count decides, not the array, which still holds three values here.
    EXPECT_EQ(grafica(datos, 0).description, "Sin datos");
    EXPECT_TRUE(grafica(datos, 0).summary.IsEmpty());
}

}  // namespace
