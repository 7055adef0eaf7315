#pragma once
// Every text of a window measured on the window as drawn: the contrast of its
// pixels against its own background, in the light, a dark and a high-contrast
// palette.

#include <QPalette>
#include <functional>
#include <string>
#include <vector>

#include "forms/Forms.h"

struct NamedPalette {
    std::string name;
    QPalette palette;
};

// Fusion's light palette, a dark one as GNOME's Adwaita dark gives it, and a
// black high-contrast one.
std::vector<NamedPalette> TestPalettes();

struct TextContrast {
    std::string where;  // the control, and the cell or item
    double ratio;
};

// Each text the window shows now, with its contrast ratio.
std::vector<TextContrast> MeasureTextContrast(TForm* form);

// For each test palette: makes the window with `open` (which opens it afresh,
// in the palette now set, and fills it with data), measures every text,
// expects 4.5:1 or more, and destroys the window. Prints the lowest ratio per
// palette.
void ExpectTextsReadableInEveryPalette(const std::function<TForm*()>& open);

// The edge of each control the window shows, against what lies around it:
// an edit's, a list's and a grid's frame, a grid's cell lines against its
// cells and its fixed row's lines against that row, a group box's frame, a button's outline, a scroll bar's
// edge against the view beside it and its handle's against its groove. Each is the most common colour along
// the edge against the most common colour beside it.
struct EdgeContrast {
    std::string kind;   // "edit", "grid", "grid cell lines", "grid headers", "list", "group box",
                        // "button", "scroll bar", "scroll bar handle"
    std::string where;  // the control
    double ratio;
};
std::vector<EdgeContrast> MeasureEdgeContrast(QWidget* window);

// For each test palette: opens the window afresh with `open`, expects every
// control's edge to show at 3:1 or more, and destroys the window. Prints the
// lowest ratio per palette.
void ExpectEdgesShowInEveryPalette(const std::function<TForm*()>& open);
