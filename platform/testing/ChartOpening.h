#pragma once
// The chart of a window as the keyboard opens it: F11 from any control.

#include <QRect>

class TForm;

// F11 from every control of the window that takes the focus opens its chart
// ("Gráfica - <caption>"), a frame on its own, whole on the available area,
// against one side of the window and covering none of it (the screens this
// runs on have room for both); Escape closes it and the keyboard is back on
// that control.
void ExpectF11OpensTheChartBesideFromEveryControl(TForm* form);

// On the screens people use (1366x768 and 1920x1080, at scale 1 and 2), with
// the window at its designed outer rectangle moved onto the screen as it
// opens: its chart opens whole on the screen, at least at its least size
// (200x150), covering none of the window's controls nor its caption bar.
void ExpectTheChartLeavesEveryControlInSightOnEveryScreen(TForm* form, const QRect& designed);
