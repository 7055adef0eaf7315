#pragma once
// The style's standard icons (a box's OK and Cancel, its critical sign) made
// once and shared by every box. Qt's styles make each a new icon at every
// call, and the pixmap cache keeps what each new icon draws under that icon's
// own key: every box opened left its buttons' and its sign's pixmaps behind,
// 2 to 4 KB a box.

class QStyle;

// The style around the base (which it takes over), for QApplication::setStyle.
QStyle* WithSharedStandardIcons(QStyle* base);
