/*
 * Runs program code so that whatever it throws becomes an error box and a false result, and
 * brackets a window handler's run with its start and end notices, the end being told after a
 * failure too.
 */
#include "forms/Handlers.h"

#include <memory>
#include <new>

#include "forms/FormEvents.h"
#include "forms/Forms.h"
#include "text/Exceptions.h"

bool RunGuarded(const std::function<void()>& handler) {
    std::unique_ptr<Exception> failure;
    try {
        handler();
        return true;
    } catch (const Exception& exception) {
        // Only the message is kept, whatever type derived from Exception was thrown.
        failure = std::make_unique<Exception>(exception.Message);
    } catch (const std::bad_alloc&) {
        failure = std::make_unique<Exception>("Memoria insuficiente");
    } catch (...) {
        failure = std::make_unique<Exception>("");
    }
    if (!Application) return false;
    try {
        Application->ShowException(failure.get());
    } catch (...) {
        // Nothing may unwind into Qt's event loop, not even a failed error box.
    }
    return false;
}

void RunHandler(const std::function<void()>& handler) {
    TellHandlerStarted();
    const bool endedWell = RunGuarded(handler);
    TellHandlerEnded(endedWell);
}
