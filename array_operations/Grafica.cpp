#include "Grafica.h"

#include <algorithm>

#include "Unit1.h"
#include "text/Conversions.h"

ChartModel graficaDe(const float* datos, int n) {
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
        model.description += (i == 0 ? ": " : "; ") + FloatToStr(datos[i]);
    }
    return model;
}

// While ingresar asks for the elements one by one, the list holds those stored
// so far and n already counts them all: the chart shows what the list shows.
ChartModel grafica() {
    const int listados = Form1 && Form1->LstNum ? Form1->LstNum->Items()->Count() : n;
    return graficaDe(datos, std::min(n, listados));
}
