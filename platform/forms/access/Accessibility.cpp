/*
 * Gives a label that shows a value an accessible interface of its own, which reads out what the
 * label displays. Marking a label sets a dynamic property on it and installs a factory with Qt;
 * when Qt asks for the label's interface, the factory finds the property and builds one. That
 * property is the only link between the two steps, so a label is to be marked before Qt first
 * builds its interface, which Qt then keeps.
 */
#include "forms/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cstdlib>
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
        // The cast picks the right base before the pointer becomes void*: with two bases, the text
        // interface need not start where the object does.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using WholeTextInterface::text;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return WithVisibleControls(label()->text());
        // Answered here because Qt's own version falls back on the tooltip when the description is
        // empty.
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = (label()->textInteractionFlags() & Qt::TextSelectableByMouse) != 0;
        return s;
    }

protected:
    // The text interface: the shown text, read-only, with the label's selection
    // and no caret.
    QString heldText() const override { return label()->text(); }
    int caret() const override { return 0; }
    bool hasCaret() const override { return false; }
    void placeCaret(int) override {}
    std::pair<int, int> selected() const override {
        if (!label()->hasSelectedText()) return {0, 0};
        const int start = label()->selectionStart();
        // The end is exclusive: "50" selected in "3,50" gives {2, 4}.
        return {start, start + static_cast<int>(label()->selectedText().size())};
    }
    void select(int anchor, int caret) override {
        // QLabel takes a start and a length, so a backward selection is turned round: anchor 5 and
        // caret 2 select 3 characters from 2.
        label()->setSelection(std::min(anchor, caret), std::abs(caret - anchor));
    }
    QWidget* drawnIn() const override { return label(); }
    QRect lineBox() const override {
        const QRect area = label()->contentsRect();
        return QRect(area.left(), area.top(), area.width(), label()->fontMetrics().height());
    }
    int leftOf(const QString& held, int position) const override {
        return label()->contentsRect().left() + label()->fontMetrics().horizontalAdvance(held.left(position));
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* valueLabels(const QString& className, QObject* object) {
    // Qt asks again for each base class, so a class derived from QLabel arrives here under that
    // name too.
    if (className != QLatin1String("QLabel") || !object || !object->property(ValueProperty).toBool())
        return nullptr;
    return new ValueLabelAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void MarkForInterface(QWidget* widget, const char* property, InterfaceFactory factory) {
    static std::vector<InterfaceFactory> installed;
    // The list is shared by all callers, so each factory is installed once however many widgets it
    // serves.
    if (std::find(installed.begin(), installed.end(), factory) == installed.end()) {
        QAccessible::installFactory(factory);
        installed.push_back(factory);
    }
    widget->setProperty(property, true);
}

void MarkAsValue(QLabel* label) { MarkForInterface(label, ValueProperty, valueLabels); }

// A property never set reads as false.
bool IsValue(const QWidget* widget) { return widget->property(ValueProperty).toBool(); }
