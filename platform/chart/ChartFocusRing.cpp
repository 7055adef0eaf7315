#include <QPainter>
#include <QPainterPath>

#include "chart/ChartPainter.h"
#include "chart/ChartWalk.h"

namespace {

constexpr double RingWidth = 2;
constexpr double BandWidth = 2;  // of the background on each side of the ring

}  // namespace

void PaintFocusRing(QPainter& painter, const ChartLayout& layout, const ChartModel& model,
                    ChartElement element, const QPalette& palette) {
    const QPainterPath outline = FocusOutline(model, layout, element);
    if (outline.isEmpty()) return;
    const ChartColours colours = ColoursFor(palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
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
    painter.restore();
}
