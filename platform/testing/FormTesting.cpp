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

#include "Controls.h"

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
    // The offscreen platform, like a screen without a window manager, hands the
    // keyboard back to no window once a box closes: the form library must.
    if (activeBefore && activeBefore->isVisible() && QApplication::activeWindow() != activeBefore) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(activeBefore, 1000))
            << "the window did not get the keyboard back after its box closed";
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

void ExpectReadableByScreenReaders(TForm* form, const std::vector<std::string>& tabOrder) {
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
            role = QAccessible::StaticText;
            if (!label->text().isEmpty()) {
                EXPECT_EQ(name, label->text()) << what;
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
