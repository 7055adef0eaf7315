/*
 * Wraps a push button and a group box as form controls. The TControl constructor names and places
 * the new widget, then each constructor sets the caption and installs the window-entry menu.
 * Captions are stored only in the Qt widget and converted on each read and write.
 */
#include "forms/Button.h"

#include <QGroupBox>
#include <QPushButton>

#include "forms/ContextMenus.h"
#include "forms/QtBridge.h"

// No button is a default button: Enter in a field clicks nothing. The form
// hands over its handler already run through RunHandler, guarded.
TButton::TButton(QWidget* parent, const ControlSettings& settings)
    : TControl(new QPushButton(parent), settings) {
    QPushButton* button = PushButton();
    button->setAutoDefault(false);
    button->setDefault(false);
    SetCaption(settings.caption);
    InstallWindowEntryMenu(button);
    // Without a handler nothing is connected, since calling an empty std::function throws.
    if (settings.onClick) {
        // The lambda keeps this, so the wrapper must live as long as its button can be clicked.
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, handler = settings.onClick] { handler(this); });
    }
}
QPushButton* TButton::PushButton() const { return static_cast<QPushButton*>(Widget()); }
AnsiString TButton::Caption() const { return FromQString(PushButton()->text()); }
void TButton::SetCaption(const AnsiString& caption) { PushButton()->setText(ToQString(caption)); }

TGroupBox::TGroupBox(QWidget* parent, const ControlSettings& settings)
    : TControl(new QGroupBox(parent), settings) {
    SetCaption(settings.caption);
    InstallWindowEntryMenu(Widget());
}
AnsiString TGroupBox::Caption() const { return FromQString(static_cast<QGroupBox*>(Widget())->title()); }
void TGroupBox::SetCaption(const AnsiString& caption) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(caption));
}
