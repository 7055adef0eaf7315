#pragma once
// The look every window shares: button-face background, an 11-pixel sans font
// in place of "MS Sans Serif", and the program's icon.

class QFont;
class QIcon;
class QLabel;
class QPalette;
class QPoint;
class QRect;
class QWidget;

QFont FormFont();
// The program's icon, an XPM picture the shell hands over at start
// (SetMainIcon); an empty icon until it does.
void SetMainIcon(const char* const* xpm);
QIcon MainIcon();
void ApplyFormLook(QWidget* window);

// A result label on its own background, the system's highlight-text colour,
// with a text colour from the same palette that reads on it; kept so when
// the palette changes.
void ShowAsResult(QLabel* label);

// The design font "MS Sans Serif" where the system has it, else a sans with its
// successors' metrics, so captions fit the designed widths.
constexpr const char* FormFontFamilies[] = {"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"};
constexpr int FormFontPixelSize = 11;

// Where a window of the designed outer rectangle opens: there, when all of it
// lies on the available area; else moved (never shrunk) onto it, its top-left
// corner first, where the caption bar is.
QPoint PlaceOnScreen(const QRect& designed, const QRect& available);

// The start of a span of length moved (never shrunk) into [first, first + size);
// one longer than that starts at first. One axis of placing a window whole.
int MoveInto(int start, int length, int first, int size);

// Outer size minus these gives the client area, as on the designed platform.
constexpr int FrameBorder = 4;
constexpr int CaptionBarHeight = 19;
