#pragma once
// The context menus of the controls. The controls that show data (grids, list
// boxes and result areas) offer "Copiar" (what Ctrl+C copies there), "Copiar
// todo" and, where the program takes a paste there, its paste entry; the edits
// typed into offer Qt's own editing entries; and every control, those and
// buttons, captions and group boxes alike, offers the window's own entry
// ("Gráfica…") where the window has one. A right-click, the Menu key or Shift+F10 opens it, without
// blocking; from the keyboard its first entry is current. Nothing of a menu
// exists before it is first asked for.

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

// What a copy puts on the clipboard, and what a screen reader hears of it
// ("Copiado: fila 1").
struct CopiedText {
    QString text;
    QString announcement;
};

// Shows a context menu at global. Opened from the keyboard, its first entry
// that can be chosen is the current one, so Enter chooses it and a screen
// reader reads it. Every entry whose key is shown beside it is read with that
// key, wherever it was added.
void PopUpMenu(QMenu* menu, const QPoint& global, bool fromKeyboard);

// Puts the text on the clipboard and tells the control's window what it was
// (no control: tells nothing); an empty text copies nothing.
void CopyAndAnnounce(QWidget* control, const CopiedText& copy);

// A paste entry: its caption ("Pegar filas") and what it does, which Ctrl+V
// on the control does too.
struct MenuPaste {
    QString caption;
    std::function<void()> paste;
};

// copySelected gives what "Copiar" copies, copyAll what "Copiar todo" copies;
// an entry whose text is empty is disabled, and so is a paste entry while the
// clipboard holds no text. The control's own context menu, if it had one, is
// replaced.
void InstallContextMenu(QWidget* control, std::function<CopiedText()> copySelected,
                        std::function<CopiedText()> copyAll, MenuPaste paste = {});

// An entry a control adds to its menu after its copy and paste entries
// ("Borrar filas", "Deshacer: Limpiar"): its key, which does the same on the
// control, shown beside it.
struct MenuEntry {
    QString caption;
    QKeySequence key;
    bool enabled = true;
    std::function<void()> act;
};

// The control's own entries, asked for each time its menu opens, in groups
// set apart by separators; a menu installed by InstallContextMenu shows them.
void AddMenuEntries(QWidget* control, std::function<std::vector<std::vector<MenuEntry>>()> groups);

// An edit typed into: Qt's own editing entries, then "Gráfica…".
void InstallEditorMenu(QLineEdit* edit);

// Any other control: the window's own entry alone ("Gráfica…"), where it has one.
void InstallWindowEntryMenu(QWidget* control);

// The window's own entry: shown as caption, after a separator, in the menus of
// all its controls, with its key beside it, which triggers it from any of them.
// The call throws nothing (its giver guards it). A window has one at most; an
// empty call takes it away.
void SetWindowEntry(QWidget* window, const QString& caption, const QKeySequence& key,
                    std::function<void()> call);
