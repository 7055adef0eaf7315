#pragma once
// A caption's accelerator, which the keyboard presses, and the caption as a
// screen reader reads it.

#include <QChar>
#include <QString>

// A caption's accelerator: the letter after a single "&", upper case ("&&" is
// a literal ampersand); null where it has none.
QChar AcceleratorOf(const QString& caption);

// A caption as it is read: without the "&" that marks its accelerator, "&&"
// as one ampersand, the blanks around it dropped.
QString WithoutAccelerator(const QString& caption);
