/*
 * Tests a row for text in its header or cells, and counts the rows that pass.
 */
#include "forms/access/DataRows.h"

#include <QTableWidget>

bool IsDataRow(const QTableWidget* table, int row) {
    if (row < 1 || row > table->rowCount()) return false;
    if (const QTableWidgetItem* header = table->verticalHeaderItem(row - 1);
        header && !header->text().isEmpty())
        return true;
    for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* item = table->item(row - 1, c); item && !item->text().isEmpty())
            return true;
    return false;
}

int DataRowCount(const QTableWidget* table) {
    int count = 0;
    // Gaps are not counted: with only rows 1 and 3 filled, this gives 2.
    for (int row = 1; row <= table->rowCount(); ++row) count += IsDataRow(table, row) ? 1 : 0;
    return count;
}
