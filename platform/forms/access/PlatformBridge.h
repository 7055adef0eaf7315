#pragma once
// Qt's own accessibility bridge of the platform (AT-SPI on Linux), reached
// through Qt's private interface: a target of its own, so that only it
// compiles against Qt's private headers.

class QAccessibleEvent;

// Whether the platform has a bridge to tell.
bool HasPlatformBridge();

// Hands an event to the bridge, as Qt does itself when no update handler is
// installed.
void TellPlatformBridge(QAccessibleEvent* event);
