#pragma once
// Internal to the grid and the list box: Ctrl+C copies their selected rows.

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAbstractItemView;

// Ctrl+C on a grid or a list: the selected rows as lines, cells joined by tabs.
// A grid also takes Ctrl+A, to select its data rows only.
class CopyRowsFilter : public QObject {
public:
    CopyRowsFilter(QObject* parent, std::function<QString()> selectedRows,
                   std::function<void()> selectAll = {})
        : QObject(parent), selectedRows_(std::move(selectedRows)), selectAll_(std::move(selectAll)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QString()> selectedRows_;
    std::function<void()> selectAll_;
};

// The rows that have a selected cell, each once, in order.
std::vector<int> SelectedRowNumbers(const QAbstractItemView* view);
