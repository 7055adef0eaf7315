#include "forms/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "forms/QtBridge.h"

AnsiString TClipboard::AsText() const { return FromQString(QGuiApplication::clipboard()->text()); }

// Qt hands the text over shared, so measuring it costs nothing; only a text
// within the bound is converted.
std::optional<AnsiString> TClipboard::AsTextOfAtMost(std::size_t characters) const {
    const QString text = QGuiApplication::clipboard()->text();
    if (static_cast<std::size_t>(text.size()) > characters) return std::nullopt;
    return FromQString(text);
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
