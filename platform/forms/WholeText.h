#pragma once
// A text that does not fit its control is never cut silently: it shows its
// beginning and ends with an ellipsis, and the whole text is in its tooltip
// (and in what Ctrl+C copies).

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QListWidget;
class QString;
class QWidget;

// A label that draws a text wider than itself cut with an ellipsis.
QLabel* NewElidingLabel(QWidget* parent);

// An edit for a result: while it has no focus, a text wider than the field
// ends at its edge with an ellipsis; the text stays whole and editable.
QLineEdit* NewCutMarkingEdit(QWidget* parent);

// The tooltip shows the whole text, only where it is cut.
void ShowWholeTextOnHover(QLineEdit* edit);
void ShowWholeTextOnHover(QLabel* label);
void ShowWholeTextOnHover(QAbstractItemView* view);

// A list's items are as wide as the list at most, so a long one is cut with an
// ellipsis instead of being scrolled out of view.
void FitItemsToWidth(QListWidget* list);

// Whether the text is cut in the width given, in the widget's font.
bool IsCut(const QWidget* widget, const QString& text, int width);
