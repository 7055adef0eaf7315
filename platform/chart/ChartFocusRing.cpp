#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "chart/ChartPainter.h"
#include "chart/ChartWalk.h"

namespace {

constexpr double RingWidth = 2;
constexpr double BandWidth = 2;  // of the background on each side of the ring

// Texts of the chart the ring's bands reach (a class's rows stand a line of
// text apart), drawn again over them: the ring frames its element and cuts
// no neighbour's name, value or tick.
void redrawTextsNear(QPainter& painter, const ChartLayout& layout, ChartElement element, const QRectF& reach,
                     const ChartColours& colours) {
    painter.setPen(colours.ink);
    for (const ChartLabel& label : layout.labels) {
        if (!IsLabelOf(label, element) && label.box.intersects(reach))
            painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    for (const ChartTick& tick : layout.yTicks)
        if (tick.labelled && tick.box.intersects(reach))
            painter.drawText(tick.box, Qt::AlignRight | Qt::AlignVCenter, tick.text);
    for (const ChartTick& tick : layout.xTicks)
        if (tick.labelled && tick.box.intersects(reach))
            painter.drawText(tick.box, Qt::AlignHCenter | Qt::AlignTop, tick.text);
}

}  // namespace

void PaintFocusRing(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
                    ChartElement element, const QPalette& palette, const QFont& font) {
    const QPainterPath outline = FocusOutline(model, layout, element);
    if (outline.isEmpty()) return;
    const ChartColours colours = ColoursFor(palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    // The line and the segments are drawn inside the frame; so is their ring.
    const bool drawnInFrame = element.kind == ChartElement::Kind::Line ||
                              element.kind == ChartElement::Kind::Segment ||
                              element.kind == ChartElement::Kind::Reference;
    painter.setClipRect(drawnInFrame ? layout.plot : layout.bounds);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(colours.background, RingWidth + 2 * BandWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    painter.setPen(QPen(colours.ink, RingWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    const double reach = RingWidth / 2 + BandWidth;
    painter.setClipRect(layout.bounds);
    redrawTextsNear(painter, layout, element, outline.boundingRect().adjusted(-reach, -reach, reach, reach),
                    colours);
    painter.restore();
}
