#pragma once
// The system clipboard, as a paste handler reads it.

#include "text/AnsiString.h"

class TClipboard {
public:
    // The clipboard's text, "" when it holds none.
    AnsiString AsText() const;
};

TClipboard* Clipboard();
