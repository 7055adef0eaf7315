#include "forms/access/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "forms/access/Accessibility.h"

namespace {

constexpr const char* FrameProperty = "isFrame";

// The window's title is its name, as a screen reader announces it when the
// window opens; what the window says of itself (a chart's description) is its
// description.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString given = widget()->accessibleName();
            return (given.isEmpty() ? widget()->windowTitle() : given).trimmed();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* frames(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->property(FrameProperty).toBool())
        return nullptr;
    return new FrameAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void ShowAsFrame(QWidget* window) { MarkForInterface(window, FrameProperty, frames); }
