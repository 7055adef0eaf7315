#include "forms/RowCopy.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

std::vector<int> SelectedRowNumbers(const QAbstractItemView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool CopyRowsFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key == QKeySequence::Copy;
    const bool selectAll = selectAll_ && key == QKeySequence::SelectAll;
    if (!copy && !selectAll) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key is ours, not a window shortcut's
        return true;
    }
    if (selectAll) {
        selectAll_();
        return true;
    }
    const QString text = selectedRows_();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    return true;
}
