/*
 * Builds the bars and the description in one pass over the elements, so both follow the same order
 * and show the same number text.
 */
#include "Grafica.h"

#include "text/Conversions.h"

ChartModel grafica(const float* datos, int n) {
    ChartModel model;
    model.title = "Elementos del arreglo";
    if (n <= 0) {
        model.description = ChartNoData;
        return model;
    }
    model.description = IntToStr(n) + (n == 1 ? " elemento" : " elementos");
    for (int i = 0; i < n; i++) {
        // Named as ingresar asks for it.
        model.bars.push_back(
            {IntToStr(i), datos[i], "elemento[" + IntToStr(i) + "]: " + FloatToStr(datos[i])});
        // A colon comes before the first element and a semicolon before later ones: {3, -1.5}
        // gives "2 elementos: 3; -1.5".
        model.description += (i == 0 ? ": " : "; ") + FloatToStr(datos[i]);
    }
    return model;
}
