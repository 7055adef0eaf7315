#pragma once
// The chart of a window as the keyboard opens it: F11 from any control.

class TForm;

// F11 from every control of the window that takes the focus opens its chart
// ("Gráfica - <caption>"), a frame on its own, whole on the available area,
// against one side of the window and covering none of it (the screens this
// runs on have room for both); Escape closes it and the keyboard is back on
// that control.
void ExpectF11OpensTheChartBesideFromEveryControl(TForm* form);
