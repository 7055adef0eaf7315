#pragma once
// What a screen reader reads of a label that shows a value (a result): the value
// itself, as its name and as its text, with the caption beside it as its
// description; and each change of it is announced.

class QLabel;
class QString;
class QWidget;

void MarkAsValue(QLabel* label);
bool IsValue(const QWidget* widget);

// Tells screen readers that the value changed from the text before.
void AnnounceValueChange(QLabel* label, const QString& before);
