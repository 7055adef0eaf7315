#pragma once
// Internal to the window layer: text across the Qt boundary, and the window
// that a modal box belongs to.

#include <QString>

#include "AnsiString.h"

class QWidget;

inline QString ToQString(const AnsiString& text) { return QString::fromUtf8(text.c_str(), text.Length()); }
inline AnsiString FromQString(const QString& text) { return text.toUtf8().toStdString(); }

// The open modal box, else the active window, else the main window.
QWidget* BoxParent();

// A modal box with the text and an "Aceptar" button, titled with the
// application's title; the text is shown as typed, never as markup.
void ShowBox(int icon, const AnsiString& text);
