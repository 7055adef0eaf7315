#pragma once
// The look every window shares: button-face background, an 11-pixel sans font
// in place of "MS Sans Serif", and the program's icon.

class QFont;
class QIcon;
class QWidget;

QFont FormFont();
QIcon MainIcon();
void ApplyFormLook(QWidget* window);

// The design font "MS Sans Serif" where the system has it, else a sans with its
// successors' metrics, so captions fit the designed widths.
constexpr const char* FormFontFamilies[] = {"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"};
constexpr int FormFontPixelSize = 11;

// Outer size minus these gives the client area, as on the designed platform.
constexpr int FrameBorder = 4;
constexpr int CaptionBarHeight = 19;
