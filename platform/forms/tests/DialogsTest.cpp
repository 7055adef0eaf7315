// What the listeners hear before every box opens: what the chart layer uses to
// show the window's data in an open chart while a box holds the handler.

#include <QApplication>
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

}  // namespace
