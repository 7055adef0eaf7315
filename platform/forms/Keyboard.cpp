#include "forms/Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "forms/QtBridge.h"
#include "forms/access/Captions.h"
#include "text/Conversions.h"

namespace {

// Alt with a character key, Shift aside: what an accelerator is pressed with.
QChar acceleratorKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (held != Qt::AltModifier) return {};
    const int code = key->key();
    if (code <= Qt::Key_Space || code >= Qt::Key_Escape || code > 0xffff) return {};
    return QChar(code).toUpper();
}

struct Accelerated {
    std::vector<QAbstractButton*> buttons;  // visible, enabled buttons with the letter
    bool usedElsewhere = false;             // a label's buddy or a group box has it
};

Accelerated withAccelerator(QWidget* window, QChar letter) {
    Accelerated found;
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || AcceleratorOf(button->text()) != letter) continue;
        if (button->isVisible() && button->isEnabled()) found.buttons.push_back(button);
    }
    for (auto* label : window->findChildren<QLabel*>())
        if (label->buddy() && label->window() == window && AcceleratorOf(label->text()) == letter)
            found.usedElsewhere = true;
    for (auto* group : window->findChildren<QGroupBox*>())
        if (group->window() == window && AcceleratorOf(group->title()) == letter) found.usedElsewhere = true;
    return found;
}

class KeyboardFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        // A key reaches the window's QWindow first and then its widgets; act once, on the widget.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) return overrideAccelerator(widget, key);
        return typeDecimalSeparator(widget, key) || pressAccelerator(widget, key) ||
               pressFocusedButton(widget, key);
    }

private:
    static bool typeDecimalSeparator(QWidget* widget, const QKeyEvent* key) {
        const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
        if (!decimalKey || !(key->modifiers() & Qt::KeypadModifier)) return false;
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit || edit->isReadOnly()) return false;
        edit->insert(ToQString(DecimalSeparator()));
        return true;
    }

    // Qt's own accelerator runs an animated click a tenth of a second later, so
    // keys typed right after it land before the handler has moved the focus.
    // Taking the key from the shortcut system brings it here as a key press,
    // where the click runs at once. Shared letters stay with Qt, which moves the
    // focus between their buttons; a letter no control uses comes here too, so
    // that the edit does not type it.
    static bool overrideAccelerator(QWidget* widget, QKeyEvent* key) {
        const QChar letter = acceleratorKey(key);
        if (letter.isNull()) return false;
        const Accelerated found = withAccelerator(widget->window(), letter);
        if (found.buttons.size() > 1 || (found.buttons.empty() && found.usedElsewhere)) return false;
        key->accept();
        return true;
    }

    static bool pressAccelerator(QWidget* widget, const QKeyEvent* key) {
        const QChar letter = acceleratorKey(key);
        if (letter.isNull()) return false;
        const Accelerated found = withAccelerator(widget->window(), letter);
        if (found.buttons.size() > 1 || (found.buttons.empty() && found.usedElsewhere)) return false;
        // A held key clicks once, as a held Space does.
        if (found.buttons.size() == 1 && !key->isAutoRepeat()) found.buttons.front()->click();
        return true;
    }

    // Buttons of a dialog press on Enter already (they are auto-default); the
    // windows' buttons are not, so that Enter in a field presses nothing.
    static bool pressFocusedButton(QWidget* widget, const QKeyEvent* key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QPushButton*>(widget);
        if (!button || !button->hasFocus() || button->autoDefault() || button->isDefault()) return false;
        if (!button->isEnabled()) return false;
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

}  // namespace

void InstallKeyboard(QApplication* application) {
    application->installEventFilter(new KeyboardFilter(application));
}

int ExecReturningFocus(QDialog& box) {
    QPointer<QWidget> focus = QApplication::focusWidget();
    QWidget* owner = focus ? focus->window() : box.parentWidget() ? box.parentWidget()->window() : nullptr;
    QPointer<QWidget> window = owner;
    const int result = box.exec();
    if (!window || !window->isVisible()) return result;
    // The control keeps the focus unless something moved it while the box was open.
    QWidget* current = window->focusWidget();
    ReturnKeyboard(window, !current || current == focus ? focus.data() : nullptr);
    return result;
}

void ReturnKeyboard(QWidget* window, QWidget* control) {
    if (QApplication::activeWindow() != window) window->activateWindow();
    if (control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::ActiveWindowFocusReason);
}

bool IsContextMenuKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}
