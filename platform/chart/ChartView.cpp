/*
 * Paints the chart and keeps one tooltip in step with the pointer and the keyboard walk. The
 * layout is worked out afresh from model, rectangle and font whenever painting, hit testing or the
 * tooltip needs it. hover_ holds what the pointer named and wins over the walker's element;
 * handlers change it and then call updateTip, or hide the tooltip outright when the view is
 * resized or hidden.
 */
#include "chart/ChartView.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <cmath>
#include <utility>

#include "chart/ChartAccessible.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartSound.h"
#include "chart/ChartTipPlacement.h"
#include "chart/ChartTipWindow.h"
#include "chart/ChartWalk.h"
#include "chart/ChartWalker.h"
#include "forms/QtBridge.h"

ChartView::ChartView(QWidget* parent)
    : QWidget(parent), walker_(new ChartWalker(this)), tip_(new ChartTipWindow(this)) {
    MakeChartViewsAccessible();
    // Opaque: the painter fills every pixel with the palette's base colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The pointer leaving what its tooltip names gives the walk's back.
    setMouseTracking(true);
}

// The hover ends while the old model is still in place, because updateTip looks elements up in
// model_ by index. The walker follows last, given the old model to find its element again in the
// new one. An equal model changes nothing, so hover and walk stay as they are.
void ChartView::setModel(ChartModel model) {
    if (model == model_) return;
    endHover();
    const ChartModel before = std::exchange(model_, std::move(model));
    setAccessibleName(ToQString(model_.title));
    setAccessibleDescription(DescriptionWithKeys(model_));
    fitRows();
    walker_->follow(before);
    update();
}

// The minimum height also feeds sizeHint, so the parent's layout is told to ask again.
void ChartView::fitRows() {
    setMinimumHeight(static_cast<int>(ChartRowsHeight(model_, font())));
    updateGeometry();
}

void ChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitRows();  // the rows are a line of text each
    QWidget::changeEvent(event);
}

QSize ChartView::sizeHint() const { return defaultSize().expandedTo(QSize(0, minimumHeight())); }

void ChartView::endHover() {
    if (!hover_) return;
    hover_.reset();
    updateTip();
}

void ChartView::updateTip() {
    std::optional<ChartElement> element;
    QString text;
    if (hover_) {
        element = hover_->element, text = hover_->text;
    } else if (hasFocus() && walker_->current()) {
        element = walker_->current(), text = ElementText(model_, *element);
    }
    const ChartLayout layout = LayOutChart(model_, QRectF(rect()), font());
    // An element scrolled out of sight takes its tooltip with it.
    const QRect seen = visibleRegion().boundingRect();
    // The element's centre decides: one partly scrolled away keeps its tooltip while its middle is
    // in sight.
    if (!element || text.isEmpty() || !isVisible() ||
        !seen.contains(ElementBox(model_, layout, *element).center().toPoint())) {
        tip_->hide();
        return;
    }
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = shownOn ? shownOn->availableGeometry() : QRect(mapToGlobal(QPoint()), size());
    // PlaceTip works in the view's own pixels, so the screen and the owner's frame are mapped into
    // them, and the chosen corner is mapped back for showAt.
    const QRectF area(QPointF(mapFromGlobal(available.topLeft())), QSizeF(available.size()));
    // Over the owner's controls only where the screen has no other room.
    std::vector<QRectF> owners;
    if (const QWidget* owner = window()->parentWidget()) {
        const QRect frame = owner->window()->frameGeometry();
        owners.emplace_back(QPointF(mapFromGlobal(frame.topLeft())), QSizeF(frame.size()));
    }
    // Named from its legend, the line's tooltip stands beside the legend.
    const bool fromLegend = hover_ && !layout.legend.isEmpty() && hover_->area == layout.legend;
    const QRectF place = PlaceTip(QSizeF(tip_->sizeFor(text)), model_, layout, *element, area, owners,
                                  fromLegend ? layout.legend : QRectF());
    tip_->showAt(text, mapToGlobal(place.topLeft().toPoint()));
}

// Tooltip requests end here, answered or not, so QWidget's own tooltip handling never runs. A
// place with no element or no text gives the tooltip back to the walk.
bool ChartView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const ChartTip tip = ChartToolTip(model_, LayOutChart(model_, QRectF(rect()), font()), help->pos());
    if (tip.text.isEmpty() || !tip.element) {
        endHover();
        event->ignore();
    } else {
        // Held only while the pointer stays on what it names.
        hover_ = tip;
        updateTip();
    }
    return true;
}

// Inside a scroll area the parent is its viewport, whose rectangle is brought into the view's
// coordinates and cut to the view.
QRect ChartView::visibleArea() const {
    const QWidget* viewport = parentWidget();
    if (!viewport || !qobject_cast<const QScrollArea*>(viewport->parentWidget())) return rect();
    return QRect(mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(rect());
}

QRectF ChartView::pinnedAxis() const {
    return PinnedAxisBand(LayOutChart(model_, QRectF(rect()), font()), QRectF(visibleArea()));
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (hover_ && !hover_->area.contains(event->position())) endHover();
    QWidget::mouseMoveEvent(event);
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const ChartTip tip =
            ChartToolTip(model_, LayOutChart(model_, QRectF(rect()), font()), event->position());
        // Cleared before updateTip, or the hovered element would still win over the one just
        // reached. A click on no element leaves the walk where it was.
        hover_.reset();
        if (tip.element) walker_->reach(*tip.element);
        updateTip();
    }
    QWidget::mousePressEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
    endHover();
    QWidget::leaveEvent(event);
}

void ChartView::hideEvent(QHideEvent* event) {
    hover_.reset();
    tip_->hide();
    QWidget::hideEvent(event);
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartLayout layout = LayOutChart(model_, QRectF(rect()), font());
    const std::optional<ChartElement> ringed = walker_->ringed();
    PaintChart(painter, layout, model_, palette(), font(), ringed ? &*ringed : nullptr);
    PaintPinnedAxis(painter, layout, PinnedAxisBand(layout, QRectF(visibleArea())), palette(), font());
}

// The image is sized in device pixels but painted in logical ones: at scale 1.5 a 480 by 360 view
// gives 720 by 540. The whole chart is drawn, without the pinned axis.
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
    hover_.reset();
    // Hidden directly, so the walk's tooltip goes as well as the pointer's.
    tip_->hide();
    QWidget::resizeEvent(event);
}
