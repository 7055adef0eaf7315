#include "forms/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

#include "forms/Edit.h"
#include "forms/FormEvents.h"
#include "forms/Keyboard.h"
#include "forms/Look.h"
#include "forms/QtBridge.h"
#include "forms/Unmapping.h"
#include "forms/access/Announcements.h"
#include "forms/access/TextAccessible.h"

namespace {

constexpr int CaptionFontPixels = 14;
constexpr int CaptionBarExtras = 4 * 24 + 2 * 8;  // icon, three buttons, margins
// What a message box needs beside its text: its icon, the margins and spacing
// of its layout, and the frame.
constexpr int BoxAllowance = 64 + 4 * 24;

AnsiString boxTitle;
QPointer<QWidget> boxOwner;

// The open modal box, else the active window, else the main window.
QWidget* BoxParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return boxOwner;
}

// What a window manager's caption bar needs to show a title whole: the title
// in a bold font of 14 pixels (as large as the usual desktops' title fonts,
// larger than the boxes' own) beside the window's icon and three caption
// buttons. Qt's own allowance (the title in the boxes' font and 50 pixels)
// leaves "a…" of "array_operations".
int CaptionWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(QFontInfo(font).pixelSize(), CaptionFontPixels));
    return QFontMetrics(font).horizontalAdvance(title) + CaptionBarExtras;
}

// A box's layout as wide as its caption needs at least: the boxes size
// themselves to their layouts whenever they are shown.
void WidenForTitle(QDialog& box) {
    auto* spacer = new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum);
    // Across every column of a message box's grid, so that no column of its own widens.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (QLayout* layout = box.layout())
        layout->addItem(spacer);
    else
        delete spacer;
}

// A box that, however it closes (a button, Escape, its close box), is
// unmapped first, so that the keys typed right after it are not lost
// (Unmapping.h).
template <class Box>
class ClosingBox : public Box {
public:
    using Box::Box;

    void done(int result) override {
        UnmapBeforeClosing(this);
        Box::done(result);
    }
};

// A box's text with its control characters shown (a NUL would end it), its
// line breaks kept.
QString boxText(const AnsiString& text) {
    QStringList lines = ToQString(text).split(QLatin1Char('\n'));
    for (QString& line : lines) line = WithVisibleControls(line);
    return lines.join(QLatin1Char('\n'));
}

// The room a box's text has on the screen the box opens on, beside the icon and
// within the frame's margins.
int TextRoom(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 1024;
    return std::max(available - BoxAllowance, available / 2);
}

// Qt's box wraps a line too wide for it at its blanks, but cannot wrap a word
// (a number, a name without blanks): each word too wide for the room is
// shortened in its middle, so that both its ends, and what the line says of it
// ("... no es un valor ..."), stay in sight, the cut marked with an ellipsis.
// A word far longer than the room can show is cut to its two ends first, so
// that measuring it costs little.
QString shortenedWords(const QString& text, const QFontMetrics& metrics, int room) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString& word : words) {
            if (word.size() > 2 * room) word = word.left(room) + QChar(0x2026) + word.right(room);
            if (metrics.horizontalAdvance(word) > room)
                word = metrics.elidedText(word, Qt::ElideMiddle, room);
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

// A message box whose text is shown shortened where a word of it would not fit
// the screen; Ctrl+C copies the text whole (Qt's boxes copy nothing outside
// Windows).
class MessageBox : public ClosingBox<QMessageBox> {
public:
    MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
        : ClosingBox<QMessageBox>(icon, title, QString(), QMessageBox::Ok, parent), whole_(text) {
        setFont(FormFont());  // the windows' own, whatever font a desktop theme sets later
        setTextFormat(Qt::PlainText);
        setText(shortenedWords(text, fontMetrics(), TextRoom(parent)));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event != QKeySequence::Copy) {
            ClosingBox<QMessageBox>::keyPressEvent(event);
            return;
        }
        QGuiApplication::clipboard()->setText(whole_);
    }

private:
    QString whole_;
};

// A modal box with the text and an OK button, titled with the
// application's title; the text is shown as typed, never as markup.
void ShowBox(QMessageBox::Icon icon, const AnsiString& text) {
    TellBoxOpening();
    MessageBox box(icon, ToQString(boxTitle), boxText(text), BoxParent());
    // A button hides the box without done(); it says so just before.
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&box] { UnmapBeforeClosing(&box); });
    WidenForTitle(box);
    ExecReturningFocus(box);
}

}  // namespace

void SetBoxTitle(const AnsiString& title) { boxTitle = title; }

void SetBoxOwner(QWidget* mainWindow) { boxOwner = mainWindow; }

void ShowErrorBox(const AnsiString& text) {
    TellNotesBeforeError();
    ShowBox(QMessageBox::Critical, text);
}

void ShowMessage(const AnsiString& text) {
    NotesSpokenByBox();
    ShowBox(QMessageBox::NoIcon, text);
}

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText) {
    TellBoxOpening();
    ClosingBox<QInputDialog> dialog(BoxParent());
    dialog.setFont(FormFont());
    ReadWholeText(&dialog);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>()) KeepOnOneLine(edit);
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLabelText(ToQString(prompt));
    dialog.setTextValue(ToQString(defaultText));
    // The dialog builds its layout, where the caption's room goes, only when
    // first asked about its buttons.
    dialog.okButtonText();
    WidenForTitle(dialog);
    if (ExecReturningFocus(dialog) != QDialog::Accepted) return defaultText;
    return FromQString(dialog.textValue());
}
