/*
 * Scans pasted text once, handing each numbered line of cells to a callback as soon as it is
 * split. PastedLines gathers the lines whole; PastedCells breaks them into single-cell entries.
 */
#include "text/PastedText.h"

#include <algorithm>
#include <string_view>

void ForEachPastedLine(const AnsiString& text, const std::function<void(PastedLine&& line)>& take) {
    const std::string_view all = text.str();
    std::size_t start = 0;
    int number = 1;
    // Empty lines are handed over only once a line with something follows
    // them: those at the end go.
    int emptyFrom = 0;
    while (start < all.size()) {
        const std::size_t end = std::min(all.find_first_of("\r\n", start), all.size());
        const std::string_view content = all.substr(start, end - start);
        const int current = number++;
        start = end + 1;
        // Takes \r\n as one break; otherwise the \n would read as an empty line and shift the
        // later numbers.
        if (end < all.size() && all[end] == '\r' && start < all.size() && all[start] == '\n') ++start;
        if (content.empty()) {
            if (emptyFrom == 0) emptyFrom = current;
            continue;
        }
        for (; emptyFrom != 0 && emptyFrom < current; ++emptyFrom) take({emptyFrom, {AnsiString()}});
        emptyFrom = 0;
        PastedLine line{current, {}};
        for (std::size_t cell = 0;;) {
            const std::size_t tab = content.find('\t', cell);
            // The last cell runs to the end, so "a\t" gives "a" and an empty cell.
            line.cells.emplace_back(content.substr(cell, tab == std::string_view::npos ? tab : tab - cell));
            if (tab == std::string_view::npos) break;
            cell = tab + 1;
        }
        take(std::move(line));
    }
}

std::vector<PastedLine> PastedLines(const AnsiString& text) {
    std::vector<PastedLine> lines;
    ForEachPastedLine(text, [&](PastedLine&& line) { lines.push_back(std::move(line)); });
    return lines;
}

PastedBlock PastedCells(const AnsiString& text, std::size_t room) {
    PastedBlock block;
    ForEachPastedLine(text, [&](PastedLine&& line) {
        // Cells past room are counted but not kept, so count may exceed first.size().
        for (AnsiString& cell : line.cells) block.Add({line.line, {std::move(cell)}}, room);
    });
    return block;
}
