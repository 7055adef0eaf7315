/*
 * Gives each element of a chart a tone and supplies the texts that tell the user the keys. ToneOf
 * passes an element's value and its position, each with the span it lies in, to ToneAt for a
 * single spot or to GlideBetween for something with two ends. The spans come from the layout's
 * axes or the row of bars, so the sound follows the view as laid out.
 */
#include "chart/ChartSound.h"

#include <limits>
#include <utility>

#include "forms/QtBridge.h"

namespace {

ToneSpan spanOf(const ChartAxis& axis) {
    return {static_cast<double>(axis.lo), static_cast<double>(axis.hi)};
}

}  // namespace

// The element's item indexes the model's vectors unchecked, so it must come from this same model.
Tone ToneOf(const ChartModel& model, const ChartLayout& layout, ChartElement element) {
    using Kind = ChartElement::Kind;
    const ToneSpan x = spanOf(layout.x), y = spanOf(layout.y);
    switch (element.kind) {
        case Kind::Bar: {
            // Bars are placed by index: of five, the span is 0 to 4 and item 2 lies halfway.
            const ToneSpan row{0, static_cast<double>(model.bars.size()) - 1};
            return ToneAt(model.bars[element.item].height, spanOf(layout.valueAxis()), element.item, row);
        }
        case Kind::Point: {
            const ChartPoint& point = model.points[element.item];
            return ToneAt(point.y, y, point.x, x);
        }
        case Kind::Segment: {
            const ChartSegment& s = model.segments[element.item];
            // Value goes before position at each end. The segment keeps its own direction, even
            // from right to left.
            return GlideBetween(s.y1, s.x1, s.y2, s.x2, y, x);
        }
        case Kind::Line: {
            long double x1, y1, x2, y2;
            // The finite test comes first because ClipLine's arguments dereference model.line.
            if (!HasFiniteLine(model) ||
                !ClipLine(model.line->m, model.line->b, layout.x, layout.y, x1, y1, x2, y2))
                return GlideBetween(std::numeric_limits<double>::quiet_NaN(), 0,  // nowhere in sight
                                    std::numeric_limits<double>::quiet_NaN(), 0, y, x);
            // Both coordinates swap together, so ends (4, 1) and (0, 9) run from (0, 9) to (4, 1).
            if (x2 < x1) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            return GlideBetween(static_cast<double>(y1), static_cast<double>(x1), static_cast<double>(y2),
                                static_cast<double>(x2), y, x);
        }
        case Kind::Reference:
        case Kind::Summary: {
            // The mean held across the bars, first to last; a summary without
            // one has no value of its own to sound.
            if (!HasFiniteReference(model)) return {};
            const double last = static_cast<double>(model.bars.size()) - 1;
            const double mean = model.reference->value;
            return GlideBetween(mean, 0, mean, last, spanOf(layout.valueAxis()), ToneSpan{0, last});
        }
    }
    return {};
}

QString ChartKeysText() { return QStringLiteral("Flechas: recorrer; Espacio: escuchar; M: silencio"); }

QString DescriptionWithKeys(const ChartModel& model) {
    const QString description = ToQString(model.description);
    // An empty description gives the keys alone, without a leading ". ".
    return description.isEmpty() ? ChartKeysText() : description + QStringLiteral(". ") + ChartKeysText();
}

// The arrows, Espacio and M are also named in ChartKeysText, so a changed key must reach both
// texts.
QString ChartHelpText() {
    return QStringLiteral(
        "Teclas de la gráfica:\n"
        "Flechas: recorrer los datos uno a uno; Inicio y Fin: el primero y el último.\n"
        "Cada dato suena más agudo cuanto mayor es su valor, a la izquierda o a la derecha según su lugar.\n"
        "Espacio: escuchar la gráfica desde el dato actual; cualquier tecla la detiene.\n"
        "Mayús+Inicio, Mayús+Fin: escuchar hasta el primero o hasta el último.\n"
        "M: quitar o devolver el sonido.\n"
        "Tecla de menú o Mayús+F10: el menú de la gráfica.\n"
        "Escape: cerrar la gráfica.");
}
