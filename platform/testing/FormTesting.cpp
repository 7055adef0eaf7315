/*
 * Plays the user against real Qt forms: it turns strings such as "ab{Tab}" into key events, clicks
 * buttons, reads tooltips and checks the window that results. A modal box blocks the action that
 * opened it, so WithResponder polls with a timer that runs inside the box's own event loop,
 * describes the box and answers it; WithReplies and PasteInto build on that. The window has to be
 * shown and active before keys are sent through Keys, because they go to the focus widget and are
 * dropped when there is none. The larger checks at the end combine these steps with signal spies.
 */
#include "testing/FormTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <map>
#include <memory>
#include <set>

#include "forms/Controls.h"
#include "forms/Keyboard.h"
#include "forms/Look.h"
#include "forms/access/Captions.h"

std::ostream& operator<<(std::ostream& out, const ModalBox& box) {
    const char* kind = box.kind == ModalBox::Kind::Message ? "message"
                       : box.kind == ModalBox::Kind::Error ? "error"
                                                           : "prompt";
    out << kind << " [" << box.title << "] \"" << box.text << "\"";
    // Printed for a prompt alone, yet initialText takes part in the comparison of two boxes
    // whatever their kind.
    if (box.kind == ModalBox::Kind::Prompt) out << " holding \"" << box.initialText << "\"";
    return out;
}

// The title is read at the moment of the call, so the expected box matches one whose window title
// equals the application's title as it stands then.
ModalBox Message(std::string text) {
    return {ModalBox::Kind::Message, Application->Title().str(), std::move(text), {}};
}
ModalBox ErrorBox(std::string text) {
    return {ModalBox::Kind::Error, Application->Title().str(), std::move(text), {}};
}
// The expected edit is empty. To match a prompt that opens with a text in it, set initialText on
// the returned box.
ModalBox Prompt(std::string caption, std::string prompt) {
    return {ModalBox::Kind::Prompt, std::move(caption), std::move(prompt), {}};
}

