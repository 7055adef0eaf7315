#include "Grafica.h"

#include <cmath>

#include "text/Conversions.h"
#include "text/Exceptions.h"

AnsiString textoAjuste(const Punto* puntos, int n) {
    try {
        const std::optional<float> r2 = coeficienteDeterminacion(puntos, n);
        return r2 ? "R² = " + ShortestFloatToStr(*r2) : AnsiString("R² no definido: todas las y son iguales");
    } catch (const EInvalidOp&) {
        // Points that have no line were given one: nothing measures its fit.
        return "R² no definido: todas las x son iguales";
    }
}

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
        // The blank that ends an equation with no intercept is not to stand
        // before the semicolon.
        std::string leyenda = ecuacion.str();
        if (leyenda.ends_with(' ')) leyenda.pop_back();
        leyenda += "; " + textoAjuste(puntos, n).str();
        model.line = ChartLine{recta->m, recta->b, leyenda};
        model.description += "; recta " + AnsiString(leyenda);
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
