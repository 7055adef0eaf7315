#pragma once
// Text across the Qt boundary: the one bridge between the text layer's
// AnsiString (UTF-8) and Qt's QString, for the forms and every layer above
// them (the chart, the tests). Nothing else converts between the two.

#include <QString>

#include "text/AnsiString.h"

inline QString ToQString(const AnsiString& text) { return QString::fromUtf8(text.c_str(), text.Length()); }
inline AnsiString FromQString(const QString& text) { return text.toUtf8().toStdString(); }