namespace {

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// QTest::keyClicks knows only ASCII keys; anything else arrives as the text of
// a key event, as from an input method.
void typeText(QWidget* widget, const std::string& text) {
    // Goes by code points, not by QChars, so a character outside the basic plane, two QChars long,
    // arrives as one key event and not as two halves.
    for (char32_t codePoint : QString::fromStdString(text).toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // Printable ASCII, 0x20 to 0x7e: 'A' goes through keyClick, while "é" (0xe9) and control
        // characters take the other branch.
        if (codePoint >= 0x20 && codePoint < 0x7f) {
            QTest::keyClick(widget, static_cast<char>(codePoint));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

// One key event or click to send. A key left at Key_unknown means plain text: sendKeys then types
// `text` and ignores the kind and the modifiers.
struct Stroke {
    enum class Kind { Click, Press, Release, Repeat };
    Kind kind = Kind::Click;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;  // a character typed as it stands
};

// Reads the inside of a pair of braces from both ends: first the suffix that sets the kind, then
// the modifier prefixes, and what is left must be a key's name. "Alt+A held" becomes a Repeat of
// Key_A with Alt.
Stroke namedKey(QString name) {
    Stroke stroke;
    if (name.endsWith(" held")) {
        stroke.kind = Stroke::Kind::Repeat;
        name.chop(5);
    } else if (name.endsWith(" down")) {
        stroke.kind = Stroke::Kind::Press;
        name.chop(5);
    } else if (name.endsWith(" up")) {
        stroke.kind = Stroke::Kind::Release;
        name.chop(3);
    }
    // Each prefix is tried once, in this order, so combinations must be written Alt, Ctrl, Shift.
    // "Ctrl+Shift+Z" leaves "Z"; "Shift+Ctrl+Z" leaves "Ctrl+Z", which is no key's name and fails
    // the test.
    for (const auto& [prefix, modifier] : {std::pair{"Alt+", Qt::AltModifier},
                                           {"Ctrl+", Qt::ControlModifier},
                                           {"Shift+", Qt::ShiftModifier}}) {
        if (name.startsWith(prefix)) {
            stroke.modifiers |= modifier;
            name.remove(0, qsizetype(std::char_traits<char>::length(prefix)));
        }
    }
    // Names match exactly, case included: {Tab} is found, {tab} is not.
    static const std::map<QString, Qt::Key> keys = {
        {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab}, {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter},   {"Space", Qt::Key_Space},     {"Backspace", Qt::Key_Backspace},
        {"Escape", Qt::Key_Escape}, {"Alt", Qt::Key_Alt},         {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Home", Qt::Key_Home},       {"End", Qt::Key_End},
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},       {"F2", Qt::Key_F2},
        {"Delete", Qt::Key_Delete}};
    if (const auto found = keys.find(name); found != keys.end()) {
        stroke.key = found->second;
        // These three keys get the modifier that a real keyboard reports with them; the keypad
        // modifier is also what sets {Enter} apart from {Return} for a handler that looks at it.
        if (stroke.key == Qt::Key_Enter) stroke.modifiers |= Qt::KeypadModifier;
        if (stroke.key == Qt::Key_Backtab) stroke.modifiers |= Qt::ShiftModifier;
        if (stroke.key == Qt::Key_Alt) stroke.modifiers |= Qt::AltModifier;
    } else if (name.size() == 1 && name[0].isLetterOrNumber()) {
        // Qt's codes for Latin letters and digits equal their upper-case characters, so {Alt+a}
        // and {Alt+A} give the same key. The text stays lower-case, even with Shift.
        stroke.key = Qt::Key(name[0].toUpper().unicode());
        stroke.text = name.toLower();
    } else {
        // The stroke still goes back, with an unknown key and no text, so sendKeys types nothing
        // for it and carries on with the rest.
        ADD_FAILURE() << "no key is called {" << name.toStdString() << "}";
    }
    return stroke;
}

// Splits the string into strokes: "ab{Tab}" gives three. An opening brace has no escape and so
// cannot be typed this way; a closing brace on its own is typed as it stands.
std::vector<Stroke> strokesOf(const std::string& keys) {
    std::vector<Stroke> strokes;
    const QString all = QString::fromStdString(keys);
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] == '{') {
            const qsizetype close = all.indexOf('}', i);
            if (close < 0) {
                ADD_FAILURE() << "an unclosed { in " << keys;
                // The strokes read before the unclosed brace are still returned, and sent.
                break;
            }
            strokes.push_back(namedKey(all.mid(i + 1, close - i - 1)));
            // Stops on the closing brace; the loop's own step moves past it. In "{Tab}x" i becomes
            // 4, and the next round reads the "x" at 5.
            i = close;
        } else {
            Stroke typed;
            // A surrogate pair stays together as one stroke, so i moves one further than for other
            // characters.
            const qsizetype length = all[i].isHighSurrogate() ? 2 : 1;
            typed.text = all.mid(i, length);
            i += length - 1;
            strokes.push_back(typed);
        }
    }
    return strokes;
}

// A repeated press, as a held key sends it: offered to the shortcut system
// first, like every press (Qt's shortcut table itself is not consulted).
void sendRepeat(QWidget* target, const Stroke& stroke) {
    // The last argument marks the event as an auto-repeat. No release follows, as the key counts
    // as still held.
    QKeyEvent override(QEvent::ShortcutOverride, stroke.key, stroke.modifiers, stroke.text, true);
    QApplication::sendEvent(target, &override);
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text, true);
    QApplication::sendEvent(target, &press);
}

// Each key goes to `fixed`, or else to whatever has the focus when it arrives.
void sendKeys(const std::string& keys, int pause, QWidget* fixed) {
    // The whole string is parsed before the first key goes out, so a misspelt name is reported
    // ahead of the effects of the keys.
    for (const Stroke& stroke : strokesOf(keys)) {
        // The pause comes before the first key too, and handles events while it lasts, so timers
        // and queued calls can run between keys.
        if (pause > 0) QTest::qWait(pause);
        QWidget* target = fixed ? fixed : QApplication::focusWidget();
        if (!target) continue;  // no window has the keyboard: the key is lost
        if (stroke.key == Qt::Key_unknown) {
            typeText(target, stroke.text.toStdString());
            continue;
        }
        switch (stroke.kind) {
            case Stroke::Kind::Click:
                // A named key has no text of its own, and keyClick derives it, such as the blank
                // of {Space}. A letter or digit brings the text that namedKey gave it.
                if (stroke.text.isEmpty())
                    QTest::keyClick(target, stroke.key, stroke.modifiers);
                else
                    QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
                break;
            case Stroke::Kind::Press:
                QTest::sendKeyEvent(QTest::Press, target, stroke.key, stroke.text, stroke.modifiers);
                break;
            case Stroke::Kind::Release:
                // Once Alt goes up it is no longer held, so its release must not report it as a
                // modifier, though its press did.
                QTest::sendKeyEvent(QTest::Release, target, stroke.key, stroke.text,
                                    stroke.key == Qt::Key_Alt ? Qt::NoModifier : stroke.modifiers);
                break;
            case Stroke::Kind::Repeat: sendRepeat(target, stroke); break;
        }
    }
}

