/*
 * Shows a text in a label window of its own that takes no focus, with the style's tooltip panel
 * painted beneath. The caller measures with sizeFor, picks a place, then calls showAt; both
 * refresh font and palette before setting the text, so the size measured is the size shown.
 */
#include "chart/ChartTipWindow.h"

#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

#include "forms/Unmapping.h"

ChartTipWindow::ChartTipWindow(QWidget* view)
    : QLabel(view, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setTextFormat(Qt::PlainText);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setIndent(1);
}

// The chart's font and the desktop's tooltip colours, as they are now.
void ChartTipWindow::takeLook() {
    if (const QWidget* view = parentWidget()) setFont(view->font());
    setPalette(QToolTip::palette());
}

QSize ChartTipWindow::sizeFor(const QString& text) {
    takeLook();
    setText(text);
    return sizeHint();
}

void ChartTipWindow::showAt(const QString& text, QPoint topLeft) {
    takeLook();
    setText(text);
    setAccessibleName(text);
    resize(sizeHint());
    // Moving a shown popup moves nothing there: it is shown afresh.
    if (isVisible() && pos() != topLeft && OnWayland()) hide();
    move(topLeft);
    if (!isVisible()) show();
    update();
}

void ChartTipWindow::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    // This painter must end before QLabel opens its own on the same widget.
    painter.end();
    QLabel::paintEvent(event);
}
