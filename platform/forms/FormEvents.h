#pragma once
// The one point where others follow what the windows do: a handler starting
// and ending, a box about to open. The layers above the forms (an open chart
// that keeps in step with its window) and the forms' own screen-reader notes
// listen here; the forms know none of them.
//
// Listeners hear a start in the order they began listening and an end in the
// reverse order, as nested scopes close. What a listener throws is dropped:
// the handler's work and the box go on all the same.

#include <functional>
#include <memory>
#include <string>

struct HandlerListener {
    std::function<void()> started = {};
    // endedWell: nothing escaped the handler. One cut short ends after its error box.
    std::function<void(bool endedWell)> ended = {};
    // Before any box opens, handler or not: a box holds its handler until closed.
    std::function<void()> boxOpening = {};
};

// Listens while the object lives.
class Listening {
public:
    explicit Listening(HandlerListener listener);
    ~Listening();
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    std::shared_ptr<const HandlerListener> listener_;
};

// Told by the forms.
void TellHandlerStarted();
// What the running handler's work is called where the user meets it (a
// button's caption, "Pegar", "borrar la fila 3"), for those that name it (an
// undo step); empty until the handler names it. A start forgets the last name.
void NameRunningHandler(std::string name);
const std::string& RunningHandlerName();
void TellHandlerEnded(bool endedWell);
void TellBoxOpening();
