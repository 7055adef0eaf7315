#include "forms/StringGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "forms/Colours.h"
#include "forms/ContextMenus.h"
#include "forms/Handlers.h"
#include "forms/QtBridge.h"
#include "forms/RowCopy.h"
#include "forms/WholeText.h"
#include "forms/access/Announcements.h"
#include "forms/access/CurrentCell.h"
#include "forms/access/DataRows.h"

namespace {

// The grid's empty corner cell is drawn as a header cell like its neighbours,
// with their dividers, though it is not a button (the corner selects nothing).
class CornerAsHeaderCell : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* corner = static_cast<QWidget*>(watched);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.state |= QStyle::State_Enabled | QStyle::State_Raised;
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::Beginning;  // a section with its divider on the right
        option.orientation = Qt::Horizontal;
        QPainter painter(corner);
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
};

constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, const ControlSettings& settings)
    : TControl(new QTableWidget(parent), settings), showRow_(Widget(), [this] {
          QTableWidget* table = Table();
          if (rowToShow_ < RowCount() && table->columnCount() > 0)
              table->scrollTo(table->model()->index(rowToShow_ - 1, 0));
      }) {
    QTableWidget* table = Table();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    // Selected rows read at 4.5:1 whatever the desktop's palette. (Set on the
    // view: an application palette set by the program makes Qt 6.4 grow with
    // every box it opens.)
    table->setPalette(WithReadableSelection(table->palette()));
    table->setTabKeyNavigation(false);  // Tab leaves the grid, as in every other control
    table->setCornerButtonEnabled(false);
    if (auto* corner = table->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(new CornerAsHeaderCell(corner));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setFixedHeight(DefaultRowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setHighlightSections(false);
    table->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    table->verticalHeader()->setFixedWidth(DefaultColWidth);
    ShowWholeTextOnHover(table);
    ShortenCutItems(table);
    ReadCurrentCellOnFocus(table);
    QObject::connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, table,
                     [this] { FitRowNumbers(); });
    // The platform's default grid: five columns and rows, one fixed of each.
    colWidths_ = settings.style.colWidths;
    SetColCount(5);
    SetRowCount(5);
    TrackChosenRows(table);
    std::function<void()> paste;
    if (settings.onPaste) paste = [this, handler = settings.onPaste] { Paste(handler); };
    table->installEventFilter(new CopyRowsFilter(
        table, [this] { return CopyOfSelectedRows(); }, [this] { SelectDataRows(); }, paste));
    InstallContextMenu(
        table, [this] { return CopyOfSelectedRows(); }, [this] { return CopyOfAllRows(); },
        {QStringLiteral("Pegar filas"), paste});
}

// Told by the rows it added, in one note.
void TStringGrid::Paste(const std::function<void(TObject*)>& handler) {
    RunHandler([&] {
        const std::size_t before = DataRows().size();
        handler(this);
        const std::size_t added = DataRows().size() - std::min(before, DataRows().size());
        if (added == 1) NoteSummary(Table(), QStringLiteral("Pegada 1 fila"));
        if (added > 1) NoteSummary(Table(), QStringLiteral("Pegadas %1 filas").arg(added));
    });
}

QTableWidget* TStringGrid::Table() const { return static_cast<QTableWidget*>(Widget()); }

int TStringGrid::ColCount() const { return Table()->columnCount() + 1; }
int TStringGrid::RowCount() const { return Table()->rowCount() + 1; }

void TStringGrid::SetColCount(int count) {
    QTableWidget* table = Table();
    const int old = table->columnCount();
    table->setColumnCount(std::max(count, 1) - 1);
    // A header without an item shows a number; a fixed cell never written shows nothing.
    for (int c = old; c < table->columnCount(); ++c) {
        auto* header = new QTableWidgetItem();
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->setHorizontalHeaderItem(c, header);
    }
    SetColWidths(colWidths_);
}

void TStringGrid::SetRowCount(int count) {
    QTableWidget* table = Table();
    const int old = table->rowCount();
    table->setRowCount(std::max(count, 1) - 1);
    for (int r = old; r < table->rowCount(); ++r) {
        auto* header = new QTableWidgetItem();
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->setVerticalHeaderItem(r, header);
    }
}

void TStringGrid::SetColWidths(const std::vector<int>& widths) {
    colWidths_ = widths;
    auto width = [&](int col) {
        return col < static_cast<int>(colWidths_.size()) ? colWidths_[col] : DefaultColWidth;
    };
    for (int c = 0; c < Table()->columnCount(); ++c) Table()->setColumnWidth(c, width(c + 1));
    FitRowNumbers();
}

// The row-number column keeps its designed width where the grid has room for
// it; where giving up some of it (down to what its numbers need) lets the data
// columns and a vertical scroll bar fit, it does, so no scroll bar covers a
// data column and nothing scrolls sideways. A grid whose data columns are
// wider than itself scrolls anyway, and keeps the designed width.
void TStringGrid::FitRowNumbers() {
    QTableWidget* table = Table();
    const int designed = colWidths_.empty() ? DefaultColWidth : colWidths_.front();
    int data = 0;
    for (int c = 0; c < table->columnCount(); ++c) data += table->columnWidth(c);
    QScrollBar* bar = table->verticalScrollBar();
    const int barWidth =
        bar->maximum() > 0 ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar) : 0;
    const int room = table->width() - 2 * table->frameWidth() - barWidth - data;
    const int numbers = table->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    table->verticalHeader()->setFixedWidth(room >= numbers ? std::min(designed, room) : designed);
}

