#pragma once
// The system clipboard, as a paste handler reads it.

#include <cstddef>
#include <optional>

#include "text/AnsiString.h"

class TClipboard {
public:
    // The clipboard's text, "" when it holds none.
    AnsiString AsText() const;
    // The same, unless it is longer than `characters` (counted as Qt counts,
    // in UTF-16 units): then nothing, and it is not copied.
    std::optional<AnsiString> AsTextOfAtMost(std::size_t characters) const;
};

TClipboard* Clipboard();
