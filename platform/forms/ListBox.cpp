/*
 * Wraps a Qt list widget as a list of text lines that can be filled, copied and pasted into. Lines
 * live only in the widget, so counts and texts are read from it each time. Adding a line also
 * notes the change for screen readers and asks for a scroll to the end. Copying by key or menu
 * shares one formatter, and pasting by either shares one guarded call.
 */
#include "forms/ListBox.h"

#include <QListWidget>
#include <QStringList>
#include <numeric>

#include "forms/Colours.h"
#include "forms/ContextMenus.h"
#include "forms/Handlers.h"
#include "forms/QtBridge.h"
#include "forms/RowCopy.h"
#include "forms/WholeText.h"
#include "forms/access/Announcements.h"
#include "forms/access/CurrentCell.h"

// Once the handler is done, as the grid does: scrolling lays the list out,
// and a listing of 100 lines would do it 100 times.
TStrings::TStrings(QListWidget* list)
    : list_(list), showLast_(list, [list] {
          // The count is tested when the scroll runs, since a Clear may have followed the Add that
          // asked for it.
          if (list->count() > 0) list->scrollToItem(list->item(list->count() - 1));
      }) {}

void TStrings::Clear() {
    list_->clear();
    NoteLines(list_);
}
// The line just added is in view.
void TStrings::Add(const AnsiString& text) {
    list_->addItem(ToQString(text));
    NoteLines(list_);
    showLast_.Ask();
}
int TStrings::Count() const { return list_->count(); }
AnsiString TStrings::Strings(int index) const {
    // Qt gives null for an index outside the list, which reads here as an empty string.
    const QListWidgetItem* item = list_->item(index);
    return item ? FromQString(item->text()) : AnsiString();
}

TListBox::TListBox(QWidget* parent, const ControlSettings& settings)
    : TControl(new QListWidget(parent), settings), items_(List()) {
    List()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List()->setPalette(WithReadableSelection(List()->palette()));  // as the grid's
    FitItemsToWidth(List());
    ShowWholeTextOnHover(List());
    ReadCurrentCellOnFocus(List());
    TrackChosenRows(List());
    auto lines = [list = List()](const std::vector<int>& rows) -> CopiedText {
        QStringList lines;
        for (int row : rows) lines << list->item(row)->text();
        // Rows count from 0 but are announced from 1: row 0 alone is "línea 1".
        const QString announcement = rows.size() == 1
                                         ? QStringLiteral("Copiado: línea %1").arg(rows.front() + 1)
                                         : QStringLiteral("Copiado: %1 líneas").arg(rows.size());
        return {lines.join('\n'), announcement};
    };
    std::function<void()> paste;
    // Stays empty when the layout row sets no onPaste; the key filter and the menu both receive it
    // as it is.
    if (settings.onPaste) paste = [this, handler = settings.onPaste] { Paste(handler); };
    List()->installEventFilter(new CopyRowsFilter(
        List(), [this, lines] { return lines(RowsToCopy(List())); }, {}, paste));
    InstallContextMenu(
        List(), [this, lines] { return lines(RowsToCopy(List())); },
        [this, lines] {
            std::vector<int> rows(List()->count());
            std::iota(rows.begin(), rows.end(), 0);
            return lines(rows);
        },
        {QStringLiteral("Pegar líneas"), paste});
}

// Told by the lines it added, in one note.
void TListBox::Paste(const std::function<void(TObject*)>& handler) {
    // The layout's paste handler names itself but does not guard itself, so RunHandler is applied
    // here. Going from 5 lines to 8 announces 3; no gain, or an exception, announces nothing.
    RunHandler([&] {
        const int before = List()->count();
        handler(this);
        const int added = List()->count() - before;
        if (added == 1) NoteSummary(List(), QStringLiteral("Pegada 1 línea"));
        if (added > 1) NoteSummary(List(), QStringLiteral("Pegadas %1 líneas").arg(added));
    });
}
QListWidget* TListBox::List() const { return static_cast<QListWidget*>(Widget()); }
