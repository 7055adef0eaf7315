#pragma once
// A grid's data rows, one rule for all that counts them: its copy, its paste's
// note and what a screen reader is told. The grid's row r is its table's row
// r - 1, under the header row (row 0, never a data row). A data row has a cell
// that is not empty, its row number included; a cell of blanks counts, as a
// name of blanks is a student.

class QTableWidget;

bool IsDataRow(const QTableWidget* table, int row);
int DataRowCount(const QTableWidget* table);
