/*
 * Merges repeated requests into one queued call, and gives a control's widget its name, place and
 * focus.
 */
#include "forms/Control.h"

#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "forms/access/Announcements.h"

void AfterHandler::Ask() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        context_,
        [this] {
            // Cleared before the call, so an Ask made inside call_ queues another one.
            pending_ = false;
            call_();
        },
        Qt::QueuedConnection);
}

TControl::TControl(QWidget* widget, const ControlSettings& settings) : widget_(widget) {
    widget->setObjectName(settings.name);
    widget->setGeometry(settings.bounds.left, settings.bounds.top, settings.bounds.width,
                        settings.bounds.height);
    // Left unset when null, so Qt's own accessible name stands.
    if (settings.style.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(settings.style.accessibleName));
}

void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
    NoteFocus(widget_);
}
