// What the listeners hear before every box opens: what the chart layer uses to
// show the window's data in an open chart while a box holds the handler.

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/FormEvents.h"
#include "testing/FormTesting.h"

namespace {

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

}  // namespace
