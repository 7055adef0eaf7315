#include "forms/Controls.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <numeric>

#include "forms/Accessibility.h"
#include "forms/Colours.h"
#include "forms/ContextMenus.h"
#include "forms/Handlers.h"
#include "forms/Look.h"
#include "forms/QtBridge.h"
#include "forms/WholeText.h"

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

// Ctrl+C on a grid or a list: the selected rows as lines, cells joined by tabs.
// A grid also takes Ctrl+A, to select its data rows only.
class CopyRowsFilter : public QObject {
public:
    CopyRowsFilter(QObject* parent, std::function<QString()> selectedRows,
                   std::function<void()> selectAll = {})
        : QObject(parent), selectedRows_(std::move(selectedRows)), selectAll_(std::move(selectAll)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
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

private:
    std::function<QString()> selectedRows_;
    std::function<void()> selectAll_;
};

bool isLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == QChar(0x85) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

qsizetype firstLineBreak(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isLineBreak(text[i])) return i;
    return -1;
}

// Sees every change of the edit's text. The edit had no line break before the
// change, and its caret stands right after what the change put in, so the new
// text is the old beginning, the inserted text and the old end; of the
// inserted text only its first line stays.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(QLineEdit* edit) : QValidator(edit), before_(edit->text()) {}

    State validate(QString& input, int& pos) const override {
        if (firstLineBreak(input) >= 0) {
            const qsizetype caret = std::clamp<qsizetype>(pos, 0, input.size());
            const QStringView end = QStringView(input).mid(caret);
            if (end.size() <= before_.size() && QStringView(before_).endsWith(end)) {
                // Where the insertion starts matters only up to characters equal in both
                // texts, and those hold no line break.
                const qsizetype limit = std::min(caret, before_.size() - end.size());
                qsizetype start = 0;
                while (start < limit && input[start] == before_[start]) ++start;
                QString inserted = input.mid(start, caret - start);
                inserted.truncate(firstLineBreak(inserted));
                input = input.left(start) + inserted + end.toString();
                pos = static_cast<int>(start + inserted.size());
            } else {
                input.truncate(firstLineBreak(input));  // a change of another shape: keep the first line
                pos = std::min(pos, static_cast<int>(input.size()));
            }
        }
        before_ = input;
        return Acceptable;
    }

private:
    mutable QString before_;
};

std::vector<int> selectedRowNumbers(const QAbstractItemView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

TControl::TControl(QWidget* widget, const ControlSettings& settings) : widget_(widget) {
    widget->setObjectName(settings.name);
    widget->setGeometry(settings.bounds.left, settings.bounds.top, settings.bounds.width,
                        settings.bounds.height);
    if (settings.style.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(settings.style.accessibleName));
}

void KeepOnOneLine(QLineEdit* edit) {
    edit->setText(edit->text());  // what it holds already is cut too
    edit->setValidator(new OneLineValidator(edit));
}

void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool TControl::Focused() const { return widget_->hasFocus(); }

// Labels draw their text from the top-left corner, as the designed layouts
// expect. A result label may have its own background, a colour of the palette
// so that it stands out from the window's face.
TLabel::TLabel(QWidget* parent, const ControlSettings& settings)
    : TControl(settings.style.autoSize ? new QLabel(parent) : NewElidingLabel(parent), settings) {
    QLabel* label = Label();
    // A label of fixed size shows a value (a result), not a caption: it is read
    // as that value, and a value too long for it is cut with an ellipsis.
    if (!settings.style.autoSize) {
        MarkAsValue(label);
        ShowWholeTextOnHover(label);
        InstallContextMenu(
            label, [label] { return label->selectedText(); }, [label] { return label->text(); });
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetAutoSize(settings.style.autoSize);
    SetCaption(settings.caption);
    if (settings.style.color == TColor::clHighlightText) ShowAsResult(label);
    if (settings.style.selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
QLabel* TLabel::Label() const { return static_cast<QLabel*>(Widget()); }
AnsiString TLabel::Caption() const { return FromQString(Label()->text()); }
void TLabel::SetCaption(const AnsiString& caption) {
    Label()->setText(ToQString(caption));
    if (autoSize_) Label()->resize(Label()->sizeHint());
}
void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Label()->setWordWrap(false);
    if (autoSize_) Label()->resize(Label()->sizeHint());
}

TEdit::TEdit(QWidget* parent, const ControlSettings& settings) : TControl(new QLineEdit(parent), settings) {
    KeepOnOneLine(LineEdit());
    ShowWholeTextOnHover(LineEdit());
    SetText(settings.caption);
    // A result is there to be read and copied: its menu is the window's, not
    // the editor's; the fields the user types into keep the editor's own.
    if (settings.style.result) {
        QLineEdit* edit = LineEdit();
        InstallContextMenu(
            edit, [edit] { return edit->selectedText(); }, [edit] { return edit->text(); });
    }
}
QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }
AnsiString TEdit::Text() const { return FromQString(LineEdit()->text()); }
// A text the program writes (a result) shows its beginning: its sign and first
// digits, which a reader needs, not its last digits.
void TEdit::SetText(const AnsiString& text) {
    LineEdit()->setText(ToQString(text));
    LineEdit()->setCursorPosition(0);
}
void TEdit::Clear() { LineEdit()->clear(); }

// No button is a default button: Enter in a field clicks nothing. A click runs
// the handler inside the guard, so what escapes it is shown, never thrown into Qt.
TButton::TButton(QWidget* parent, const ControlSettings& settings)
    : TControl(new QPushButton(parent), settings) {
    QPushButton* button = PushButton();
    button->setAutoDefault(false);
    button->setDefault(false);
    SetCaption(settings.caption);
    if (settings.onClick) {
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, handler = settings.onClick] { RunGuarded([&] { handler(this); }); });
    }
}
QPushButton* TButton::PushButton() const { return static_cast<QPushButton*>(Widget()); }
AnsiString TButton::Caption() const { return FromQString(PushButton()->text()); }
void TButton::SetCaption(const AnsiString& caption) { PushButton()->setText(ToQString(caption)); }

