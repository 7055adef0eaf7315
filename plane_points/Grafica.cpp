/*
 * Turns a finished calculation into the model the chart draws and puts its numbers into words.
 * grafica takes the distance, slope and intercept as stored in the Calculo; only the midpoint,
 * slope and angle of the summary are worked out again from the points, through medidas. The
 * description grows in order, and its ending tells whether there is a line.
 */
#include "Grafica.h"

#include <cmath>

#include "text/Conversions.h"

namespace {

AnsiString textoPunto(Punto p) { return "(" + FloatToStr(p.x) + "; " + FloatToStr(p.y) + ")"; }

}  // namespace

AnsiString textoMedidas(Punto p1, Punto p2) {
    const Medidas m = medidas(p1, p2);
    AnsiString texto = "punto medio (" + FloatToStr(m.medioX) + "; " + FloatToStr(m.medioY) + ")";
    // Leaves before the slope and angle are read, since for coinciding points both still hold
    // their default 0.
    if (!m.conAngulo) return texto + "; sin pendiente ni ángulo: es el mismo punto";
    texto += m.conPendiente ? "; pendiente " + FloatToStr(m.pendiente)
                            : AnsiString("; sin pendiente (recta vertical)");
    return texto + "; ángulo " + FloatToStr(m.angulo) + "°";
}

ChartModel grafica(const std::optional<Calculo>& calculo) {
    ChartModel model;
    model.title = "Dos puntos del plano";
    model.equalScale = true;
    if (!calculo) {
        // Points, segments, line and summary stay empty here.
        model.description = ChartNoData;
        return model;
    }
    const Calculo& c = *calculo;
    model.points = {{c.p1.x, c.p1.y, "P1", "P1 " + textoPunto(c.p1)},
                    {c.p2.x, c.p2.y, "P2", "P2 " + textoPunto(c.p2)}};
    const AnsiString longitud = FloatToStr(c.distancia);
    model.segments.push_back({c.p1.x, c.p1.y, c.p2.x, c.p2.y, false, "d = " + longitud});
    model.summary = textoMedidas(c.p1, c.p2);
    model.description = "P1 " + textoPunto(c.p1) + ", P2 " + textoPunto(c.p2) + "; distancia " + longitud +
                        "; " + model.summary;
    // With the same x the line is vertical: it has no slope nor intercept.
    if (c.conRecta && std::isfinite(c.pendiente) && std::isfinite(c.ordenada)) {
        const AnsiString ecuacion = textoEcuacion(c.pendiente, c.ordenada);
        model.line = ChartLine{c.pendiente, c.ordenada, ecuacion};
        model.description += "; recta " + ecuacion;
    } else if (c.p1.x == c.p2.x) {
        // Compares the coordinates, not the slope, so the same point twice ends here too.
        model.description += "; sin recta (misma x)";
    } else {
        model.description += "; sin recta";  // its slope or intercept is beyond the float range
    }
    return model;
}

AnsiString textoEcuacion(float pendiente, float ordenada) {
    // No test of sign: a negative intercept follows "x +" with its own minus.
    return "Y = " + FloatToStr(pendiente) + "x +" + FloatToStr(ordenada);
}
