#pragma once
// Colours that read: every text's colour and its background come from the
// palette in pairs that contrast at 4.5:1 or more.

class QColor;
class QPalette;

// The contrast of two colours as WCAG measures it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Of the palette's text and face colours, the one that reads best on the
// background.
QColor ReadableOn(const QPalette& palette, const QColor& background);

// The colour itself where it reads on the background at 4.5:1 or more, else
// the least mix of it towards black or white (whichever contrasts more with
// the background) that does; one of the two always does.
QColor ReadableColour(const QColor& colour, const QColor& background);

// In whole 8-bit channels, the colour that lies the share (0 to 1) of the way
// from one colour to the other.
QColor Mixed(const QColor& from, const QColor& to, double share);

// The palette with its selection colours made readable (ReadableColour)
// against the selected text; other colours as they are.
QPalette WithReadableSelection(QPalette palette);

// A control's edge (a field's frame, a button's outline, a grid's cell
// lines) between the colour around it and the colour inside it: the
// palette's Dark or Mid where it stands out from both at 3:1, as WCAG asks
// of a control's boundary; else the least mix of the outside colour towards
// black or white (whichever contrasts more with it) that does, or comes
// nearest.
QColor EdgeColour(const QPalette& palette, const QColor& outside, const QColor& inside);

// A focused control's frame: the colour itself where it stands out from both
// at 3:1, else the least mix of it towards black or white that does, or
// comes nearest.
QColor FocusEdgeColour(const QColor& colour, const QColor& outside, const QColor& inside);
