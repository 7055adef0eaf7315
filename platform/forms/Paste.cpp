#include "forms/Paste.h"

#include <algorithm>
#include <cstddef>

#include "forms/Clipboard.h"
#include "forms/Dialogs.h"
#include "forms/StringGrid.h"

namespace {

// What an edit takes at most (QLineEdit's own limit), in UTF-16 units.
constexpr std::size_t LongestField = 32767;

// The longest text that a full table of `fields` fields a row, each as long as
// an edit takes with its tab or line break, and a title line could fill.
std::size_t LongestPaste(const PasteRoom& room, int fields) {
    return (static_cast<std::size_t>(std::max(room.capacity, 0)) + 1) * static_cast<std::size_t>(fields) *
           (LongestField + 2);
}

std::size_t RoomLeft(const PasteRoom& room) {
    return static_cast<std::size_t>(std::max(room.capacity - std::max(room.used, 0), 0));
}

std::optional<PastedBlock> Fitting(std::optional<PastedBlock> block, const PasteRoom& room) {
    if (!block || block->count > RoomLeft(room)) {
        ShowMessage(room.full);
        return std::nullopt;
    }
    return block;
}

}  // namespace

namespace paste_detail {

std::optional<PastedBlock> RowsFor(const TStringGrid& grid, const PasteRoom& room) {
    // A row's data columns and its row number.
    const std::optional<AnsiString> text = Clipboard()->AsTextOfAtMost(LongestPaste(room, grid.ColCount()));
    if (!text) return Fitting(std::nullopt, room);
    return Fitting(grid.RowsToPaste(*text, RoomLeft(room)), room);
}

std::optional<PastedBlock> ItemsFor(const PasteRoom& room) {
    const std::optional<AnsiString> text = Clipboard()->AsTextOfAtMost(LongestPaste(room, 1));
    if (!text) return Fitting(std::nullopt, room);
    return Fitting(PastedCells(*text, RoomLeft(room)), room);
}

}  // namespace paste_detail