// Must run before the box is answered: a prompt's textValue is its initial text only until
// something is typed.
ModalBox describe(QWidget* modal) {
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        return {ModalBox::Kind::Prompt, utf8(input->windowTitle()), utf8(input->labelText()),
                utf8(input->textValue())};
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Only the critical icon makes an Error; warnings, questions and boxes without an icon
        // count as Message.
        const auto kind =
            box->icon() == QMessageBox::Critical ? ModalBox::Kind::Error : ModalBox::Kind::Message;
        return {kind, utf8(box->windowTitle()), utf8(box->text()), {}};
    }
    // Any other modal window is recorded under this text instead of being skipped, so it shows up
    // when a test compares the boxes it saw.
    return {ModalBox::Kind::Message, utf8(modal->windowTitle()), "(unknown modal window)", {}};
}

// Works in the order a person would: fill the edit, send further keys to it, then press the
// button. CloseBox leaves out all of that.
void answer(QWidget* modal, const Reply& reply) {
    if (reply.action == Reply::Action::CloseBox) {
        modal->close();
        return;
    }
    // The flag, not the text, decides: Type("") empties the edit, while Ok() accepts what the
    // prompt opened with.
    if (reply.types) {
        if (auto* edit = modal->findChild<QLineEdit*>()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            typeText(edit, reply.typed);
        }
    }
    if (!reply.keys.empty()) {
        // The edit is passed as a fixed target, so the keys reach it wherever the focus is. A box
        // without a line edit gets no keys.
        if (auto* edit = modal->findChild<QLineEdit*>()) sendKeys(reply.keys, 0, edit);
    }
    // Buttons are matched by role, not by caption. Yes and No have roles of their own, so on a box
    // with just those two both Ok and Cancel end at the close() below.
    const auto role =
        reply.action == Reply::Action::Ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
    for (auto* buttons : modal->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == role) {
                QTest::mouseClick(button, Qt::LeftButton);
                // One click is enough, and it may already have ended the box whose buttons these
                // lists hold.
                return;
            }
        }
    }
    modal->close();  // a box without that button: as the user, close it
}

}  // namespace

std::vector<ModalBox> WithReplies(std::vector<Reply> replies, const std::function<void()>& action,
                                  const char* file, int line) {
    std::size_t next = 0;
    // Replies are used up in the order the boxes open. A box beyond them is closed but still
    // recorded, so the caller can find it in the result.
    std::vector<ModalBox> seen = WithResponder(
        [&](const ModalBox&) { return next < replies.size() ? replies[next++] : Reply::CloseBox(); }, action);
    // With three replies and two boxes this reports "1 of 3 replies left unused: the action opened
    // 2 boxes".
    if (next < replies.size())
        ADD_FAILURE_AT(file, line) << replies.size() - next << " of " << replies.size()
                                   << " replies left unused: the action opened " << seen.size() << " boxes";
    return seen;
}

// The action does not return while a modal box is open, so the answer has to come from inside: the
// box's event loop keeps the timer firing, and the timer's handler does the answering.
std::vector<ModalBox> WithResponder(const std::function<Reply(const ModalBox&)>& responder,
                                    const std::function<void()>& action) {
    std::vector<ModalBox> seen;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The mark on the widget keeps a later tick from answering the same box twice while it is
        // still on the screen.
        if (!modal || !modal->isVisible() || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        seen.push_back(describe(modal));
        answer(modal, responder(seen.back()));
    });
    // Null when no window is active; the check after the action is then skipped, as it is when the
    // action has hidden the window.
    QWidget* activeBefore = QApplication::activeWindow();
    timer.start();
    action();
    // Stopped before the wait below, so a box that opens only during that wait gets no reply.
    timer.stop();
    // The offscreen platform, like a screen without a window manager, hands the
    // keyboard back to no window once a box closes: the form library must.
    if (activeBefore && activeBefore->isVisible() && QApplication::activeWindow() != activeBefore) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(activeBefore, 1000))
            << "the window did not get the keyboard back after its box closed";
    }
    return seen;
}

