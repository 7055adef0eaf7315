/*
 * Builds a new chart model from an optional calculation in one pass over six pairs of name and
 * number, whose order is also that of the points and of the description. Each text is added before
 * the number is tested, so one that cannot be drawn is still described.
 */
#include "Grafica.h"

#include <cmath>

ChartModel grafica(const std::optional<Calculo>& calculo) {
    ChartModel model;
    model.title = "Plano complejo";
    model.equalScale = true;
    if (!calculo) {
        model.description = ChartNoData;
        return model;
    }
    const std::pair<const char*, Complejo> mostrados[] = {{"Z1", calculo->z1},
                                                          {"Z2", calculo->z2},
                                                          {"Suma", calculo->suma},
                                                          {"Resta", calculo->resta},
                                                          {"Multiplicación", calculo->producto},
                                                          {"Division", calculo->cociente}};
    for (const auto& [nombre, z] : mostrados) {
        if (!model.description.IsEmpty()) model.description += "; ";
        const AnsiString texto = AnsiString(nombre) + " = " + aTexto(z);
        model.description += texto;
        // A part beyond the float range (INF, NAN) has no place in the plane.
        if (!std::isfinite(z.real) || !std::isfinite(z.imag)) continue;
        model.points.push_back({z.real, z.imag, nombre, texto});
        // An arrow from 0 to 0 has no direction, so a zero keeps its point alone; -0 compares
        // equal to 0.
        if (z.real != 0 || z.imag != 0) model.segments.push_back({0, 0, z.real, z.imag, true, {}});
    }
    return model;
}
