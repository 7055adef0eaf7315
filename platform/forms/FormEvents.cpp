#include "forms/FormEvents.h"

#include <algorithm>
#include <vector>

namespace {

// Shared, so that a listener that stops listening while the others are told
// is still alive until its own call is over.
std::vector<std::shared_ptr<const HandlerListener>>& listeners() {
    static std::vector<std::shared_ptr<const HandlerListener>> all;
    return all;
}

std::string& runningName() {
    static std::string name;
    return name;
}

template <class Call>
void tellEach(bool reversed, const Call& call) {
    std::vector<std::shared_ptr<const HandlerListener>> told = listeners();
    if (reversed) std::reverse(told.begin(), told.end());
    for (const auto& listener : told) {
        try {
            call(*listener);
        } catch (...) {
            // A listener that fails misses this one; the others and the handler go on.
        }
    }
}

}  // namespace

Listening::Listening(HandlerListener listener)
    : listener_(std::make_shared<const HandlerListener>(std::move(listener))) {
    listeners().push_back(listener_);
}

Listening::~Listening() { std::erase(listeners(), listener_); }

void TellHandlerStarted() {
    runningName().clear();
    tellEach(false, [](const HandlerListener& l) {
        if (l.started) l.started();
    });
}

void TellHandlerEnded(bool endedWell) {
    tellEach(true, [endedWell](const HandlerListener& l) {
        if (l.ended) l.ended(endedWell);
    });
}

void TellBoxOpening() {
    tellEach(false, [](const HandlerListener& l) {
        if (l.boxOpening) l.boxOpening();
    });
}

void NameRunningHandler(std::string name) { runningName() = std::move(name); }

const std::string& RunningHandlerName() { return runningName(); }
