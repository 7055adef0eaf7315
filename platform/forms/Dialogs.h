#pragma once
// The modal boxes, each titled with the application's title, and each wide
// enough for a window manager's caption bar to show its title whole.

#include "text/AnsiString.h"

class QWidget;

// What every box takes from the application, given once by it: the title, and
// the main window, which owns a box when no other window is active.
void SetBoxTitle(const AnsiString& title);
void SetBoxOwner(QWidget* mainWindow);

// A box with the text and an OK button; returns when the user closes it.
void ShowMessage(const AnsiString& text);

// A dialog with the caption, the prompt and an edit holding the default text.
// Gives back the edit's text on OK, the default text on Cancel or on closing.
AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText);

// The error box with the text, as Application->ShowException shows it.
void ShowErrorBox(const AnsiString& text);

// Each box above tells its listeners just before it opens (forms/FormEvents.h).
