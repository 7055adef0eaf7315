#pragma once
// The context menu of the controls that show data (grids, list boxes and
// result areas): "Copiar" (what Ctrl+C copies there), "Copiar todo" and the
// window's own entry, if it has one ("Gráfica…"). A right-click, the Menu key or
// Shift+F10 opens it, without blocking. Nothing of a menu exists before it is
// first asked for.

#include <functional>

class QKeySequence;
class QString;
class QWidget;

// copySelected gives what "Copiar" copies, copyAll what "Copiar todo" copies;
// an entry whose text is empty is disabled. The control's own context menu,
// if it had one, is replaced.
void InstallContextMenu(QWidget* control, std::function<QString()> copySelected,
                        std::function<QString()> copyAll);

// The window's own entry: shown as caption, after a separator, in the menus of
// all its controls, with its key beside it, which triggers it from any of them.
// The call throws nothing (its giver guards it). A window has one at most; an
// empty call takes it away.
void SetWindowEntry(QWidget* window, const QString& caption, const QKeySequence& key,
                    std::function<void()> call);