AnsiString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return "";
    QTableWidget* table = Table();
    const QTableWidgetItem* item = nullptr;
    if (col == 0 && row == 0) return corner_;
    if (row == 0)
        item = table->horizontalHeaderItem(col - 1);
    else if (col == 0)
        item = table->verticalHeaderItem(row - 1);
    else
        item = table->item(row - 1, col - 1);
    return item ? FromQString(item->text()) : AnsiString();
}

// A cell outside the grid's current columns and rows has nowhere to show, so a
// write there is dropped; the programs always grow the grid first.
void TStringGrid::SetCells(int col, int row, const AnsiString& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    QTableWidget* table = Table();
    if (col == 0 && row == 0) {
        corner_ = text;
        return;
    }
    QTableWidgetItem* item = row == 0   ? table->horizontalHeaderItem(col - 1)
                             : col == 0 ? table->verticalHeaderItem(row - 1)
                                        : table->item(row - 1, col - 1);
    if (!item) {
        item = new QTableWidgetItem();
        table->setItem(row - 1, col - 1, item);
    }
    item->setText(ToQString(text));
    // A header shows its caption as written (" X  "); a screen reader names it
    // without the blanks that pad it. A data cell is read as stored: a name
    // " x" is not "x".
    if (row == 0 || col == 0) {
        const QString name = item->text().trimmed();
        item->setData(Qt::AccessibleTextRole, name == item->text() ? QVariant() : QVariant(name));
    }
    // As after an add or a listing: once the handler is done, so that a
    // listing of 100 rows scrolls once, not 200 times.
    if (row > 0) {
        rowToShow_ = row;
        showRow_.Ask();
    }
    NoteRow(table, row);
}

std::vector<int> TStringGrid::DataRows() const {
    std::vector<int> rows;
    for (int row = 1; row < RowCount(); ++row)
        if (IsDataRow(Table(), row)) rows.push_back(row);
    return rows;
}

CopiedText TStringGrid::CopyOfRows(const std::vector<int>& rows, bool headed) const {
    if (rows.empty()) return {};
    auto line = [this](int row) {
        QStringList cells;
        for (int col = 0; col < ColCount(); ++col) cells << ToQString(Cells(col, row));
        return cells.join('\t');
    };
    QStringList lines;
    if (headed) lines << line(0);
    for (int row : rows) lines << line(row);
    const QString announcement = rows.size() == 1 ? QStringLiteral("Copiado: fila %1").arg(rows.front())
                                                  : QStringLiteral("Copiado: %1 filas").arg(rows.size());
    return {lines.join('\n'), announcement};
}

CopiedText TStringGrid::CopyOfSelectedRows() const {
    std::vector<int> rows;
    for (int tableRow : RowsToCopy(Table()))
        if (IsDataRow(Table(), tableRow + 1)) rows.push_back(tableRow + 1);
    // All the data, as a spreadsheet takes it: headed by the column titles.
    return CopyOfRows(rows, rows == DataRows());
}

CopiedText TStringGrid::CopyOfAllRows() const { return CopyOfRows(DataRows(), true); }

void TStringGrid::SelectDataRows() {
    QTableWidget* table = Table();
    QItemSelection selection;
    if (table->columnCount() > 0) {
        for (int row : DataRows()) {
            selection.select(table->model()->index(row - 1, 0),
                             table->model()->index(row - 1, table->columnCount() - 1));
        }
    }
    table->selectionModel()->select(selection,
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The titles as the grid shows them or as a spreadsheet may have them: blanks
// around them and capitals aside, with or without the row numbers' column.
bool TStringGrid::IsHeaderLine(const PastedLine& line) const {
    const std::size_t columns = ColCount() - 1;
    if (columns == 0 || (line.cells.size() != columns && line.cells.size() != columns + 1)) return false;
    const std::size_t first = line.cells.size() - columns;
    if (first == 1 && !line.cells.front().IsEmpty()) return false;
    for (std::size_t c = 0; c < columns; ++c) {
        const QString title = ToQString(Cells(static_cast<int>(c) + 1, 0)).trimmed();
        if (title.isEmpty() ||
            title.compare(ToQString(line.cells[first + c]).trimmed(), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

PastedBlock TStringGrid::RowsToPaste(const AnsiString& text, std::size_t room) const {
    PastedBlock rows;
    const std::size_t columns = ColCount() - 1;
    auto isRowNumber = [](const AnsiString& cell) {
        return std::all_of(cell.str().begin(), cell.str().end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    bool first = true;
    ForEachPastedLine(text, [&](PastedLine&& row) {
        if (std::exchange(first, false) && IsHeaderLine(row)) return;
        if (row.cells.size() == columns + 1 && isRowNumber(row.cells.front()))
            row.cells.erase(row.cells.begin());
        if (row.cells.size() > columns) {
            QStringList titles;
            for (int c = 1; c < ColCount(); ++c) titles << ToQString(Cells(c, 0)).trimmed();
            throw Exception(FromQString(QStringLiteral("Línea %1: tiene %2 columnas; se esperan %3: %4")
                                            .arg(row.line)
                                            .arg(row.cells.size())
                                            .arg(columns)
                                            .arg(titles.join(", "))));
        }
        row.cells.resize(columns);
        rows.Add(std::move(row), room);
    });
    return rows;
}
