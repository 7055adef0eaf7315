#include "chart/ChartView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "forms/QtBridge.h"

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Opaque: the painter fills every pixel with the palette's base colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ChartView::setModel(ChartModel model) {
    model_ = std::move(model);
    setAccessibleName(ToQString(model_.title));
    update();
}

bool ChartView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = ChartToolTip(model_, LayOutChart(model_, QRectF(rect()), font()), help->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), model_, palette(), font());
}
