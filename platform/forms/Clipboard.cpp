/*
 * Reads the system clipboard's text through one shared, stateless object that callers must not
 * delete.
 */
#include "forms/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "forms/QtBridge.h"

AnsiString TClipboard::AsText() const { return FromQString(QGuiApplication::clipboard()->text()); }

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
