#pragma once
// What a screen reader reads of a label that shows a value (a result): the value
// itself, as its name and as its text, with the caption beside it as its
// description. (Qt announces each change of the label's text as a change of
// that name and text.)

class QLabel;
class QWidget;

void MarkAsValue(QLabel* label);
bool IsValue(const QWidget* widget);
