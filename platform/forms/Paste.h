#pragma once
// One paste into a program's table, the same in every program: the clipboard's
// text split into rows (a grid's) or items (a list's), each checked as the
// program's own Agregar checks what is typed, and added all or none, never past
// the table's capacity. The program keeps its own data: once every entry has
// passed, it is handed the checked values and writes them itself.

#include <optional>
#include <type_traits>
#include <vector>

#include "text/AnsiString.h"
#include "text/PastedText.h"

class TStringGrid;

// The table a paste goes into.
struct PasteRoom {
    int used;         // rows or elements in use
    int capacity;     // how many the table holds
    AnsiString full;  // the program's message for a block that would pass it
};

namespace paste_detail {

// The clipboard's entries, or nothing (the program's message shown) when the
// table has no room for them all. A clipboard longer than the table's
// capacity of the longest rows an edit can type could be is refused so without
// being copied or split.
std::optional<PastedBlock> RowsFor(const TStringGrid& grid, const PasteRoom& room);
std::optional<PastedBlock> ItemsFor(const PasteRoom& room);

template <class Check, class Add>
void AddAllOrNone(const std::optional<PastedBlock>& block, Check& check, Add& add) {
    if (!block) return;
    using Value = std::decay_t<decltype(check(block->first.front().cells))>;
    std::vector<Value> values;
    values.reserve(block->first.size());
    for (const PastedLine& entry : block->first)
        values.push_back(CheckPastedLine(entry.line, [&] { return check(entry.cells); }));
    if (!values.empty()) add(values);
}

}  // namespace paste_detail

// The grid's paste: check(cells) gives the value of one row (its data columns'
// cells) or raises what is wrong with it, which the error box shows naming the
// line; add(values) writes them all, called only when every row passed and
// there is one at least.
template <class Check, class Add>
void PasteRows(const TStringGrid& grid, const PasteRoom& room, Check&& check, Add&& add) {
    paste_detail::AddAllOrNone(paste_detail::RowsFor(grid, room), check, add);
}

// The list's paste, every cell of every line an item: check(cells) is handed
// the one cell of each.
template <class Check, class Add>
void PasteItems(const PasteRoom& room, Check&& check, Add&& add) {
    paste_detail::AddAllOrNone(paste_detail::ItemsFor(room), check, add);
}
