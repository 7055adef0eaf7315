#pragma once
// A window's table changed by the user in its grid or its list, as in a
// spreadsheet: a data cell changed in place (F2, Enter or a double-click
// opens it with its whole text; Enter takes the new text, Escape keeps the
// old), the chosen rows removed (Supr, "Borrar filas  Supr" in the menu), and
// every change to the table undone and redone, one step at a time (Ctrl+Z;
// Ctrl+Y or Ctrl+Mayús+Z; "Deshacer: …" and "Rehacer: …" in the menu).
//
// The program says what its table is (TableOf): how to read it whole from its
// globals, how to put it back there and show it, and how a cell's new text is
// checked and stored, as its own add checks and stores it. The history keeps
// the table as it was before each handler that changed it (a button's, a
// paste, a change or a removal here), named as the user met it ("Limpiar",
// "borrar la fila 3"): KeptSteps of them, each a copy of at most a hundred
// small records, so what it holds is bounded whatever the use.

#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "forms/Forms.h"

constexpr int KeptSteps = 100;

template <class Row>
struct TableOf {
    std::function<std::vector<Row>()> read;
    // Puts the rows in the globals and shows them, one empty row after the last.
    std::function<void(const std::vector<Row>&)> write;
    // Exactly the same record (a float compared by its bits).
    std::function<bool(const Row&, const Row&)> same;
    // The text for the row's cell in the data column (from 0), checked and
    // stored as an add does; false (after its box says why) or an error
    // leaves the table as it was.
    std::function<bool(Row& row, int column, const AnsiString& text)> change;
    const char* one;   // a row of the table, counted: "punto"
    const char* many;  // "puntos"
};

// The table with its rows' type put aside, as the grid and the list keep it.
struct AnyTable {
    std::function<std::any()> read;
    std::function<void(const std::any&)> write;
    std::function<bool(const std::any&, const std::any&)> same;
    std::function<int(const std::any&)> count;
    std::function<std::any(const std::any&, const std::vector<int>& rows)> without;
    std::function<std::optional<std::any>(const std::any&, int row, int column, const AnsiString& text)>
        changed;
    const char* one;
    const char* many;
};

template <class Row>
AnyTable Untyped(TableOf<Row> table) {
    using Rows = std::vector<Row>;
    return {
        .read = [read = table.read] { return std::any(read()); },
        .write = [write = table.write](const std::any& rows) { write(std::any_cast<const Rows&>(rows)); },
        .same =
            [same = table.same](const std::any& a, const std::any& b) {
                const Rows& x = std::any_cast<const Rows&>(a);
                const Rows& y = std::any_cast<const Rows&>(b);
                if (x.size() != y.size()) return false;
                for (std::size_t i = 0; i < x.size(); ++i)
                    if (!same(x[i], y[i])) return false;
                return true;
            },
        .count =
            [](const std::any& rows) { return static_cast<int>(std::any_cast<const Rows&>(rows).size()); },
        .without =
            [](const std::any& rows, const std::vector<int>& removed) {
                Rows left;
                const Rows& all = std::any_cast<const Rows&>(rows);
                for (std::size_t i = 0; i < all.size(); ++i)
                    if (std::find(removed.begin(), removed.end(), static_cast<int>(i)) == removed.end())
                        left.push_back(all[i]);
                return std::any(std::move(left));
            },
        .changed = [change = table.change](const std::any& rows, int row, int column,
                                           const AnsiString& text) -> std::optional<std::any> {
            Rows all = std::any_cast<const Rows&>(rows);
            if (!change(all.at(static_cast<std::size_t>(row)), column, text)) return std::nullopt;
            return std::any(std::move(all));
        },
        .one = table.one,
        .many = table.many,
    };
}

// The grid's or list's table changed in place, removed from and undone.
void KeepTableChanges(TControl* view, AnyTable table);

// In a layout: .attach = AttachAll({..., WithTableChanges(&TForm1::GrdPuntos, tablaDePuntos())}).
template <class F, class C, class Row>
FormAttachment WithTableChanges(C* F::*control, TableOf<Row> table) {
    return [control, any = Untyped(std::move(table))](TForm& form) {
        KeepTableChanges(static_cast<F&>(form).*control, any);
    };
}
