#include "Grafica.h"

#include <algorithm>
#include <cmath>

#include "Unit1.h"
#include "text/Conversions.h"

namespace {

// Whether a unit may have the same length on both axes without flattening
// the data: spans within a factor of ten (a lone point or a line of equal
// values counts as comparable).
bool comparableSpans(const Punto* puntos, int n) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (int i = 0; i < n; i++) {
        const Punto& p = puntos[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!any) minX = maxX = p.x, minY = maxY = p.y;
        minX = std::min<double>(minX, p.x), maxX = std::max<double>(maxX, p.x);
        minY = std::min<double>(minY, p.y), maxY = std::max<double>(maxY, p.y);
        any = true;
    }
    const double spanX = maxX - minX, spanY = maxY - minY;
    if (spanX == 0 || spanY == 0) return spanX == spanY;
    return std::max(spanX, spanY) <= 10 * std::min(spanX, spanY);
}

}  // namespace

ChartModel graficaDe(const Punto* puntos, int n, std::optional<Recta> recta) {
    ChartModel model;
    model.title = "Puntos y recta de regresión";
    for (int i = 0; i < n; i++) model.points.push_back({puntos[i].x, puntos[i].y, {}});
    model.equalScale = comparableSpans(puntos, n);
    if (n <= 0)
        model.description = "Sin puntos";
    else
        model.description = IntToStr(n) + (n == 1 ? " punto" : " puntos");
    // A line left non-finite (never by regresion, which raises first) is not drawn.
    if (recta && std::isfinite(recta->m) && std::isfinite(recta->b)) {
        const AnsiString ecuacion = textoEcuacion(recta->m, recta->b);
        model.line = ChartLine{recta->m, recta->b, ecuacion};
        model.description += "; recta " + ecuacion;
    }
    return model;
}

ChartModel grafica() {
    return graficaDe(puntos, n, rectaVigente ? std::optional<Recta>(Recta{m, b}) : std::nullopt);
}
