#pragma once
// The one guard around every handler that the user's actions run.

#include <functional>

// Runs a handler; whatever escapes it is shown with Application->ShowException,
// so no exception ever unwinds through Qt's event loop.
void RunGuarded(const std::function<void()>& handler);
