#pragma once
// The look every window shares: button-face background, an 11-pixel sans font
// in place of "MS Sans Serif", and the program's icon.

class QFont;
class QIcon;
class QWidget;

QFont FormFont();
QIcon MainIcon();
void ApplyFormLook(QWidget* window);

// Outer size minus these gives the client area, as on the designed platform.
constexpr int FrameBorder = 4;
constexpr int CaptionBarHeight = 19;