bool ExpectSoon(const std::function<bool()>& condition, const std::string& what,
                std::chrono::milliseconds timeout, const char* file, int line) {
    // The condition is tried at once, so one that already holds costs no waiting. A failure does
    // not end the test: a caller that cannot go on without the condition must look at the result.
    if (QTest::qWaitFor(condition, static_cast<int>(timeout.count()))) return true;
    ADD_FAILURE_AT(file, line) << "waited " << timeout.count() << " ms in vain for " << what;
    return false;
}

void ShowAndActivate(TForm* form) {
    QWidget* window = form->Window();
    window->show();
    window->activateWindow();
    // A fatal failure leaves only this function. Called from a fixture's SetUp, it also keeps the
    // test's body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// If the handler opens a modal box, the click returns only after the box closes, so such a click
// belongs inside WithReplies or WithResponder.
void Click(TButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

// The keys go straight to the line edit and the focus is not moved, so whatever depends on
// entering or leaving the edit does not run.
void TypeInto(TEdit* edit, const std::string& text) {
    QLineEdit* line = edit->LineEdit();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    typeText(line, text);
}

QWidget* FocusedWidget() { return QApplication::focusWidget(); }

void ExpectPlacedOnScreen(TForm* form, Bounds designed) {
    QWidget* window = form->Window();
    const QRect available = window->screen()->availableGeometry();
    const QRect wanted(designed.left, designed.top, designed.width, designed.height);
    // The designed size at the actual position: the designed bounds include caption bar and frame,
    // which window->size() does not.
    const QRect outer(window->pos(), wanted.size());
    // With a border of 4 and a caption bar of 20, say, a design of 400 by 300 must give a window
    // of 392 by 272.
    EXPECT_EQ(window->size(),
              QSize(designed.width - 2 * FrameBorder, designed.height - CaptionBarHeight - 2 * FrameBorder))
        << "the window keeps its designed size";
    // Three cases. On a screen of 1000 by 800, a 400 by 300 window designed at 100,100 must open
    // right there; designed at 900,100 it would stick out, so it may open anywhere that holds it
    // whole; one 1200 wide must start at the top left corner.
    if (available.contains(wanted)) {
        EXPECT_EQ(window->pos(), wanted.topLeft()) << "it fits where it was designed to open";
    } else if (wanted.width() <= available.width() && wanted.height() <= available.height()) {
        EXPECT_TRUE(available.contains(outer))
            << "opened at " << outer.x() << "," << outer.y() << " on a screen of " << available.width() << "x"
            << available.height();
    } else {
        EXPECT_EQ(outer.topLeft(), available.topLeft())
            << "larger than the screen: its caption bar stays on it";
    }
}

std::string ShownToolTip() {
    // Qt shows a tooltip as a top-level label of window type ToolTip, so it is found by that type
    // among the windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* label = qobject_cast<QLabel*>(window);
        if (label && label->isVisible() && label->windowType() == Qt::ToolTip) return utf8(label->text());
    }
    return {};
}

std::string ToolTipAt(QWidget* widget, QPoint at) {
    // A tooltip hides a moment after it is told to; wait, so an earlier one is
    // not taken for this one. The pointer leaving takes a chart's own.
    const auto hide = [widget] {
        QToolTip::hideText();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
        (void)QTest::qWaitFor([] { return ShownToolTip().empty(); }, 2000);
    };
    hide();
    // Sent directly, without the delay of real hovering. The text is read straight after, so the
    // widget must show its tooltip while it handles this event.
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    const std::string shown = ShownToolTip();
    hide();
    return shown;
}

// Draws the widget into an image and looks at the right end of `area`, given in the widget's
// coordinates. For an area with columns 0 to 99, columns 97, 98 and 99 must be blank.
bool TextEndsClearOfRightEdge(QWidget* widget, QRect area) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    area = area.intersected(image.rect());
    // The top right pixel of the area stands for the background, so the area must leave out the
    // frame. Only grey values are compared.
    const QRgb background = image.pixel(area.right(), area.top());
    // The last three columns of the area hold nothing but the background.
    for (int x = area.right() - 2; x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) != qGray(background)) return false;
    return true;
}

// Qt names the popup opened last, so a submenu closes before the menu it came from.
void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

std::vector<ModalBox> PasteInto(TControl* control, const std::string& text, std::vector<Reply> replies,
                                const char* file, int line) {
    // Replaces what the clipboard held, and the text stays there afterwards.
    QApplication::clipboard()->setText(QString::fromStdString(text));
    control->SetFocus();
    return WithReplies(
        std::move(replies),
        [control] {
            QTest::keyClick(control->Widget(), Qt::Key_V, Qt::ControlModifier);
            // Runs what the paste has queued. It is part of the action, so a box opened by that
            // queued work is answered too.
            QApplication::processEvents();
        },
        file, line);
}

