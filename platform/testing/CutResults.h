#pragma once
// A result too wide for its edit or label, as a user sees and uses it.

class QAbstractItemView;
class QLabel;
class QModelIndex;
class QString;
class TEdit;

// The result edit holds a text wider than itself. Without the focus it shows
// the text shortened inside its digits, from its beginning, clear of the edge
// and with its frame whole in every test palette; the whole text is in its
// tooltip and in what a screen reader reads. With the focus the mark goes and the text can be edited as
// in any edit; leaving it, the beginning and the mark are back.
void ExpectCutMarkedAndWhole(TEdit* result);

// The result label holds a text wider than itself: it is drawn shortened
// inside its digits, and the whole text is in its tooltip. Gives the text shown.
QString ExpectLabelShortenedAndWhole(QLabel* label);

// The view's item holds a text wider than its line: it is drawn shortened
// inside its digits, and the whole text is in its tooltip. Gives the text shown.
QString ExpectItemShortenedAndWhole(QAbstractItemView* view, const QModelIndex& index);
