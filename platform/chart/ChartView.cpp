#include "chart/ChartView.h"

#include <QPainter>

#include "chart/ChartPainter.h"

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Opaque: the painter fills every pixel with the palette's base colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ChartView::setModel(ChartModel model) {
    model_ = std::move(model);
    setAccessibleName(QString::fromStdString(model_.title.str()));
    setAccessibleDescription(QString::fromStdString(model_.description.str()));
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), model_, palette(), font());
}
