#pragma once
// The context menu of the controls that show data (grids, list boxes and
// result areas): "Copiar" (what Ctrl+C copies there), "Copiar todo" and, in a
// window that has a chart, "Gráfica…". A right-click, the Menu key or
// Shift+F10 opens it, without blocking. Nothing of a menu exists before it is
// first asked for.

#include <functional>

class QString;
class QWidget;

// copySelected gives what "Copiar" copies, copyAll what "Copiar todo" copies;
// an entry whose text is empty is disabled. The control's own context menu,
// if it had one, is replaced.
void InstallContextMenu(QWidget* control, std::function<QString()> copySelected,
                        std::function<QString()> copyAll);

// What "Gráfica…" does in the menus of window's controls and F11 does from any
// of them (a call that throws nothing: the form hands it over guarded); a
// window without it has no such entry and no such key.
void SetChartOpener(QWidget* window, std::function<void()> open);
