#include "forms/WholeText.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// The text margin a label or an item leaves at its sides.
constexpr int ItemTextMargin = 3;

class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        if (!IsCut(this, text(), area.width())) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

// Qt's line edit keeps two pixels clear at each side of its text.
constexpr int LineEditMargin = 2;

// Where an edit draws its text: the contents, less its text margins and
// those two pixels.
QRect textArea(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(LineEditMargin, 0, -LineEditMargin, 0);
}

// Qt shows the whole text where it and one pixel for the caret fit.
bool isCut(const QLineEdit* edit) { return IsCut(edit, edit->text(), textArea(edit).width() - 1); }

// A result the program writes into an edit: while the edit has no focus and
// shows the text's beginning, a text wider than the field ends at its edge
// with an ellipsis, drawn over the cut characters. The text itself stays
// whole and editable; with the focus the edit scrolls as every edit does.
class CutMarkingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool showsCut() const { return !hasFocus() && cursorPosition() == 0 && isCut(this); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!showsCut()) return;
        const QRect area = textArea(this);
        const QFontMetrics metrics = fontMetrics();
        const QString ellipsis(QChar(0x2026));
        // Whole characters that leave room for the ellipsis, as an elided text has them.
        QString kept = metrics.elidedText(text(), Qt::ElideRight, area.width());
        if (kept.endsWith(ellipsis)) kept.chop(1);
        const int cut = area.left() + metrics.horizontalAdvance(kept);
        QPainter painter(this);
        const QRect cover(cut, area.top(), area.right() + LineEditMargin - cut + 1, area.height());
        painter.setClipRect(cover);
        painter.fillRect(
            cover, palette().brush(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(QRect(cut, area.top(), cover.width(), area.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, ellipsis);
    }

    // Leaving the field, a result shows its beginning again, unless a
    // selection is kept (the window lost the keyboard, a menu opened).
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (!hasSelectedText()) setCursorPosition(0);
    }
};

// Answers a tooltip request with the whole text when the shown text is cut.
class WholeTextTip : public QObject {
public:
    using Lookup = bool (*)(QObject* watched, const QPoint& at, QString* text, QRect* area);
    WholeTextTip(QObject* parent, Lookup lookup) : QObject(parent), lookup_(lookup) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        QRect area;
        if (lookup_(watched, help->pos(), &text, &area)) {
            QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched), area);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

private:
    Lookup lookup_;
};

bool editLookup(QObject* watched, const QPoint&, QString* text, QRect* area) {
    auto* edit = static_cast<QLineEdit*>(watched);
    if (!isCut(edit)) return false;
    *text = edit->text();
    *area = edit->rect();
    return true;
}

bool labelLookup(QObject* watched, const QPoint&, QString* text, QRect* area) {
    auto* label = static_cast<QLabel*>(watched);
    if (!IsCut(label, label->text(), label->contentsRect().width() - 2 * label->margin())) return false;
    *text = label->text();
    *area = label->rect();
    return true;
}

bool itemLookup(QObject* watched, const QPoint& at, QString* text, QRect* area) {
    auto* view = static_cast<QAbstractItemView*>(watched->parent());
    const QModelIndex index = view->indexAt(at);
    if (!index.isValid()) return false;
    const QString shown = index.data(Qt::DisplayRole).toString();
    const QRect rect = view->visualRect(index);
    if (!IsCut(view, shown, rect.width() - 2 * ItemTextMargin)) return false;
    *text = shown;
    *area = rect;
    return true;
}

// Items no wider than the list's visible width.
class FitWidthDelegate : public QStyledItemDelegate {
public:
    explicit FitWidthDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), list_->viewport()->width()));
        return size;
    }

private:
    QListWidget* list_;
};

}  // namespace

bool IsCut(const QWidget* widget, const QString& text, int width) {
    return widget->fontMetrics().horizontalAdvance(text) > width;
}

QLabel* NewElidingLabel(QWidget* parent) { return new ElidingLabel(parent); }

QLineEdit* NewCutMarkingEdit(QWidget* parent) { return new CutMarkingEdit(parent); }

void ShowWholeTextOnHover(QLineEdit* edit) { edit->installEventFilter(new WholeTextTip(edit, editLookup)); }

void ShowWholeTextOnHover(QLabel* label) { label->installEventFilter(new WholeTextTip(label, labelLookup)); }

void ShowWholeTextOnHover(QAbstractItemView* view) {
    view->viewport()->installEventFilter(new WholeTextTip(view->viewport(), itemLookup));
}

void FitItemsToWidth(QListWidget* list) {
    list->setItemDelegate(new FitWidthDelegate(list));
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);  // lay the items out again when a scroll bar comes or goes
}
