/*
 * Shows a plain message or asks for a line of text, in boxes placed over the window in use.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "Controls.h"
#include "Forms.h"
#include "Keyboard.h"
#include "QtBridge.h"

void ShowMessage(const AnsiString& text) { ShowBox(QMessageBox::NoIcon, text); }

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText) {
    QInputDialog dialog(BoxParent());
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>()) KeepOnOneLine(edit);
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLabelText(ToQString(prompt));
    dialog.setTextValue(ToQString(defaultText));
    dialog.setOkButtonText("Aceptar");
    dialog.setCancelButtonText("Cancelar");
    // Closing or cancelling returns the default text, so a caller cannot tell it from accepting
    // the default unchanged. An accepted empty text comes back empty.
    if (ExecReturningFocus(dialog) != QDialog::Accepted) return defaultText;
    return FromQString(dialog.textValue());
}
