#include "chart/ChartView.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <cmath>
#include <utility>

#include "chart/ChartAccessible.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartSound.h"
#include "chart/ChartWalker.h"
#include "forms/QtBridge.h"

// Only the chart's own tooltip: another widget's stays.
void ChartView::hideTip() {
    if (!tip_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == tip_) QToolTip::hideText();
    tip_.clear();
}

ChartView::ChartView(QWidget* parent) : QWidget(parent), walker_(new ChartWalker(this)) {
    MakeChartViewsAccessible();
    // Opaque: the painter fills every pixel with the palette's base colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ChartView::setModel(ChartModel model) {
    if (model == model_) return;
    hideTip();
    const ChartModel before = std::exchange(model_, std::move(model));
    setAccessibleName(ToQString(model_.title));
    setAccessibleDescription(DescriptionWithKeys(model_));
    fitRows();
    walker_->follow(before);
    update();
}

void ChartView::fitRows() {
    setMinimumHeight(static_cast<int>(ChartRowsHeight(model_, font())));
    updateGeometry();
}

void ChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitRows();  // the rows are a line of text each
    QWidget::changeEvent(event);
}

QSize ChartView::sizeHint() const { return defaultSize().expandedTo(QSize(0, minimumHeight())); }

bool ChartView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const ChartTip tip = ChartToolTip(model_, LayOutChart(model_, QRectF(rect()), font()), help->pos());
    if (tip.text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Held only while the pointer stays on what it names.
        QToolTip::showText(help->globalPos(), tip.text, this, tip.area.toAlignedRect());
        tip_ = tip.text;
    }
    return true;
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartLayout layout = LayOutChart(model_, QRectF(rect()), font());
    PaintChart(painter, layout, model_, palette(), font());
    walker_->paint(painter, layout);
}

QImage ChartView::picture() const {
    const qreal scale = devicePixelRatioF();
    QImage image(size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintChart(painter, QRectF(rect()), model_, palette(), font());
    return image;
}

void ChartView::resizeEvent(QResizeEvent* event) {
    // Every bar and point moves: a tip would name what is no longer there.
    hideTip();
    QWidget::resizeEvent(event);
}
