#pragma once
// Keyboard behaviour shared by every window and box.

class QApplication;
class QDialog;
class QKeyEvent;
class QWidget;

// Installs, for every window of the application:
// - the numeric keypad's decimal key types the user's decimal separator in
//   every edit (prompts included), whatever the keyboard layout sends for it;
// - Alt with a button's underlined letter clicks that button before the next
//   key is handled; where several buttons share the letter, Alt moves the focus
//   between them; Alt with a letter no control uses types nothing;
// - Enter (main or keypad) on a focused button presses it, as Space does.
void InstallKeyboard(QApplication* application);

// Runs a modal box. When it closes, the window that had the keyboard gets it
// back, with the focus on the control that had it, also where no window
// manager hands activation back.
int ExecReturningFocus(QDialog& box);

// Gives the keyboard back to window once a box or a chart of its own has
// closed: without a window manager it would go to the screen's root. The
// focus goes to control where that is still shown and enabled (pass nullptr
// to leave it where the window has it).
void ReturnKeyboard(QWidget* window, QWidget* control);

// The Menu key alone or Shift+F10: what opens a context menu from the
// keyboard. Qt maps the Menu key only on some platforms, and Shift+F10 on none.
bool IsContextMenuKey(const QKeyEvent* key);
