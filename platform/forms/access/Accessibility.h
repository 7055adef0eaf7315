#pragma once
// What a screen reader reads of a label that shows a value (a result): the value
// itself, as its name and as its text, with the caption beside it as its
// description. (Qt announces each change of the label's text as a change of
// that name and text.)

class QAccessibleInterface;
class QLabel;
class QObject;
class QString;
class QWidget;

// The forms' own accessible interfaces each come from a factory that answers
// for widgets carrying its property (and nothing else). Sets the property on
// widget, installing the factory the first time it is asked for.
using InterfaceFactory = QAccessibleInterface* (*)(const QString& className, QObject* object);
void MarkForInterface(QWidget* widget, const char* property, InterfaceFactory factory);

void MarkAsValue(QLabel* label);
bool IsValue(const QWidget* widget);
