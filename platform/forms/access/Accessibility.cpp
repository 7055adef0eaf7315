#include "forms/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "forms/access/TextAccessible.h"

namespace {

constexpr const char* ValueProperty = "showsValue";

// Qt reads an empty label by the group box around it, which would make an empty
// result sound like a caption; and a label has no text interface. This one
// reads exactly what the label shows, every piece of it from the whole text.
class ValueLabelAccessible : public QAccessibleWidget, public WholeTextInterface {
public:
    explicit ValueLabelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return label()->text();
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = (label()->textInteractionFlags() & Qt::TextSelectableByMouse) != 0;
        return s;
    }

    // The text interface: the shown text, read-only, with the label's selection.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !label()->hasSelectedText()) return;
        *start = label()->selectionStart();
        *end = *start + static_cast<int>(label()->selectedText().size());
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override { label()->setSelection(start, end - start); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = label()->text();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics = label()->fontMetrics();
        const QRect area = label()->contentsRect();
        const QRect local(area.left() + metrics.horizontalAdvance(shown.left(offset)), area.top(),
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* valueLabels(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object || !object->property(ValueProperty).toBool())
        return nullptr;
    return new ValueLabelAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void MarkForInterface(QWidget* widget, const char* property, InterfaceFactory factory) {
    static std::vector<InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) == installed.end()) {
        QAccessible::installFactory(factory);
        installed.push_back(factory);
    }
    widget->setProperty(property, true);
}

void MarkAsValue(QLabel* label) { MarkForInterface(label, ValueProperty, valueLabels); }

bool IsValue(const QWidget* widget) { return widget->property(ValueProperty).toBool(); }
