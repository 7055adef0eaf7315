#pragma once
// Internal to the window layer: text across the Qt boundary.

#include <QString>

#include "text/AnsiString.h"

inline QString ToQString(const AnsiString& text) { return QString::fromUtf8(text.c_str(), text.Length()); }
inline AnsiString FromQString(const QString& text) { return text.toUtf8().toStdString(); }
