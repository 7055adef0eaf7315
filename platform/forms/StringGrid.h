#pragma once
// The string grid: a table of texts with one fixed header row and column.

#include <vector>

#include "forms/Control.h"
#include "text/AnsiString.h"
#include "text/PastedText.h"

class QString;
class QTableWidget;
struct CopiedText;

// Row 0 and column 0 are the fixed header cells: the grid's header views, so
// they never scroll and cannot be edited. The other cells are read-only too.
// Ctrl+C copies the selected data rows (rows with any cell not empty, so never
// the empty row the programs keep at the bottom), cells separated by tabs; a
// copy of every data row begins with the header row. Ctrl+A selects the data
// rows. A grid the program pastes into (onPaste) takes Ctrl+V and "Pegar
// filas" in its menu; the paste is told by the rows it added.
class TStringGrid : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::StringGrid;
    TStringGrid(QWidget* parent, const ControlSettings& settings);
    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);
    // Indexed by column, then row, both from 0.
    AnsiString Cells(int col, int row) const;
    void SetCells(int col, int row, const AnsiString& text);
    void SetColWidths(const std::vector<int>& widths);
    QTableWidget* Table() const;

    // A paste's lines as rows of the data columns, ColCount() - 1 cells each
    // (a shorter line filled with empty cells): a first line of the column
    // titles goes, so does a leading row number (digits or nothing) on a line
    // one cell longer, as "Copiar todo" writes them. A line longer still
    // raises an error naming it. Only the first `room` rows are kept; all are
    // counted.
    PastedBlock RowsToPaste(const AnsiString& text, std::size_t room) const;

private:
    void FitRowNumbers();
    std::vector<int> DataRows() const;
    CopiedText CopyOfRows(const std::vector<int>& rows, bool headed) const;
    CopiedText CopyOfSelectedRows() const;
    CopiedText CopyOfAllRows() const;
    void SelectDataRows();
    bool IsHeaderLine(const PastedLine& line) const;
    void Paste(const std::function<void(TObject*)>& handler);

    std::vector<int> colWidths_;
    AnsiString corner_;
    int rowToShow_ = 0;
    AfterHandler showRow_;  // the row written last in view
};
