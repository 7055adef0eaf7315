/*
 * Lets the user change, remove, undo and redo the rows of a table shown in a grid or a list, by
 * filtering the events of the view, its viewport and the open cell editor. Each edit or removal
 * runs inside RunHandler, which brings started() and ended() into play: they compare the table
 * before and after and keep a whole copy of the earlier one as a step. Undo and redo swap the
 * present table with a kept one and move the step between undone_ and redone_, with acting_ set so
 * that the swap is not itself recorded. The rows live in the program's own table, reached through
 * table_, and the view is only written by way of it.
 */
#include "forms/TableChanges.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <deque>
#include <memory>

#include "forms/ContextMenus.h"
#include "forms/Edit.h"
#include "forms/FormEvents.h"
#include "forms/Keyboard.h"
#include "forms/QtBridge.h"
#include "forms/RowCopy.h"
#include "forms/access/Announcements.h"
#include "forms/access/Captions.h"

namespace {

// Marks an editor whose editing is over. Qt deletes a closed editor later, so it can still be a
// child of the viewport and still get events; openEditor() and editorEvent() pass over it by this
// mark.
constexpr const char* FinishedProperty = "tableEditFinished";

bool isUndo(const QKeyEvent* key) {
    // The modifiers are compared as a whole, so Ctrl+Shift+Z is not an undo and is left for
    // isRedo().
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_Z && modifiers == Qt::ControlModifier;
}

bool isRedo(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

// The keypad's Enter arrives with KeypadModifier set, so that flag is masked out before asking for
// no modifiers.
bool isPlain(const QKeyEvent* key, Qt::Key wanted) {
    return key->key() == wanted && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isEnter(const QKeyEvent* key) { return isPlain(key, Qt::Key_Return) || isPlain(key, Qt::Key_Enter); }

class TableChanges : public QObject {
public:
    TableChanges(QAbstractItemView* view, AnyTable table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A step in undone_ holds the table as it was before the named change; once moved to redone_
    // it holds the table as it was after it.
    struct Step {
        QString name;
        std::any table;
    };

    bool isGrid() const { return qobject_cast<QTableWidget*>(view_) != nullptr; }
    QString rowWord() const { return isGrid() ? QStringLiteral("fila") : QStringLiteral("línea"); }
    // Only 1 takes the singular, so an empty table is counted with the plural, "0 puntos".
    QString counted(int count) const {
        return QStringLiteral("%1 %2").arg(count).arg(
            QString::fromUtf8(count == 1 ? table_.one : table_.many));
    }
    // "Deshecho: Limpiar; 100 puntos".
    QString summary(const QString& done, const Step& step) const {
        const QString rows = counted(table_.count(step.table));
        return step.name.isEmpty() ? done + ": " + rows : done + ": " + step.name + "; " + rows;
    }
    // Rows of the table itself, which can be fewer than the view's, as the view shows an empty row
    // after the last. Row limits for editing and removing are checked against this count.
    int rowCount() const { return table_.count(table_.read()); }
    std::vector<int> chosenRows() const;
    QModelIndex cell(int row, int column) const;
    void keepCurrent(int row, int column);

    void started();
    void ended();
    void travel(std::deque<Step>& from, std::deque<Step>& to, const QString& done, const QString& nothing);
    void undo();
    void redo();
    void removeChosen();
    void startEditing(const QModelIndex& index);
    QLineEdit* openEditor() const;
    bool editorEvent(QLineEdit* editor, QEvent* event);
    void finishEditing(QLineEdit* editor, bool take, bool later);
    void take(int row, int column, const QString& text);
    std::vector<std::vector<MenuEntry>> menuEntries();

    QAbstractItemView* view_;
    AnyTable table_;
    std::deque<Step> undone_;  // the steps Ctrl+Z takes back, the last one last
    std::deque<Step> redone_;  // the steps Ctrl+Y brings again, the next one last
    std::any before_;          // the table as the running handler found it
    // Handlers running inside one another; only the outermost takes the copy and records a step,
    // so nested handlers are undone together.
    int depth_ = 0;
    bool acting_ = false;  // an undo or a redo of its own, not a step to keep
    // Persistent, so it follows its cell if rows move while the editor is open, and turns invalid
    // (row -1) if the row goes away.
    QPersistentModelIndex editing_;
    std::unique_ptr<Listening> listening_;
};

TableChanges::TableChanges(QAbstractItemView* view, AnyTable table)
    : QObject(view), view_(view), table_(std::move(table)) {
    // Keys come to the view but mouse events to its viewport, so both are filtered.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // The callbacks and menu entries can be called by others after the view has deleted this
    // object; the guarded pointer then makes them do nothing.
    QPointer<TableChanges> self(this);
    listening_ = std::make_unique<Listening>(HandlerListener{
        .started =
            [self] {
                if (self) self->started();
            },
        .ended =
            [self](bool) {
                if (self) self->ended();
            },
    });
    AddMenuEntries(view,
                   [self] { return self ? self->menuEntries() : std::vector<std::vector<MenuEntry>>{}; });
}

void TableChanges::started() {
    // acting_ is tested first so that an undo leaves depth_ alone here and in ended() alike. With
    // one handler inside another, depth_ goes 0, 1, 2, 1, 0: the copy is taken at the first rise
    // and compared at the last fall.
    if (acting_ || depth_++ > 0) return;
    before_ = table_.read();
}

// A handler that changed the table, also one cut short by an error after its
// first changes, is a step to take back.
void TableChanges::ended() {
    // A depth of 0 means the start of this handler was not counted, so there is no earlier copy to
    // compare with.
    if (acting_ || depth_ == 0 || --depth_ > 0) return;
    std::any before = std::move(before_);
    before_.reset();
    // A handler that left the table alike adds no step and, just as important, does not clear what
    // can be redone.
    if (table_.same(before, table_.read())) return;
    undone_.push_back({WithoutAccelerator(QString::fromStdString(RunningHandlerName())), std::move(before)});
    // With 100 steps kept, the next one drops the oldest. travel() needs no such check, since it
    // takes one step off a history for the one it adds to the other.
    if (undone_.size() > static_cast<std::size_t>(KeptSteps)) undone_.pop_front();
    // The steps to redo lead on from a table that this change has replaced.
    redone_.clear();
}

// The table as the last step of `from` found it (or left it); that step,
// holding the table as it is now, goes to `to`.
void TableChanges::travel(std::deque<Step>& from, std::deque<Step>& to, const QString& done,
                          const QString& nothing) {
    if (from.empty()) {
        Announce(view_, nothing);
        return;
    }
    // Read before the write, which shows the rows anew and can move the current cell.
    const QModelIndex current = view_->currentIndex();
    acting_ = true;
    RunHandler([&] {
        std::any now = table_.read();
        // Copied, and popped only after the write, so an error while writing leaves the step in
        // its history.
        Step step = from.back();
        table_.write(step.table);
        from.pop_back();
        NoteSummary(view_, summary(done, step));
        // Moves the name out of the step, so the summary has to be made before it. The name goes
        // along, and the redo is called the same as the undo.
        to.push_back({std::move(step.name), std::move(now)});
    });
    acting_ = false;
    keepCurrent(current.row(), current.column());
}

void TableChanges::undo() {
    travel(undone_, redone_, QStringLiteral("Deshecho"), QStringLiteral("Nada que deshacer"));
}

void TableChanges::redo() {
    travel(redone_, undone_, QStringLiteral("Rehecho"), QStringLiteral("Nada que rehacer"));
}

// The rows Copiar would copy, of those that hold the table's rows.
std::vector<int> TableChanges::chosenRows() const {
    const int count = rowCount();
    std::vector<int> rows;
    for (int row : RowsToCopy(view_))
        if (row >= 0 && row < count) rows.push_back(row);
    return rows;
}

QModelIndex TableChanges::cell(int row, int column) const {
    // With no current cell the column is -1, taken here as the first one.
    return view_->model()->index(row, std::max(column, 0));
}

// The keyboard stays on the row it was on, or on the last one left.
void TableChanges::keepCurrent(int row, int column) {
    const int rows = view_->model()->rowCount();
    if (rows == 0 || row < 0) return;
    view_->selectionModel()->setCurrentIndex(cell(std::min(row, rows - 1), column),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TableChanges::removeChosen() {
    const std::vector<int> rows = chosenRows();
    if (rows.empty()) return;
    const int column = view_->currentIndex().column();
    const QString word = rowWord();
    // Rows count from 0 but are named from 1: row 2 alone gives "borrar la fila 3", three rows
    // give "borrar 3 filas".
    const QString one = QString::number(rows.front() + 1);
    const QString many = QString::number(rows.size());
    RunHandler([&] {
        NameRunningHandler((rows.size() == 1 ? QStringLiteral("borrar la %1 %2").arg(word, one)
                                             : QStringLiteral("borrar %1 %2s").arg(many, word))
                               .toStdString());
        table_.write(table_.without(table_.read(), rows));
        QString note = rows.size() == 1 ? QStringLiteral("%1 %2 borrada").arg(word, one)
                                        : QStringLiteral("%1 %2s borradas").arg(many, word);
        note[0] = note[0].toUpper();
        NoteSummary(view_, note);
    });
    // The first removed position now holds the row that followed: with rows 2 and 3 gone, the
    // former row 4 stands at 2.
    keepCurrent(rows.front(), column);
}

void TableChanges::startEditing(const QModelIndex& index) {
    if (!index.isValid() || index.row() >= rowCount() || openEditor()) return;
    // A list's lines are not editable until one is changed here.
    if (auto* list = qobject_cast<QListWidget*>(view_))
        if (QListWidgetItem* item = list->item(index.row()))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    view_->setCurrentIndex(index);
    editing_ = index;
    view_->edit(index);
    // edit() does not hand back the editor it opens, so it is looked up; there is none if the cell
    // cannot be edited.
    QLineEdit* editor = openEditor();
    if (!editor) return;
    KeepOnOneLine(editor);
    editor->selectAll();  // typing replaces the whole text
    // Before the delegate's own filter, which would write the text into the
    // cell unchecked.
    editor->installEventFilter(this);
}

// The cell's editor while a cell is being changed, else nullptr.
QLineEdit* TableChanges::openEditor() const {
    for (QLineEdit* child : view_->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->property(FinishedProperty).toBool()) return child;
    return nullptr;
}

void TableChanges::finishEditing(QLineEdit* editor, bool take, bool later) {
    // Set before closing, because closing moves the focus and the FocusOut it causes would
    // otherwise finish the same editing again.
    editor->setProperty(FinishedProperty, true);
    const QString text = editor->text();
    const int row = editing_.row();
    const int column = editing_.column();
    // commitData is not emitted, so the delegate writes nothing into the model; the text reaches
    // the table only through take().
    emit view_->itemDelegate()->closeEditor(
        editor, take ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
    if (!take || row < 0) return;
    if (later) {
        // Runs when control is back in the event loop. Having this object as context, the timer is
        // dropped if the object is deleted first.
        QTimer::singleShot(0, this, [this, row, column, text] { this->take(row, column, text); });
        return;
    }
    this->take(row, column, text);
}

// Enter (or Tab) takes the text, Escape keeps the old; the keyboard leaving
// the cell for another control takes it too, as a spreadsheet does, once the
// keyboard has moved.
bool TableChanges::editorEvent(QLineEdit* editor, QEvent* event) {
    if (editor->property(FinishedProperty).toBool()) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key) || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            finishEditing(editor, true, false);
            return true;
        }
        if (isPlain(key, Qt::Key_Escape)) {
            finishEditing(editor, false, false);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // The editor's own context menu takes the focus this way, and the editing goes on beneath
        // it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == editor) return false;
        finishEditing(editor, true, true);
        return true;
    }
    return false;
}

void TableChanges::take(int row, int column, const QString& text) {
    // A delayed take can find the table shorter than when the editor closed.
    if (row >= rowCount()) return;
    RunHandler([&] {
        NameRunningHandler(QStringLiteral("cambiar la %1 %2").arg(rowWord()).arg(row + 1).toStdString());
        // Works on a copy of the rows; a refused text gives no value, nothing is written, and
        // ended() finds no change to keep.
        const std::optional<std::any> changed = table_.changed(table_.read(), row, column, FromQString(text));
        if (!changed) return;
        table_.write(*changed);
        QString header;
        if (auto* grid = qobject_cast<QTableWidget*>(view_))
            if (const QTableWidgetItem* item = grid->horizontalHeaderItem(column))
                header = item->text().trimmed();
        // Read back from the view after the write, so the note gives the text as stored and shown,
        // not as typed.
        const QString shown = cell(row, column).data(Qt::DisplayRole).toString();
        NoteSummary(view_,
                    header.isEmpty()
                        ? QStringLiteral("%1 %2: %3").arg(isGrid() ? "Fila" : "Línea").arg(row + 1).arg(shown)
                        : QStringLiteral("%1 de la fila %2: %3").arg(header).arg(row + 1).arg(shown));
    });
    keepCurrent(row, column);
}

bool TableChanges::eventFilter(QObject* watched, QEvent* event) {
    if (auto* editor = qobject_cast<QLineEdit*>(watched)) return editorEvent(editor, event);
    // Only these reach the view or its viewport; they are looked at by type first,
    // as the view, while it is being destroyed, is a view no longer.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    if (watched == view_->viewport()) {
        if (type != QEvent::MouseButtonDblClick) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QModelIndex index = view_->indexAt(mouse->position().toPoint());
        if (!index.isValid() || index.row() >= rowCount()) return false;
        startEditing(index);
        return true;
    }
    if (watched != view_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool edit = isPlain(key, Qt::Key_F2) || isEnter(key);
    const bool remove = isPlain(key, Qt::Key_Delete);
    const bool undoing = isUndo(key);
    const bool redoing = isRedo(key);
    if (!edit && !remove && !undoing && !redoing) return false;
    // Qt sends this ahead of the KeyPress for the same key. The action waits for the KeyPress
    // below, or it would be done twice.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key is the view's, not a window shortcut's
        return true;
    }
    if (edit) {
        if (!key->isAutoRepeat()) startEditing(view_->currentIndex());
    } else if (remove) {
        if (!key->isAutoRepeat()) removeChosen();  // a held Supr removes once
    } else if (undoing) {
        // Auto-repeat is not filtered here, so holding the keys goes on through the history step
        // by step.
        undo();
    } else {
        redo();
    }
    return true;
}

// The captions and enabled states are those of the moment of the call, as they depend on the
// histories and the chosen rows.
std::vector<std::vector<MenuEntry>> TableChanges::menuEntries() {
    QPointer<TableChanges> self(this);
    auto call = [self](void (TableChanges::*what)()) {
        return [self, what] {
            if (self) (self.data()->*what)();
        };
    };
    const QString undoCaption =
        undone_.empty() ? QStringLiteral("Deshacer") : QStringLiteral("Deshacer: ") + undone_.back().name;
    const QString redoCaption =
        redone_.empty() ? QStringLiteral("Rehacer") : QStringLiteral("Rehacer: ") + redone_.back().name;
    return {
        {{isGrid() ? QStringLiteral("Borrar filas") : QStringLiteral("Borrar"), QKeySequence(Qt::Key_Delete),
          !chosenRows().empty(), call(&TableChanges::removeChosen)}},
        {{undoCaption, QKeySequence(Qt::ControlModifier | Qt::Key_Z), !undone_.empty(),
          call(&TableChanges::undo)},
         {redoCaption, QKeySequence(Qt::ControlModifier | Qt::Key_Y), !redone_.empty(),
          call(&TableChanges::redo)}},
    };
}

}  // namespace

void KeepTableChanges(TControl* view, AnyTable table) {
    // The view becomes the parent and deletes the object with itself. The cast is not checked at
    // run time: the control's widget must be an item view.
    new TableChanges(static_cast<QAbstractItemView*>(view->Widget()), std::move(table));
}
