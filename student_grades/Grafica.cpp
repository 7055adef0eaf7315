/*
 * Builds the chart's model from the first n students. One loop fills the bars, the spoken
 * description and a list of grades; the figures computed from that list then give the reference
 * line, the summary and the description's ending. An empty table returns early, before any figures
 * are computed.
 */
#include "Grafica.h"

#include <vector>

#include "text/Conversions.h"
#include "text/FloatSummary.h"

namespace {

// "Ana, Luis": the students at those places of the table, in its order.
AnsiString nombres(const Alumno* alumnos, const std::vector<int>& lugares) {
    // The separator depends on the text so far, so nothing precedes the first name.
    AnsiString texto;
    for (const int i : lugares) texto += (texto.IsEmpty() ? "" : ", ") + alumnos[i].nombre;
    return texto;
}

}  // namespace

AnsiString textoMedia(const FloatSummary& resumen) { return "Media: " + FloatToStr(resumen.mean); }

// The places in r index alumnos directly, so r must have been computed from the same students in
// the same order.
AnsiString textoResumen(const Alumno* alumnos, const FloatSummary& r) {
    return "media " + FloatToStr(r.mean) + "; mediana " + FloatToStr(r.median) + "; nota más baja " +
           FloatToStr(r.lowest) + " (" + nombres(alumnos, r.lowestAt) + "); nota más alta " +
           FloatToStr(r.highest) + " (" + nombres(alumnos, r.highestAt) + "); desviación estándar " +
           FloatToStr(r.deviation);
}

ChartModel grafica(const Alumno* alumnos, int n) {
    ChartModel model;
    model.title = "Notas por alumno";
    // Across, so every name has room to be read whole on the left.
    model.barsAcross = true;
    if (n <= 0) {
        model.description = ChartNoData;
        return model;
    }
    const AnsiString cuenta = IntToStr(n) + (n == 1 ? " alumno" : " alumnos");
    model.description = cuenta;
    std::vector<float> notas;
    for (int i = 0; i < n; i++) {
        model.bars.push_back({alumnos[i].nombre, alumnos[i].nota});
        // Two students give "2 alumnos: Ana 7; Luis 4".
        model.description += (i == 0 ? ": " : "; ") + alumnos[i].nombre + " " + FloatToStr(alumnos[i].nota);
        notas.push_back(alumnos[i].nota);
    }
    // Grade i belongs to student i, which lets the lowest and highest places find their names.
    const FloatSummary resumen = SummaryOf(notas.data(), n);
    const AnsiString cifras = textoResumen(alumnos, resumen);
    model.reference = ChartReference{resumen.mean, textoMedia(resumen)};
    model.summary = cuenta + "; " + cifras;
    model.description += ". Resumen: " + cifras;
    return model;
}
