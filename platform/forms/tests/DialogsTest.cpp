// What the listeners hear before every box opens: what the chart layer uses to
// show the window's data in an open chart while a box holds the handler.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/FormEvents.h"
#include "testing/FormTesting.h"

namespace {

// Listening and WithReplies wrap the call: the first subscribes the hook, the second answers the
// box and returns what was shown, so a size of 1 means one box opened.
TEST(BeforeBoxOpens, RunsOnceBeforeEachKindOfBoxIsShown) {
    std::vector<std::string> seen;
    const struct {
        const char* kind;
        std::function<void()> open;
    } boxes[] = {
        {"message", [] { ShowMessage("Dato eliminado"); }},
        {"error", [] { ShowErrorBox("'x' no es un valor de punto flotante válido"); }},
        {"prompt", [] { InputBox("Buscar", "Dato a buscar : ", ""); }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.kind);
        int runs = 0;
        bool boxWasOpen = true;
        // The hook samples the active modal widget at the moment it is called. boxWasOpen starts
        // as true so that a hook that does not run fails the check below too.
        const Listening listening({.boxOpening = [&] {
            ++runs;
            boxWasOpen = QApplication::activeModalWidget() != nullptr;
        }});
        EXPECT_EQ(WithReplies({Reply::Ok()}, box.open).size(), 1u);
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(boxWasOpen) << "the hook ran while the box was already up";
    }
}

TEST(BeforeBoxOpens, AFailingListenerStillLetsTheBoxOpen) {
    // The listener throws before both boxes. The message must still show its text and the prompt
    // must still return "7", so the exception may not reach the caller.
    const Listening listening(
        {.boxOpening = [] { throw std::runtime_error("the chart could not be built"); }});
    const std::vector<ModalBox> boxes = WithReplies({Reply::Ok()}, [] { ShowMessage("Dato insertado"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Dato insertado");
    AnsiString typed;
    WithReplies({Reply::Type("7")}, [&] { typed = InputBox("Insercion", "Dato a insertar", ""); });
    EXPECT_EQ(typed, "7");
}

// An error quoting a number of a megabyte (a paste of one huge line) opens a
// box that fits the screen, its Aceptar within reach: the number is shown
// shortened in its middle, both its ends and the reason in sight, and Ctrl+C
// copies the text whole.
TEST(ErrorBox, AWordWiderThanTheScreenIsShownShortenedAndCopiedWhole) {
    const std::string number(1'000'000, '9');
    const std::string text = "Línea 1: '" + number + "' no es un valor de punto flotante válido\nLínea 2";
    QString copied;
    QRect box;
    QRect screen;
    std::string shown;
    WithResponder(
        [&](const ModalBox& seen) {
            QWidget* open = QApplication::activeModalWidget();
            box = open->frameGeometry();
            screen = open->screen()->availableGeometry();
            shown = seen.text;
            QTest::keyClick(open, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            return Reply::Ok();
        },
        [&] { ShowErrorBox(text); });
    EXPECT_TRUE(screen.contains(box)) << box.width() << " wide on a screen of " << screen.width();
    EXPECT_LT(shown.size(), 2000u);
    EXPECT_EQ(shown.rfind("Línea 1: '999", 0), 0u) << shown;
    EXPECT_NE(shown.find("…"), std::string::npos);
    EXPECT_NE(shown.find("9' no es un valor de punto flotante válido\nLínea 2"), std::string::npos) << shown;
    EXPECT_EQ(copied.toStdString(), text) << "the copy holds the text whole";
}

// A text whose words each fit is shown as it is, however long its lines: the
// box wraps them at their blanks.
TEST(ErrorBox, ATextWhoseWordsFitIsShownAndCopiedAsItIs) {
    std::string longLine;
    for (int i = 0; i < 80; ++i) longLine += "palabra" + std::to_string(i) + " ";
    for (const std::string& text : {std::string("'x' no es un valor de punto flotante válido"), longLine}) {
        SCOPED_TRACE(text.substr(0, 20));
        QString copied;
        QRect box;
        QRect screen;
        const std::vector<ModalBox> boxes = WithResponder(
            [&](const ModalBox&) {
                QWidget* open = QApplication::activeModalWidget();
                box = open->frameGeometry();
                screen = open->screen()->availableGeometry();
                QTest::keyClick(open, Qt::Key_C, Qt::ControlModifier);
                copied = QApplication::clipboard()->text();
                return Reply::Ok();
            },
            [&] { ShowErrorBox(text); });
        EXPECT_EQ(boxes, std::vector{ErrorBox(text)});
        EXPECT_EQ(copied.toStdString(), text);
        EXPECT_TRUE(screen.contains(box)) << box.width() << " wide on a screen of " << screen.width();
    }
}

// Every box draws its buttons and its sign from icons that all boxes share:
// the pixmap cache keeps what an icon draws under the icon's own key, so a
// box with icons of its own would leave its pixmaps there as it closes (a fill
// through 100 prompts kept 380 KB more at each round).
TEST(Boxes, DrawTheirButtonsAndSignFromIconsAllBoxesShare) {
    const struct {
        const char* kind;
        std::function<void()> open;
        bool signed_;
    } boxes[] = {
        {"message", [] { ShowMessage("Dato eliminado"); }, false},
        {"error", [] { ShowErrorBox("'x' no es un valor de punto flotante válido"); }, true},
        {"prompt", [] { InputBox("Ingreso", "elemento[0]:", ""); }, false},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.kind);
        std::vector<std::vector<qint64>> drawnFrom;
        for (int opened = 0; opened < 2; ++opened) {
            WithResponder(
                [&](const ModalBox&) {
                    QWidget* open = QApplication::activeModalWidget();
                    std::vector<qint64> keys;
                    // Buttons show icons where the platform's theme says so (not offscreen).
                    for (const QAbstractButton* button : open->findChildren<QAbstractButton*>())
                        keys.push_back(button->icon().cacheKey());
                    if (auto* message = qobject_cast<QMessageBox*>(open)) {
                        EXPECT_EQ(message->iconPixmap().isNull(), !box.signed_);
                        keys.push_back(message->iconPixmap().cacheKey());
                    }
                    drawnFrom.push_back(keys);
                    return Reply::Ok();
                },
                box.open);
        }
        ASSERT_EQ(drawnFrom.size(), 2u);
        EXPECT_FALSE(drawnFrom[0].empty());
        EXPECT_EQ(drawnFrom[0], drawnFrom[1]) << "the second box drew from icons of its own";
    }
    // The icons the boxes' buttons and signs ask of the style, on any platform.
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton, QStyle::SP_MessageBoxCritical,
          QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion}) {
        SCOPED_TRACE(which);
        const QIcon first = QApplication::style()->standardIcon(which);
        EXPECT_FALSE(first.isNull());
        EXPECT_EQ(QApplication::style()->standardIcon(which).cacheKey(), first.cacheKey());
    }
}

}  // namespace
