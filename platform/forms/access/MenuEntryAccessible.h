#pragma once
// A menu entry with a key of its own ("Copiar", shown with Control+C beside
// it) is read with that key, as Qt's own editing entries are read with theirs
// ("Deshacer Control+Z"): Qt names an entry by its caption alone, and keeps the
// key where no screen reader speaks it. Its place ("2 de 4") is counted in the
// menu it is in.

// Installs, once, the interface of such entries in every menu of the program,
// and keeps from the bus a window's activation that changes nothing (X11 tells
// one as a menu opens and closes).
void ReadMenuKeysAloud();
