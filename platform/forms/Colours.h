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

// The palette with its selection colours darkened (or lightened) until the
// selected text reads at 4.5:1; other colours as they are.
QPalette WithReadableSelection(QPalette palette);
