/*
 * Scans the text once, cutting lines at breaks and cells at tabs; lines are numbered before
 * trailing empty ones are dropped.
 */
#include "text/PastedText.h"

#include <algorithm>
#include <string_view>

std::vector<PastedLine> PastedLines(const AnsiString& text) {
    std::vector<PastedLine> lines;
    const std::string_view all = text.str();
    std::size_t start = 0;
    int number = 1;
    while (start < all.size()) {
        const std::size_t end = std::min(all.find_first_of("\r\n", start), all.size());
        PastedLine line{number++, {}};
        const std::string_view content = all.substr(start, end - start);
        // A tab at the end opens one more cell: "a\t" gives "a" and an empty cell.
        for (std::size_t cell = 0;;) {
            const std::size_t tab = content.find('\t', cell);
            line.cells.emplace_back(content.substr(cell, tab == std::string_view::npos ? tab : tab - cell));
            if (tab == std::string_view::npos) break;
            cell = tab + 1;
        }
        lines.push_back(std::move(line));
        start = end + 1;
        // Without this skip \r\n would count as two breaks and shift later line numbers.
        if (end < all.size() && all[end] == '\r' && start < all.size() && all[start] == '\n') ++start;
    }
    while (!lines.empty() && lines.back().cells.size() == 1 && lines.back().cells.front().IsEmpty())
        lines.pop_back();
    return lines;
}
