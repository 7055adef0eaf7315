#pragma once
// The string grid: a table of texts with one fixed header row and column.

#include <vector>

#include "forms/Control.h"
#include "text/AnsiString.h"

class QString;
class QTableWidget;

// Row 0 and column 0 are the fixed header cells: the grid's header views, so
// they never scroll and cannot be edited. The other cells are read-only too.
// Ctrl+C copies the selected data rows (rows with any cell not empty, so never
// the empty row the programs keep at the bottom), cells separated by tabs; a
// copy of every data row begins with the header row. Ctrl+A selects the data
// rows.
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

private:
    void FitRowNumbers();
    bool IsDataRow(int row) const;
    std::vector<int> DataRows() const;
    QString CopyOfRows(const std::vector<int>& rows, bool headed) const;
    QString CopyOfSelectedRows() const;
    QString CopyOfAllRows() const;
    void SelectDataRows();

    std::vector<int> colWidths_;
    AnsiString corner_;
    int rowToShow_ = 0;
    AfterHandler showRow_;  // the row written last in view
};
