#pragma once
// How the forms run the program's code: a handler guarded, so that no
// exception enters Qt's event loop, and told to whoever listens
// (forms/FormEvents.h). The controls that run a handler of their own (a grid's
// paste) need only this, not the form.

#include <functional>

// Runs a call; whatever escapes it is shown with Application->ShowException,
// so no exception ever unwinds through Qt's event loop. True when nothing escaped.
bool RunGuarded(const std::function<void()>& handler);

// Runs a window's handler guarded, its start and its end told to the
// listeners (forms/FormEvents.h). The form runs every click handler of its
// layout through it.
void RunHandler(const std::function<void()>& handler);
