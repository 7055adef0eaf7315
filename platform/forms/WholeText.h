#pragma once
// A text that does not fit its control is never cut silently, nor so that it
// reads as another: it is drawn shortened inside its digits (text/Shortening.h),
// keeping each number's sign, first digits, separator and exponent, the cut
// marked with an ellipsis, and the whole text is in its tooltip (and in what
// Ctrl+C copies and a screen reader reads).

class QAbstractItemView;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QListWidget;
class QString;
class QWidget;

// A label that draws a text wider than itself shortened.
QLabel* NewElidingLabel(QWidget* parent);

// An edit for a result: while it has no focus, a text wider than the field is
// drawn shortened, inside its frame; the text stays whole and editable.
QLineEdit* NewCutMarkingEdit(QWidget* parent);

// An edit the user types into, drawn as a result is once the keyboard moves on
// to another control: a number too long for it shows its beginning, never its
// last digits alone, which read as another number.
QLineEdit* NewTypingEdit(QWidget* parent);

// The tooltip shows the whole text, only where it is cut.
void ShowWholeTextOnHover(QLineEdit* edit);
void ShowWholeTextOnHover(QLabel* label);
void ShowWholeTextOnHover(QAbstractItemView* view);

// A list's items are as wide as the list at most, so a long one is drawn
// shortened instead of being scrolled out of view.
void FitItemsToWidth(QListWidget* list);

// The view's items too wide for their place are drawn shortened.
void ShortenCutItems(QAbstractItemView* view);

// The text as it is drawn in width in that font.
QString ShortenedToWidth(const QString& text, const QFontMetrics& metrics, int width);

// Whether the text is cut in the width given, in the widget's font.
bool IsCut(const QWidget* widget, const QString& text, int width);
