#include "forms/ControlEdges.h"

#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include "forms/Colours.h"

namespace {

// The colour around a control: its parent's window colour, as the style fills it.
QColor around(const QStyleOption* option, const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return (parent ? parent->palette() : option->palette).color(QPalette::Window);
}

// A one-pixel line round the rectangle, on whole pixels, its corners rounded
// as the style rounds a frame.
void outline(QPainter* painter, const QRect& rect, const QColor& colour, double radius) {
    if (rect.width() < 2 || rect.height() < 2) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colour, 1));
    const QRectF line = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius > 0)
        painter->drawRoundedRect(line, radius, radius);
    else
        painter->drawRect(line);
    painter->restore();
}

class EdgeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QPalette& palette = option->palette;
        const bool focused = option->state & State_HasFocus;
        // A button shows its focus frame only when the keyboard brought it.
        const bool focusFrame = focused && (option->state & State_KeyboardFocusChange);
        // A field's or a button's edge, in the focus colour while it shows the focus.
        const auto edge = [&](bool showsFocus, QPalette::ColorRole insideRole) {
            const QColor outside = around(option, widget), inside = palette.color(insideRole);
            outline(painter, option->rect,
                    showsFocus ? FocusEdgeColour(palette.color(QPalette::Highlight), outside, inside)
                               : EdgeColour(palette, outside, inside),
                    2);
        };
        switch (element) {
            case PE_FrameLineEdit: edge(focused, QPalette::Base); break;
            case PE_Frame:
                // The frame of a list or a grid (a scroll area's).
                outline(painter, option->rect,
                        EdgeColour(palette, around(option, widget), palette.color(QPalette::Base)), 0);
                break;
            case PE_FrameGroupBox:
                outline(painter, option->rect,
                        EdgeColour(palette, palette.color(QPalette::Window), palette.color(QPalette::Window)),
                        2);
                break;
            case PE_PanelButtonCommand: edge(focusFrame, QPalette::Button); break;
            default: break;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar) return;
        const QPalette& palette = option->palette;
        // The groove a shade over or under the button colour, as the styles fill it.
        const QColor button = palette.color(QPalette::Button);
        const QColor lighter = button.lighter(125), darker = button.darker(110);
        outline(painter, option->rect, EdgeColour(palette, around(option, widget), darker), 0);
        const QRect handle = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
        outline(painter, handle, EdgeColour(palette, lighter, darker), 2);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_HeaderSection) return;
        // A grid's fixed row and column: a line after each section and under it.
        // Its face a shade over or under the button colour, as the styles fill it.
        const QColor face = option->palette.color(QPalette::Button);
        const QColor edge = EdgeColour(option->palette, face.lighter(125), face.darker(110));
        const QRect& r = option->rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(edge, 1));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Table_GridLineColor) {
            const QPalette& palette = option ? option->palette : (widget ? widget->palette() : QPalette());
            const QColor cells = palette.color(QPalette::Base);
            return static_cast<int>(EdgeColour(palette, cells, cells).rgba());
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

QStyle* WithEdgesThatShow(QStyle* base) { return new EdgeStyle(base); }
