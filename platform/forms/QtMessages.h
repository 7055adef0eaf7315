#pragma once
// What Qt would write to stderr where a user should read something else: the
// reason a program cannot open its window, and the loss of the accessibility
// bus, said once instead of once per key.

#include <QString>

class QMessageLogContext;

// The one line that says why no display could be opened, from the platform Qt
// was asked for (QT_QPA_PLATFORM) and the displays named (DISPLAY,
// WAYLAND_DISPLAY): which are empty, or which named one is not there.
QString DisplayMissing(const QString& platform, const QString& x11, const QString& wayland);

// Whether a message of Qt's tells that the accessibility bus is gone (or does
// not answer), which Qt's bridge says again at every key; the first of them is
// replaced by one line that says so, and none reaches stderr.
bool IsBusGoneMessage(const QMessageLogContext& context, const QString& text);

// Writes one line to stderr, after the program's name, at once.
void SayOnStderr(const QString& line);
