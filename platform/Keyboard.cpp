/*
 * Catches key presses across the application and, when the keypad's period or comma key goes to an
 * editable line edit, types the decimal separator there instead.
 */
#include "Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "Conversions.h"
#include "QtBridge.h"

namespace {

class KeypadDecimalFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
        if (!decimalKey || !(key->modifiers() & Qt::KeypadModifier)) return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || edit->isReadOnly()) return false;
        // insert replaces the selected text, as ordinary typing does.
        edit->insert(ToQString(DecimalSeparator()));
        // Ends the key press here, or the edit would type the layout's own character as well.
        return true;
    }
};

}  // namespace

void InstallKeypadDecimalSeparator(QApplication* application) {
    application->installEventFilter(new KeypadDecimalFilter(application));
}
