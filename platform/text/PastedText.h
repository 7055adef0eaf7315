#pragma once
// Text pasted in from a spreadsheet or a grid's copy: lines of cells.

#include <vector>

#include "text/AnsiString.h"
#include "text/Exceptions.h"

struct PastedLine {
    int line;  // from 1, as the pasted text counts its lines
    std::vector<AnsiString> cells;
};

// The text's lines (ended by \n, \r\n or \r), each split into cells at its
// tabs, cells kept as they are. The empty lines at the end go: a spreadsheet's
// copy ends in a line break.
std::vector<PastedLine> PastedLines(const AnsiString& text);

// Runs the check of one pasted line; what it raises is raised again naming the
// line, "Línea 3: ...", so that the user can find it.
template <class Check>
auto CheckPastedLine(int line, Check&& check) -> decltype(check()) {
    try {
        return check();
    } catch (const Exception& failure) {
        throw Exception("Línea " + AnsiString(line) + ": " + failure.Message);
    }
}
