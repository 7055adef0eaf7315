/*
 * Builds the chart model from a calculation in one pass over its six numbers. Each number adds its
 * text to the description; a finite one also becomes a point, and a finite nonzero one a segment
 * from the origin as well. With no calculation the model carries only the title, the equal scale
 * and the no-data description.
 */
#include "Grafica.h"

#include <cmath>
#include <numbers>

#include "text/Conversions.h"

namespace {

// "|Z1| = 5, arg 53.130102354156°", and with radians too for the tooltip.
AnsiString textoPolar(const char* nombre, Complejo z, bool radianes) {
    AnsiString texto = "|" + AnsiString(nombre) + "| = " + FloatToStr(modulo(z));
    // Tested before argumento, whose atan2 would give 0 for +0 + 0i but π when the real part is
    // -0; == matches zeros of either sign.
    if (z.real == 0 && z.imag == 0) return texto + ", sin argumento";
    const double arg = argumento(z);
    texto += ", arg " + FloatToStr(arg * 180 / std::numbers::pi) + "°";
    if (radianes) texto += " = " + FloatToStr(arg) + " rad";
    return texto;
}

}  // namespace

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
        // A part beyond the float range (INF, NAN) has no place in the plane.
        const bool finito = std::isfinite(z.real) && std::isfinite(z.imag);
        model.description += finito ? texto + " (" + textoPolar(nombre, z, false) + ")" : texto;
        // Only the point and arrow are skipped, as the description already has the number; points
        // may thus be shorter than mostrados, and their indexes can differ.
        if (!finito) continue;
        model.points.push_back({z.real, z.imag, nombre, texto + " (" + textoPolar(nombre, z, true) + ")"});
        if (z.real != 0 || z.imag != 0) model.segments.push_back({0, 0, z.real, z.imag, true, {}});
    }
    return model;
}
