#pragma once
// Internal to the grid and the list box: Ctrl+C copies their rows, Ctrl+V
// pastes into them.

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "forms/ContextMenus.h"

class QAbstractItemView;

// Ctrl+C on a grid or a list: the rows to copy as lines, cells joined by
// tabs. A grid also takes Ctrl+A, to select its data rows only; a control the
// program pastes into takes Ctrl+V.
class CopyRowsFilter : public QObject {
public:
    CopyRowsFilter(QWidget* control, std::function<CopiedText()> rowsToCopy,
                   std::function<void()> selectAll = {}, std::function<void()> paste = {})
        : QObject(control),
          control_(control),
          rowsToCopy_(std::move(rowsToCopy)),
          selectAll_(std::move(selectAll)),
          paste_(std::move(paste)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    std::function<CopiedText()> rowsToCopy_;
    std::function<void()> selectAll_;
    std::function<void()> paste_;
};

// Keeps, for RowsToCopy, whether rows were chosen since the keyboard last moved.
void TrackChosenRows(QAbstractItemView* view);

// The rows that have a selected cell, each once, in order.
std::vector<int> SelectedRowNumbers(const QAbstractItemView* view);

// What Copiar and Ctrl+C copy: the selected rows, unless the keyboard moved
// off them (Ctrl+Home, say) and no row was chosen after: then the row the
// keyboard is on, the one a screen reader read last.
std::vector<int> RowsToCopy(const QAbstractItemView* view);
