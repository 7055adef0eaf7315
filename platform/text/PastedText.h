#pragma once
// Text pasted in from a spreadsheet or a grid's copy: lines of cells.

#include <cstddef>
#include <functional>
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

// The same lines handed over one by one, in order, so that a text of many
// lines need not be held split whole.
void ForEachPastedLine(const AnsiString& text, const std::function<void(PastedLine&& line)>& take);

// What a paste adds to a table: its first entries, as many as the table has
// room for, and how many it holds in all.
struct PastedBlock {
    std::vector<PastedLine> first;
    std::size_t count = 0;

    // Keeps the entry while there is room for it, and counts it.
    void Add(PastedLine&& entry, std::size_t room) {
        if (first.size() < room) first.push_back(std::move(entry));
        ++count;
    }
};

// Every cell of every line an entry of its own (a list's items), one cell each.
PastedBlock PastedCells(const AnsiString& text, std::size_t room);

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
