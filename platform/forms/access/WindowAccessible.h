#pragma once
// Windows and names as a screen reader meets them. A plain top-level widget
// (a form's window, a chart's) is a frame on the accessibility bus, named by
// its title: Qt shows it as a filler, which screen readers do not announce
// when it opens. Boxes keep Qt's own roles (dialog, alert), named by their
// titles. No name carries the blanks that pad a caption in a layout.

class QWidget;

// Makes window a frame for screen readers; call before it is first shown.
void ShowAsFrame(QWidget* window);