TGroupBox::TGroupBox(QWidget* parent, const ControlSettings& settings)
    : TControl(new QGroupBox(parent), settings) {
    SetCaption(settings.caption);
}
AnsiString TGroupBox::Caption() const { return FromQString(static_cast<QGroupBox*>(Widget())->title()); }
void TGroupBox::SetCaption(const AnsiString& caption) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(caption));
}

TStringGrid::TStringGrid(QWidget* parent, const ControlSettings& settings)
    : TControl(new QTableWidget(parent), settings) {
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
    QObject::connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, table,
                     [this] { FitRowNumbers(); });
    // The platform's default grid: five columns and rows, one fixed of each.
    colWidths_ = settings.style.colWidths;
    SetColCount(5);
    SetRowCount(5);
    table->installEventFilter(new CopyRowsFilter(
        table, [this] { return CopyOfSelectedRows(); }, [this] { SelectDataRows(); }));
    InstallContextMenu(
        table, [this] { return CopyOfSelectedRows(); }, [this] { return CopyOfAllRows(); });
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
    } else if (row == 0) {
        table->horizontalHeaderItem(col - 1)->setText(ToQString(text));
    } else if (col == 0) {
        table->verticalHeaderItem(row - 1)->setText(ToQString(text));
    } else if (QTableWidgetItem* item = table->item(row - 1, col - 1)) {
        item->setText(ToQString(text));
    } else {
        table->setItem(row - 1, col - 1, new QTableWidgetItem(ToQString(text)));
    }
    if (row > 0) ShowRowSoon(row);
}

// The row written last is in view, as after an add or a listing: once the
// handler is done, so that a listing of 100 rows scrolls once, not 200 times.
void TStringGrid::ShowRowSoon(int row) {
    rowToShow_ = row;
    if (scrollPending_) return;
    scrollPending_ = true;
    QMetaObject::invokeMethod(
        Table(),
        [this] {
            scrollPending_ = false;
            QTableWidget* table = Table();
            if (rowToShow_ < RowCount() && table->columnCount() > 0)
                table->scrollTo(table->model()->index(rowToShow_ - 1, 0));
        },
        Qt::QueuedConnection);
}

// A data row has a cell that is not empty; a cell of blanks counts, as a name
// of blanks is a student.
bool TStringGrid::IsDataRow(int row) const {
    for (int col = 0; col < ColCount(); ++col)
        if (!Cells(col, row).IsEmpty()) return true;
    return false;
}

std::vector<int> TStringGrid::DataRows() const {
    std::vector<int> rows;
    for (int row = 1; row < RowCount(); ++row)
        if (IsDataRow(row)) rows.push_back(row);
    return rows;
}

QString TStringGrid::CopyOfRows(const std::vector<int>& rows, bool headed) const {
    if (rows.empty()) return {};
    auto line = [this](int row) {
        QStringList cells;
        for (int col = 0; col < ColCount(); ++col) cells << ToQString(Cells(col, row));
        return cells.join('\t');
    };
    QStringList lines;
    if (headed) lines << line(0);
    for (int row : rows) lines << line(row);
    return lines.join('\n');
}

QString TStringGrid::CopyOfSelectedRows() const {
    std::vector<int> rows;
    for (int tableRow : selectedRowNumbers(Table()))
        if (IsDataRow(tableRow + 1)) rows.push_back(tableRow + 1);
    // All the data, as a spreadsheet takes it: headed by the column titles.
    return CopyOfRows(rows, rows == DataRows());
}

QString TStringGrid::CopyOfAllRows() const { return CopyOfRows(DataRows(), true); }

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

void TStrings::Clear() { list_->clear(); }
// The line just added is in view.
void TStrings::Add(const AnsiString& text) {
    list_->addItem(ToQString(text));
    // Once the handler is done, as the grid does: scrolling lays the list out,
    // and a listing of 100 lines would do it 100 times.
    if (scrollPending_) return;
    scrollPending_ = true;
    QMetaObject::invokeMethod(
        list_,
        [this] {
            scrollPending_ = false;
            if (list_->count() > 0) list_->scrollToItem(list_->item(list_->count() - 1));
        },
        Qt::QueuedConnection);
}
int TStrings::Count() const { return list_->count(); }
AnsiString TStrings::Strings(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? FromQString(item->text()) : AnsiString();
}

TListBox::TListBox(QWidget* parent, const ControlSettings& settings)
    : TControl(new QListWidget(parent), settings), items_(List()) {
    List()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List()->setPalette(WithReadableSelection(List()->palette()));  // as the grid's
    FitItemsToWidth(List());
    ShowWholeTextOnHover(List());
    auto lines = [list = List()](const std::vector<int>& rows) {
        QStringList lines;
        for (int row : rows) lines << list->item(row)->text();
        return lines.join('\n');
    };
    List()->installEventFilter(
        new CopyRowsFilter(List(), [this, lines] { return lines(selectedRowNumbers(List())); }));
    InstallContextMenu(
        List(), [this, lines] { return lines(selectedRowNumbers(List())); },
        [this, lines] {
            std::vector<int> rows(List()->count());
            std::iota(rows.begin(), rows.end(), 0);
            return lines(rows);
        });
}
QListWidget* TListBox::List() const { return static_cast<QListWidget*>(Widget()); }
