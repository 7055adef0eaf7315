#include "forms/WholeText.h"

#include <QAbstractItemView>
#include <QApplication>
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
#include <string>
#include <string_view>

#include "text/Shortening.h"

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
        const QString shown = ShortenedToWidth(text(), fontMetrics(), area.width());
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

// Qt's line edit keeps two pixels clear at each side of its text.
constexpr int LineEditMargin = 2;

// The edit's frame as its style draws it.
QStyleOptionFrame frameOption(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// Inside the frame, less the text margins: all the edit draws its text in.
QRect contentsArea(const QLineEdit* edit) {
    const QStyleOptionFrame option = frameOption(edit);
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins());
}

// Where the text's characters stand: the contents less Qt's two pixels.
QRect textArea(const QLineEdit* edit) {
    return contentsArea(edit).adjusted(LineEditMargin, 0, -LineEditMargin, 0);
}

// Qt shows the whole text where it and one pixel for the caret fit.
bool isCut(const QLineEdit* edit) { return IsCut(edit, edit->text(), textArea(edit).width() - 1); }

// A result the program writes into an edit, or a number typed: while the edit
// has no focus and shows the text's beginning, a text wider than the field is drawn shortened
// inside its digits, the cut marked with an ellipsis, all within the frame.
// The text itself stays whole and editable; with the focus the edit scrolls
// as every edit does.
class CutMarkingEdit : public QLineEdit {
public:
    // typedInto: a field the user types into, rather than a result.
    CutMarkingEdit(QWidget* parent, bool typedInto) : QLineEdit(parent), typedInto_(typedInto) {}

    bool showsCut() const { return !hasFocus() && cursorPosition() == 0 && isCut(this); }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!showsCut()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const QRect contents = contentsArea(this);
        painter.setClipRect(contents);
        // Where QLineEdit itself puts the line, so the text does not move as
        // the edit takes or leaves the focus.
        const QFontMetrics metrics = fontMetrics();
        const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
        const int left = contents.x() + LineEditMargin;
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(QPoint(left, top + metrics.ascent()),
                         ShortenedToWidth(text(), metrics, contents.width() - 2 * LineEditMargin));
    }

    // Leaving the field, a result shows its beginning again, unless a
    // selection is kept (the window lost the keyboard, a menu opened). A
    // field being typed into does so only as the keyboard moves on to another
    // control: when its window or a menu takes the keyboard, the caret stays
    // where the typing goes on.
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const bool away =
            event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
        if (typedInto_ && away) return;
        if (!hasSelectedText()) setCursorPosition(0);
    }

private:
    bool typedInto_;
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

// Items drawn shortened inside their digits where they are cut.
class ShortenedItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        item.text = ShortenedToWidth(item.text, QFontMetrics(item.font), text.width() - 2 * ItemTextMargin);
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }
};

// Items no wider than the list's visible width.
class FitWidthDelegate : public ShortenedItemDelegate {
public:
    explicit FitWidthDelegate(QListWidget* list) : ShortenedItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), list_->viewport()->width()));
        return size;
    }

private:
    QListWidget* list_;
};

}  // namespace

QString ShortenedToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    const auto widthOf = [&metrics](std::string_view candidate) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(candidate.data(), static_cast<qsizetype>(candidate.size())));
    };
    return QString::fromStdString(ShortenToWidth(text.toStdString(), width, widthOf));
}

bool IsCut(const QWidget* widget, const QString& text, int width) {
    return widget->fontMetrics().horizontalAdvance(text) > width;
}

QLabel* NewElidingLabel(QWidget* parent) { return new ElidingLabel(parent); }

QLineEdit* NewCutMarkingEdit(QWidget* parent) { return new CutMarkingEdit(parent, false); }

QLineEdit* NewTypingEdit(QWidget* parent) { return new CutMarkingEdit(parent, true); }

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

void ShortenCutItems(QAbstractItemView* view) { view->setItemDelegate(new ShortenedItemDelegate(view)); }
