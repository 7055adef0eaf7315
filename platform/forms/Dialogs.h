#pragma once
// The modal boxes, each titled with the application's title.

#include "text/AnsiString.h"

// A box with the text and an OK button; returns when the user closes it.
void ShowMessage(const AnsiString& text);

// A dialog with the caption, the prompt and an edit holding the default text.
// Gives back the edit's text on OK, the default text on Cancel or on closing.
AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& defaultText);

// The error box with the text, as Application->ShowException shows it.
void ShowErrorBox(const AnsiString& text);
