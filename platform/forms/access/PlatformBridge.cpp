/*
 * Looks up the platform integration's accessibility object anew on each call and hands events
 * straight to it; with no integration or no bridge, the event is dropped.
 */
#include "forms/access/PlatformBridge.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QPlatformAccessibility* bridge() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

}  // namespace

bool HasPlatformBridge() { return bridge() != nullptr; }

void TellPlatformBridge(QAccessibleEvent* event) {
    if (QPlatformAccessibility* platform = bridge()) platform->notifyAccessibilityUpdate(event);
}
