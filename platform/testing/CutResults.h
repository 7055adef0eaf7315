#pragma once
// A result too wide for its edit, as a user sees and uses it.

class TEdit;

// The result edit holds a text wider than itself. Without the focus it shows
// the text's beginning and marks the cut at its right edge (an ellipsis, the
// edge itself clear); the whole text is in its tooltip and in what a screen
// reader reads. With the focus the mark goes and the text can be edited as
// in any edit; leaving it, the beginning and the mark are back.
void ExpectCutMarkedAndWhole(TEdit* result);