std::vector<std::vector<std::string>> GridRows(TStringGrid* grid) {
    std::vector<std::vector<std::string>> rows;
    // Row 0 is the header. Column 0 is kept, so the text at grid row r and column c is at [r -
    // 1][c] of the result.
    for (int r = 1; r < grid->RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, r).str());
        rows.push_back(std::move(cells));
    }
    return rows;
}

void KeyboardOnCell(TStringGrid* grid, int row, int col) {
    grid->SetFocus();
    // Chosen alone, whatever modifier a key sent before left Qt believing held.
    QTableWidget* table = grid->Table();
    // The table's model does not count the header row and column: grid row 3, column 2 is index
    // (2, 1).
    table->selectionModel()->setCurrentIndex(table->model()->index(row - 1, col - 1),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// What to wait for depends on how many visible, enabled buttons carry the letter: one is clicked,
// several share the focus in turn, and with none the key is sent and nothing is awaited.
void PressAlt(TForm* form, Qt::Key key) {
    const QString letter = QKeySequence(key).toString().toUpper();
    std::vector<QPushButton*> carriers;
    for (QPushButton* button : form->Window()->findChildren<QPushButton*>()) {
        if (QString(AcceleratorOf(button->text())) == letter && button->isVisible() && button->isEnabled())
            carriers.push_back(button);
    }
    bool clicked = false;
    std::vector<QMetaObject::Connection> connections;
    // Slots run in the order they were connected, so this one comes after the handlers the form
    // connected earlier: once `clicked` is true, those are done, with the boxes they opened.
    for (QPushButton* button : carriers)
        connections.push_back(QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; }));
    QWidget* focusBefore = FocusedWidget();
    QTest::keyClick(form->Window(), key, Qt::AltModifier);
    if (carriers.size() == 1) {
        // The wait is needed because Qt answers a button's shortcut with an animated click, which
        // comes a moment after the key.
        ExpectSoon([&] { return clicked; }, "Alt to click its button");
    } else if (carriers.size() > 1) {
        ExpectSoon([&] { return FocusedWidget() != focusBefore; },
                   "Alt to move between the buttons that share its letter");
    }
    QCoreApplication::processEvents();
    // The slots refer to the local `clicked`, so they must be gone before it is.
    for (const auto& connection : connections) QObject::disconnect(connection);
}

void ExpectReadableByScreenReaders(TForm* form) {
    for (QWidget* widget : form->Window()->findChildren<QWidget*>()) {
        // Only widgets whose object name starts with a letter are checked; unnamed ones are passed
        // over.
        if (widget->objectName().isEmpty() || !widget->objectName().at(0).isLetter()) continue;
        if (widget->objectName().startsWith("qt_")) continue;  // Qt's own parts of a control
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(control, nullptr) << widget->objectName().toStdString();
        const std::string what = widget->objectName().toStdString();
        const QString name = control->text(QAccessible::Name);
        QAccessible::Role role = QAccessible::NoRole;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            role = QAccessible::Button;
            EXPECT_EQ(name, QString(button->text()).remove('&')) << what;
        } else if (qobject_cast<QLineEdit*>(widget)) {
            role = QAccessible::EditableText;
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label is read as what it shows, without the blanks that pad a
            // caption; an empty result as nothing.
            role = QAccessible::StaticText;
            EXPECT_EQ(name, label->text().trimmed()) << what;
            // An empty label must still have the right role, but skips the demand for a name at
            // the end of the loop.
            if (label->text().isEmpty()) {
                EXPECT_EQ(control->role(), role) << what;
                continue;
            }
        } else if (qobject_cast<QGroupBox*>(widget)) {
            role = QAccessible::Grouping;
        } else if (qobject_cast<QTableWidget*>(widget)) {
            role = QAccessible::Table;
        } else if (qobject_cast<QListWidget*>(widget)) {
            role = QAccessible::List;
        } else {
            // Other kinds of widget are not checked, even when they have a name.
            continue;
        }
        EXPECT_EQ(control->role(), role) << what;
        EXPECT_FALSE(name.trimmed().isEmpty()) << what << " has no name a screen reader can say";
    }
}

