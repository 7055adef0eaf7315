#pragma once
// Edges that show in every palette: the style every window is drawn in, which
// draws the frames of edits, lists and grids, the outlines of buttons and
// group boxes, the scroll bars' grooves and handles and the grids' cell lines
// in EdgeColour (Colours.h), at 3:1 against what lies on either side of them,
// where a palette (a black high-contrast one, a dark one) leaves the style's
// own edges all but invisible. A focused control keeps the style's focus frame.

class QStyle;

// The style around the base (which it takes over), for QApplication::setStyle.
QStyle* WithEdgesThatShow(QStyle* base);
