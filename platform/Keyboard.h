#pragma once
// Keyboard behaviour shared by every window.

class QApplication;

// The numeric keypad's decimal key types the user's decimal separator in every
// edit (prompts included), whatever the keyboard layout sends for it.
void InstallKeypadDecimalSeparator(QApplication* application);
