#pragma once
// A window that closes under Wayland is first unmapped (a null buffer
// committed to its surface), so that the compositor hands the keyboard to
// the next window at once. Weston otherwise keeps the keyboard from every
// window for as long as its closing animation runs, about a second, and the
// keys typed meanwhile (Escape, then Alt+S) are lost. Elsewhere it does nothing.

class QWidget;

// Whether the windows are on a Wayland compositor, through one of Qt's
// Wayland platforms.
bool OnWayland();

// Call while the window is still shown, right before it hides.
void UnmapBeforeClosing(QWidget* window);
