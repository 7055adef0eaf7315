#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "Forms.h"
#include "QtBridge.h"

void ShowMessage(const AnsiString& text) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(Application->Title()), ToQString(text), QMessageBox::Ok, BoxParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText) {
    QInputDialog dialog(BoxParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLabelText(ToQString(prompt));
    dialog.setTextValue(ToQString(defaultText));
    if (dialog.exec() != QDialog::Accepted) return defaultText;
    return FromQString(dialog.textValue());
}
