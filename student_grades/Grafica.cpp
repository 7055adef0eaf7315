#include "Grafica.h"

#include "text/Conversions.h"

ChartModel grafica(const Alumno* alumnos, int n) {
    ChartModel model;
    model.title = "Notas por alumno";
    // Across, so every name has room to be read whole on the left.
    model.barsAcross = true;
    if (n <= 0) {
        model.description = ChartNoData;
        return model;
    }
    model.description = IntToStr(n) + (n == 1 ? " alumno" : " alumnos");
    for (int i = 0; i < n; i++) {
        model.bars.push_back({alumnos[i].nombre, alumnos[i].nota});
        model.description += (i == 0 ? ": " : "; ") + alumnos[i].nombre + " " + FloatToStr(alumnos[i].nota);
    }
    return model;
}
