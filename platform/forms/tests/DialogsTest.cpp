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

// An error quoting a line of a megabyte (a paste of one huge number) opens a
// box that fits the screen, its Aceptar within reach: the line is shown
// shortened in its middle, both its beginning and the reason in sight, and
// Ctrl+C copies the text whole.
TEST(ErrorBox, ALineWiderThanTheScreenIsShownShortenedAndCopiedWhole) {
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

TEST(ErrorBox, ALineThatFitsIsShownAndCopiedAsItIs) {
    QString copied;
    const std::vector<ModalBox> boxes = WithResponder(
        [&](const ModalBox&) {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            return Reply::Ok();
        },
        [] { ShowErrorBox("'x' no es un valor de punto flotante válido"); });
    EXPECT_EQ(boxes, std::vector{ErrorBox("'x' no es un valor de punto flotante válido")});
    EXPECT_EQ(copied.toStdString(), "'x' no es un valor de punto flotante válido");
}

}  // namespace
