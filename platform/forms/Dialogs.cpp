#include "forms/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "forms/Announcements.h"
#include "forms/Edit.h"
#include "forms/Keyboard.h"
#include "forms/QtBridge.h"
#include "forms/TextAccessible.h"

namespace {

AnsiString boxTitle;
QPointer<QWidget> boxOwner;

std::function<void()>& beforeBoxOpens() {
    static std::function<void()> hook;
    return hook;
}

void catchUpBeforeBox() {
    if (!beforeBoxOpens()) return;
    try {
        beforeBoxOpens()();
    } catch (...) {
        // What shows the data keeps what it showed; the box still opens.
    }
}

// The open modal box, else the active window, else the main window.
QWidget* BoxParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return boxOwner;
}

// A modal box with the text and an "Aceptar" button, titled with the
// application's title; the text is shown as typed, never as markup.
void ShowBox(QMessageBox::Icon icon, const AnsiString& text) {
    catchUpBeforeBox();
    QMessageBox box(icon, ToQString(boxTitle), ToQString(text), QMessageBox::Ok, BoxParent());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText("Aceptar");
    NoteBox();
    ExecReturningFocus(box);
}

}  // namespace

void SetBoxTitle(const AnsiString& title) { boxTitle = title; }

void SetBoxOwner(QWidget* mainWindow) { boxOwner = mainWindow; }

void ShowErrorBox(const AnsiString& text) { ShowBox(QMessageBox::Critical, text); }

void ShowMessage(const AnsiString& text) { ShowBox(QMessageBox::NoIcon, text); }

void SetBeforeBoxOpens(std::function<void()> hook) { beforeBoxOpens() = std::move(hook); }

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText) {
    catchUpBeforeBox();
    QInputDialog dialog(BoxParent());
    NoteBox();
    ReadWholeText(&dialog);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>()) KeepOnOneLine(edit);
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLabelText(ToQString(prompt));
    dialog.setTextValue(ToQString(defaultText));
    dialog.setOkButtonText("Aceptar");
    dialog.setCancelButtonText("Cancelar");
    if (ExecReturningFocus(dialog) != QDialog::Accepted) return defaultText;
    return FromQString(dialog.textValue());
}
