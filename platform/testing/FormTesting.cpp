#include "FormTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QKeySequence>

#include "Controls.h"
#include "Look.h"

std::ostream& operator<<(std::ostream& out, const ModalBox& box) {
    const char* kind = box.kind == ModalBox::Kind::Message ? "message"
                       : box.kind == ModalBox::Kind::Error ? "error"
                                                           : "prompt";
    out << kind << " [" << box.title << "] \"" << box.text << "\"";
    if (box.kind == ModalBox::Kind::Prompt) out << " holding \"" << box.initialText << "\"";
    return out;
}

ModalBox Message(std::string text) {
    return {ModalBox::Kind::Message, Application->Title().str(), std::move(text), {}};
}
ModalBox ErrorBox(std::string text) {
    return {ModalBox::Kind::Error, Application->Title().str(), std::move(text), {}};
}
ModalBox Prompt(std::string caption, std::string prompt) {
    return {ModalBox::Kind::Prompt, std::move(caption), std::move(prompt), {}};
}

namespace {

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// QTest::keyClicks knows only ASCII keys; anything else arrives as the text of
// a key event, as from an input method.
void typeText(QWidget* widget, const std::string& text) {
    for (char32_t codePoint : QString::fromStdString(text).toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (codePoint >= 0x20 && codePoint < 0x7f) {
            QTest::keyClick(widget, static_cast<char>(codePoint));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

ModalBox describe(QWidget* modal) {
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        return {ModalBox::Kind::Prompt, utf8(input->windowTitle()), utf8(input->labelText()),
                utf8(input->textValue())};
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const auto kind = box->icon() == QMessageBox::Critical ? ModalBox::Kind::Error : ModalBox::Kind::Message;
        return {kind, utf8(box->windowTitle()), utf8(box->text()), {}};
    }
    return {ModalBox::Kind::Message, utf8(modal->windowTitle()), "(unknown modal window)", {}};
}

void answer(QWidget* modal, const Reply& reply) {
    if (reply.action == Reply::Action::CloseBox) {
        modal->close();
        return;
    }
    if (reply.types) {
        if (auto* edit = modal->findChild<QLineEdit*>()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            typeText(edit, reply.typed);
        }
    }
    const auto role = reply.action == Reply::Action::Ok ? QDialogButtonBox::AcceptRole
                                                        : QDialogButtonBox::RejectRole;
    for (auto* buttons : modal->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == role) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }
    modal->close();  // a box without that button: as the user, close it
}

}  // namespace

std::vector<ModalBox> WithReplies(std::vector<Reply> replies, const std::function<void()>& action) {
    std::size_t next = 0;
    return WithResponder(
        [&](const ModalBox&) { return next < replies.size() ? replies[next++] : Reply::CloseBox(); }, action);
}

std::vector<ModalBox> WithResponder(const std::function<Reply(const ModalBox&)>& responder,
                                    const std::function<void()>& action) {
    std::vector<ModalBox> seen;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        seen.push_back(describe(modal));
        answer(modal, responder(seen.back()));
    });
    QWidget* activeBefore = QApplication::activeWindow();
    timer.start();
    action();
    timer.stop();
    // A window manager hands activation back to the window once its box closes;
    // the offscreen platform has none, so do it here.
    if (activeBefore && activeBefore->isVisible() && QApplication::activeWindow() != activeBefore) {
        activeBefore->activateWindow();
        (void)QTest::qWaitForWindowActive(activeBefore);
    }
    return seen;
}

void ShowAndActivate(TForm* form) {
    QWidget* window = form->Window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void Click(TButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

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
    const QRect outer(window->pos(), wanted.size());
    EXPECT_EQ(window->size(), QSize(designed.width - 2 * FrameBorder, designed.height - CaptionBarHeight - 2 * FrameBorder))
        << "the window keeps its designed size";
    if (available.contains(wanted)) {
        EXPECT_EQ(window->pos(), wanted.topLeft()) << "it fits where it was designed to open";
    } else if (wanted.width() <= available.width() && wanted.height() <= available.height()) {
        EXPECT_TRUE(available.contains(outer)) << "opened at " << outer.x() << "," << outer.y() << " on a screen of "
                                               << available.width() << "x" << available.height();
    } else {
        EXPECT_EQ(outer.topLeft(), available.topLeft()) << "larger than the screen: its caption bar stays on it";
    }
}

std::vector<std::vector<std::string>> GridRows(TStringGrid* grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < grid->RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, r).str());
        rows.push_back(std::move(cells));
    }
    return rows;
}

void PressAlt(TForm* form, Qt::Key key) {
    const QString letter = QKeySequence(key).toString().toLower();
    std::vector<QPushButton*> carriers;
    for (QPushButton* button : form->Window()->findChildren<QPushButton*>()) {
        const QString caption = button->text().toLower();
        const auto amp = caption.indexOf('&');
        if (amp >= 0 && caption.mid(amp + 1, 1) == letter && button->isVisible() && button->isEnabled())
            carriers.push_back(button);
    }
    bool clicked = false;
    std::vector<QMetaObject::Connection> connections;
    for (QPushButton* button : carriers)
        connections.push_back(QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; }));
    QWidget* focusBefore = FocusedWidget();
    QTest::keyClick(form->Window(), key, Qt::AltModifier);
    if (carriers.size() == 1) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked; }, 5000)) << "Alt did not click its button";
    } else if (carriers.size() > 1) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return FocusedWidget() != focusBefore; }, 5000))
            << "Alt did not move between the buttons that share its letter";
    }
    QCoreApplication::processEvents();
    for (const auto& connection : connections) QObject::disconnect(connection);
}

void ExpectReadableByScreenReaders(TForm* form) {
    for (QWidget* widget : form->Window()->findChildren<QWidget*>()) {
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
            // A label is read as what it shows, an empty result as nothing.
            role = QAccessible::StaticText;
            EXPECT_EQ(name, label->text()) << what;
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
            continue;
        }
        EXPECT_EQ(control->role(), role) << what;
        EXPECT_FALSE(name.trimmed().isEmpty()) << what << " has no name a screen reader can say";
    }
}

void ExpectTabWalk(const std::vector<std::string>& tabOrder) {
    std::vector<std::string> visited;
    QWidget* start = FocusedWidget();
    ASSERT_NE(start, nullptr) << "nothing has the focus";
    QWidget* current = start;
    do {
        QTest::keyClick(current, Qt::Key_Tab);
        current = FocusedWidget();
        ASSERT_NE(current, nullptr);
        visited.push_back(current->objectName().toStdString());
    } while (current != start && visited.size() <= tabOrder.size() + 1);
    std::vector<std::string> expected(tabOrder.begin() + 1, tabOrder.end());
    expected.push_back(tabOrder.front());
    EXPECT_EQ(start->objectName().toStdString(), tabOrder.front());
    EXPECT_EQ(visited, expected);
}
