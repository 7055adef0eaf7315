#pragma once
// What every control shares: the component classes, the geometry and settings
// a layout row gives, and TControl, the wrapper of one Qt widget that the form
// owns. Each control kind has its own pair of files and offers the programs
// only the operations they use.

#include <functional>
#include <vector>

class QObject;
class QWidget;

// A call made once the running handler is done (back in Qt's event loop),
// however often it is asked for meanwhile: a listing of 100 rows scrolls
// once, not 100 times. It is dropped if its context goes first.
class AfterHandler {
public:
    AfterHandler(QObject* context, std::function<void()> call) : context_(context), call_(std::move(call)) {}
    void Ask();

private:
    QObject* context_;
    std::function<void()> call_;
    bool pending_ = false;
};

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {};

// Geometry in pixels at 96 pixels per inch, relative to the parent's client
// area (for a window: its outer rectangle on the screen).
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class TColor { Default, clHighlightText };

// What a layout row may say beyond caption and bounds.
struct ControlStyle {
    bool autoSize = true;                  // labels: size to the caption
    TColor color = TColor::Default;        // labels: own background colour
    bool selectable = false;               // labels: text can be selected and copied
    std::vector<int> colWidths = {};       // grids: designed column widths
    const char* accessibleName = nullptr;  // what a screen reader calls a control no label names
    bool result = false;                   // edits: the program writes a result there
};

enum class ControlKind { Label, Edit, Button, GroupBox, StringGrid, ListBox };

// What one layout row says of its control once the row is bound to its form.
struct ControlSettings {
    const char* name = "";
    const char* caption = "";
    Bounds bounds = {};
    ControlStyle style = {};
    std::function<void(TObject* sender)> onClick = {};  // buttons
    // Grids and lists: what Ctrl+V and the menu's paste entry run. The control
    // runs it itself (RunHandler), as it tells what the paste added.
    std::function<void(TObject* sender)> onPaste = {};
};

// Each control kind is created and dressed from its row in its own
// constructor, the one place that knows what the row means for that kind.
class TControl : public TComponent {
public:
    QWidget* Widget() const { return widget_; }
    void SetFocus();

protected:
    // Names and places the widget, as every kind of control is.
    TControl(QWidget* widget, const ControlSettings& settings);

private:
    QWidget* widget_;
};
