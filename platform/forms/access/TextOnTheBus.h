#pragma once
// A few questions of the accessibility bus that Qt's bridge would answer in a
// way no text interface can mend: it measures a range one character at a time
// up to the end offset asked (2^31 of them, or forever at INT_MAX), sizes an
// inserted text to the length the client gives (gigabytes), answers a caret
// move true whatever happened, and gives a character as the first byte of its
// UTF-8 form. These are answered here, from the text interfaces (ours clamped
// to the text), before the bridge sees them; every other call goes on to it,
// unless it lacks arguments that the bridge would read regardless.
//
// What the bus hears of our edits passes here too: their offsets in
// characters, and a field's value said once as it takes the keyboard (no
// selection event before the focus event, no "unselected" of a field left).

// Installs the guard on the bus once the bridge has registered there, and
// the filter of what the bus hears; safe to call before, and more than once.
void GuardTextOnTheBus();
