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
