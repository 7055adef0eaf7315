#include "Grafica.h"

#include <cmath>

#include "text/Conversions.h"

ChartModel grafica(const Punto* puntos, int n, std::optional<Recta> recta) {
    ChartModel model;
    model.title = "Puntos y recta de regresión";
    if (n <= 0) {
        model.description = ChartNoData;
        return model;
    }
    // Each point named by its row of the grid.
    for (int i = 0; i < n; i++) {
        const AnsiString tip = "Punto " + IntToStr(i + 1) + ": (" + FloatToStr(puntos[i].x) + "; " +
                               FloatToStr(puntos[i].y) + ")";
        model.points.push_back({puntos[i].x, puntos[i].y, {}, tip});
    }
    model.description = IntToStr(n) + (n == 1 ? " punto" : " puntos");
    // A line left non-finite (never by regresion, which raises first) is not drawn.
    if (recta && std::isfinite(recta->m) && std::isfinite(recta->b)) {
        const AnsiString ecuacion = textoEcuacion(recta->m, recta->b);
        model.line = ChartLine{recta->m, recta->b, ecuacion};
        model.description += "; recta " + ecuacion;
    }
    return model;
}

AnsiString textoEcuacion(float m, float b) {
    AnsiString ecuacion = "Y = " + FloatToStr(m) + " X ";
    if (b > 0) ecuacion += "+ ";
    // A negative intercept brings its own sign; a zero one adds nothing.
    if (b < 0 || b > 0) ecuacion += FloatToStr(b);
    return ecuacion;
}
