#include "forms/WholeText.h"

#include <QAbstractItemView>
#include <QEvent>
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
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    if (!IsCut(edit, edit->text(), inside.width() - 2 * ItemTextMargin)) return false;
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
