#pragma once
// A grid or a list entered from the keyboard has a current cell (its first,
// until the user moves), and a screen reader reads it as the view takes the
// keyboard, as it does when the user moves to another cell. (Qt tells the bus
// of a current cell only when it changes, and before the view itself is said
// to have the keyboard, so a reader names the view and no cell.)

class QAbstractItemView;

void ReadCurrentCellOnFocus(QAbstractItemView* view);
