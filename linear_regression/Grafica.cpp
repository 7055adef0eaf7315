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

AnsiString textoJuicio(const Punto* puntos, int n) {
    if (const char* motivo = motivoSinRecta(puntos, n)) return "Sin recta: " + AnsiString(motivo);
    // Each figure on its own: one beyond the float range leaves the others.
    AnsiString texto;
    try {
        const std::optional<float> r = correlacion(puntos, n);
        texto = r ? "r = " + FloatToStr(*r) : AnsiString("r no definido: todas las y son iguales");
    } catch (const EOverflow&) {
        texto = "r fuera del rango de un float";
    }
    try {
        if (const std::optional<ErroresEstandar> errores = erroresEstandar(puntos, n))
            texto += "; error estándar de la pendiente " + FloatToStr(errores->pendiente) +
                     "; error estándar de la ordenada " + FloatToStr(errores->ordenada);
        else
            texto += "; errores estándar no definidos con dos puntos";
    } catch (const EOverflow&) {
        texto += "; errores estándar fuera del rango de un float";
    }
    return texto;
}

AnsiString textoPronostico(const Punto* puntos, int n, std::optional<Recta> recta, const AnsiString& x) {
    if (x.IsEmpty()) return {};
    if (const char* motivo = motivoSinRecta(puntos, n)) return "Sin recta: " + AnsiString(motivo);
    if (!recta) return "Sin recta: pulse Calcular";
    return "y = " + FloatToStr(pronostico(puntos, n, StrToSingle(x)));
}

ChartModel grafica(const Punto* puntos, int n, std::optional<Recta> recta) {
    ChartModel model;
    model.title = "Puntos y recta de regresión";
    if (n <= 0) {
        model.description = ChartNoData;
        return model;
    }
    // A line left non-finite (never by regresion, which raises first) is not drawn.
    const bool conRecta = recta && std::isfinite(recta->m) && std::isfinite(recta->b);
    // Each residual from the exact line, of which the drawn one is the rounding;
    // none where the points have no line of their own.
    std::vector<float> errores;
    if (conRecta && !motivoSinRecta(puntos, n)) {
        try {
            errores = residuos(puntos, n);
        } catch (const EOverflow&) {
            // A residual beyond the float range: the points are drawn without them.
        }
    }
    // Each point named by its row of the grid, and by its residual.
    for (int i = 0; i < n; i++) {
        AnsiString tip = "Punto " + IntToStr(i + 1) + ": (" + FloatToStr(puntos[i].x) + "; " +
                         FloatToStr(puntos[i].y) + ")";
        if (!errores.empty()) {
            tip += "; residuo " + FloatToStr(errores[i]);
            const double alto = static_cast<double>(puntos[i].y) - errores[i];
            if (errores[i] != 0)
                model.segments.push_back({puntos[i].x, puntos[i].y, puntos[i].x, alto, false, {}, true});
        }
        model.points.push_back({puntos[i].x, puntos[i].y, {}, tip});
    }
    model.description = IntToStr(n) + (n == 1 ? " punto" : " puntos");
    if (conRecta || motivoSinRecta(puntos, n)) {
        model.summary = textoJuicio(puntos, n);
    }
    if (conRecta) {
        const AnsiString ecuacion = textoEcuacion(recta->m, recta->b);
        // The blank that ends an equation with no intercept is not to stand
        // before the semicolon.
        std::string leyenda = ecuacion.str();
        if (leyenda.ends_with(' ')) leyenda.pop_back();
        leyenda += "; " + textoAjuste(puntos, n).str();
        model.line = ChartLine{recta->m, recta->b, leyenda};
        model.description += "; recta " + AnsiString(leyenda);
    }
    if (!model.summary.IsEmpty()) model.description += "; " + model.summary;
    return model;
}

AnsiString textoEcuacion(float m, float b) {
    AnsiString ecuacion = "Y = " + FloatToStr(m) + " X ";
    if (b > 0) ecuacion += "+ ";
    // A negative intercept brings its own sign; a zero one adds nothing.
    if (b < 0 || b > 0) ecuacion += FloatToStr(b);
    return ecuacion;
}
