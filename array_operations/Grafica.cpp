/*
 * Turns the elements in use into the chart's model: one pass makes the bars and begins the
 * description, then a single FloatSummary gives the mean line, the summary and the description's
 * end. textoResumen writes the figures once for both texts, so they cannot differ. With no
 * elements grafica returns before SummaryOf, leaving the summary empty.
 */
#include "Grafica.h"

#include "text/Conversions.h"
#include "text/FloatSummary.h"

namespace {

// "elemento[0], elemento[4]": the positions, as the list counts them.
AnsiString posiciones(const std::vector<int>& lugares) {
    AnsiString texto;
    for (const int i : lugares)
        texto += (texto.IsEmpty() ? "" : ", ") + AnsiString("elemento[") + IntToStr(i) + "]";
    return texto;
}

}  // namespace

AnsiString textoResumen(const FloatSummary& r) {
    return "media " + FloatToStr(r.mean) + "; mediana " + FloatToStr(r.median) + "; mínimo " +
           FloatToStr(r.lowest) + " (" + posiciones(r.lowestAt) + "); máximo " + FloatToStr(r.highest) +
           " (" + posiciones(r.highestAt) + "); desviación estándar " + FloatToStr(r.deviation);
}

ChartModel grafica(const float* datos, int n) {
    ChartModel model;
    model.title = "Elementos del arreglo";
    if (n <= 0) {
        model.description = ChartNoData;
        return model;
    }
    const AnsiString cuenta = IntToStr(n) + (n == 1 ? " elemento" : " elementos");
    model.description = cuenta;
    for (int i = 0; i < n; i++) {
        // Named as ingresar asks for it.
        model.bars.push_back(
            {IntToStr(i), datos[i], "elemento[" + IntToStr(i) + "]: " + FloatToStr(datos[i])});
        // Semicolons keep the values apart even where the decimal separator is a comma; two
        // elements read "2 elementos: 3; -1.5".
        model.description += (i == 0 ? ": " : "; ") + FloatToStr(datos[i]);
    }
    const FloatSummary resumen = SummaryOf(datos, n);
    const AnsiString cifras = textoResumen(resumen);
    model.reference = ChartReference{resumen.mean, "Media: " + FloatToStr(resumen.mean)};
    model.summary = cuenta + "; " + cifras;
    model.description += ". Resumen: " + cifras;
    return model;
}