// tabOrder must hold at least the control that has the focus at the start, as its first entry.
void ExpectTabWalk(const std::vector<std::string>& tabOrder) {
    std::vector<std::string> visited;
    QWidget* start = FocusedWidget();
    ASSERT_NE(start, nullptr) << "nothing has the focus";
    QWidget* current = start;
    // Stops back at the start, or two visits beyond the length of the list, so a walk that never
    // comes round still ends: for three controls, after five Tabs.
    do {
        QTest::keyClick(current, Qt::Key_Tab);
        current = FocusedWidget();
        ASSERT_NE(current, nullptr);
        visited.push_back(current->objectName().toStdString());
    } while (current != start && visited.size() <= tabOrder.size() + 1);
    // The start is visited last, so the list is turned by one: A, B, C is expected as B, C, A.
    std::vector<std::string> expected(tabOrder.begin() + 1, tabOrder.end());
    expected.push_back(tabOrder.front());
    EXPECT_EQ(start->objectName().toStdString(), tabOrder.front());
    EXPECT_EQ(visited, expected);
}

void Keys(const std::string& keys, int pause) { sendKeys(keys, pause, nullptr); }

namespace {

// Leaves out controls that belong to another window below this one, such as a dialog's, and the
// inner parts that Qt names "qt_".
template <class W>
std::vector<W*> ownControls(QWidget* window) {
    std::vector<W*> found;
    for (W* widget : window->findChildren<W*>())
        if (widget->window() == window && !widget->objectName().startsWith("qt_")) found.push_back(widget);
    return found;
}

// A button pressed before may have closed the window or taken the keyboard from it. The window
// must only be hidden by that, not destroyed, as the same pointer is used again.
void showAgain(QWidget* window) {
    if (window->isVisible() && QApplication::activeWindow() == window) return;
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

}  // namespace

void ExpectEnterPressesFocusedButtonsOnly(TForm* form) {
    QWidget* window = form->Window();
    const auto buttons = ownControls<QPushButton>(window);
    ASSERT_FALSE(buttons.empty());
    for (QPushButton* button : buttons) {
        for (const char* enter : {"{Return}", "{Enter}"}) {
            SCOPED_TRACE(button->objectName().toStdString() + " " + enter);
            showAgain(window);
            button->setFocus();
            // A hidden or disabled button cannot take the focus, and ends the whole check here.
            ASSERT_TRUE(button->hasFocus());
            // A new spy for each key, so the count of 1 belongs to this press alone.
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            WithReplies({}, [enter] { Keys(enter); });
            EXPECT_EQ(clicked.count(), 1);
        }
    }

    showAgain(window);
    // These spies start at zero after the presses above. A QSignalSpy can be neither copied nor
    // moved, hence the pointers.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* button : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    for (QLineEdit* edit : ownControls<QLineEdit>(window)) {
        edit->setFocus();
        const auto boxes = WithReplies({}, [] { Keys("{Return}{Enter}"); });
        EXPECT_TRUE(boxes.empty()) << edit->objectName().toStdString();
    }
    // Counted once after all edits, so a failure names the button but not the edit.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(clicks[i]->count(), 0)
            << "Enter in an edit pressed " << buttons[i]->objectName().toStdString();
}

void ExpectAltWithUnusedLettersDoesNothing(TForm* form) {
    QWidget* window = form->Window();
    std::set<QChar> used;
    const auto buttons = ownControls<QPushButton>(window);
    for (QPushButton* button : buttons)
        if (const QChar letter = AcceleratorOf(button->text()); !letter.isNull()) used.insert(letter);
    // With A and C in use the string begins "{Alt+B}{Alt+D}"; the digits follow the letters.
    std::string unused;
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        if (!used.count(QChar(c))) unused += "{Alt+" + std::string(1, c) + "}";
    ASSERT_FALSE(unused.empty());

    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* button : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    const auto edits = ownControls<QLineEdit>(window);
    // Without an edit the loop below would check nothing and pass.
    ASSERT_FALSE(edits.empty());
    for (QLineEdit* edit : edits) {
        // A known text that is not empty shows both a character typed into it and one deleted from
        // it. The edit's former text is lost.
        edit->setText("x");
        edit->setFocus();
        const auto boxes = WithReplies({}, [&] { Keys(unused); });
        EXPECT_TRUE(boxes.empty()) << edit->objectName().toStdString();
        EXPECT_EQ(edit->text(), "x") << edit->objectName().toStdString() << " after " << unused;
        EXPECT_EQ(FocusedWidget(), edit);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(clicks[i]->count(), 0) << buttons[i]->objectName().toStdString();
}
