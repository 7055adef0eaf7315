#include "forms/RowCopy.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <algorithm>

namespace {

// Qt moves the current row before it selects on a click or a Shift move, and
// after it selects on a plain move; a move with Ctrl selects nothing.
class ChosenRows : public QObject {
public:
    // The view needs its selection model by now, as the signals are connected to that one object.
    explicit ChosenRows(QAbstractItemView* view) : QObject(view) {
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { moved_ = ++tick_; });
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { chosen_ = ++tick_; });
    }
    // A click moves at tick 1 and selects at 2, so true; a Ctrl move then sets moved_ to 3, so
    // false. Before either signal both are 0, also false.
    bool chosenSinceMoved() const { return chosen_ > moved_; }

private:
    unsigned long tick_ = 0;
    unsigned long moved_ = 0;
    unsigned long chosen_ = 0;
};

}  // namespace

void TrackChosenRows(QAbstractItemView* view) { new ChosenRows(view); }

std::vector<int> SelectedRowNumbers(const QAbstractItemView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    // Several selected cells of one row repeat its number: 2, 0, 2 becomes 0, 2. RowsToCopy's
    // binary search needs this order too.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<int> RowsToCopy(const QAbstractItemView* view) {
    std::vector<int> rows = SelectedRowNumbers(view);
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || std::binary_search(rows.begin(), rows.end(), current.row())) return rows;
    for (const QObject* child : view->children())
        if (auto* chosen = dynamic_cast<const ChosenRows*>(child); chosen && chosen->chosenSinceMoved())
            return rows;
    return {current.row()};
}

bool CopyRowsFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key == QKeySequence::Copy;
    const bool selectAll = selectAll_ && key == QKeySequence::SelectAll;
    const bool paste = paste_ && key == QKeySequence::Paste;
    if (!copy && !selectAll && !paste) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key is ours, not a window shortcut's
        return true;
    }
    if (selectAll)
        selectAll_();
    else if (paste && !key->isAutoRepeat())  // a held Ctrl+V pastes once
        paste_();
    else if (copy)
        // A screen reader tells Ctrl+C itself ("Selección copiada al
        // portapapeles"), as in every program; only the menu's Copiar, which
        // it does not notice, is told by the control.
        CopyAndAnnounce(nullptr, rowsToCopy_());
    return true;
}
