#pragma once
// The standard controls. Each wraps one Qt widget that the form owns; the
// wrappers offer the programs only the operations they use.

#include <functional>
#include <memory>
#include <vector>

#include "text/AnsiString.h"

class QWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QTableWidget;
class QListWidget;
class QString;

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

enum class TColor { Default, clBtnFace, clHighlightText };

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
};

// Each control kind is created and dressed from its row in its own
// constructor, the one place that knows what the row means for that kind.
class TControl : public TComponent {
public:
    QWidget* Widget() const { return widget_; }
    void SetFocus();
    bool Focused() const;

protected:
    // Names and places the widget, as every kind of control is.
    TControl(QWidget* widget, const ControlSettings& settings);

private:
    QWidget* widget_;
};

class TLabel : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::Label;
    TLabel(QWidget* parent, const ControlSettings& settings);
    AnsiString Caption() const;
    void SetCaption(const AnsiString& caption);
    void SetAutoSize(bool autoSize);
    QLabel* Label() const;

private:
    bool autoSize_ = true;
};

// A single-line edit never holds a line break: text pasted, dropped, typed
// through an input method or set from code keeps only its first line, and the
// rest of the edit stays as it was. Every TEdit has it; prompts install it.
void KeepOnOneLine(QLineEdit* edit);

class TEdit : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::Edit;
    TEdit(QWidget* parent, const ControlSettings& settings);
    AnsiString Text() const;
    void SetText(const AnsiString& text);
    void Clear();
    QLineEdit* LineEdit() const;
};

class TButton : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::Button;
    TButton(QWidget* parent, const ControlSettings& settings);
    AnsiString Caption() const;
    void SetCaption(const AnsiString& caption);
    QPushButton* PushButton() const;
};

class TGroupBox : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::GroupBox;
    TGroupBox(QWidget* parent, const ControlSettings& settings);
    AnsiString Caption() const;
    void SetCaption(const AnsiString& caption);
};

// Row 0 and column 0 are the fixed header cells: the grid's header views, so
// they never scroll and cannot be edited. The other cells are read-only too.
// Ctrl+C copies the selected data rows (rows with any cell not empty, so never
// the empty row the programs keep at the bottom), cells separated by tabs; a
// copy of every data row begins with the header row. Ctrl+A selects the data
// rows.
class TStringGrid : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::StringGrid;
    TStringGrid(QWidget* parent, const ControlSettings& settings);
    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);
    // Indexed by column, then row, both from 0.
    AnsiString Cells(int col, int row) const;
    void SetCells(int col, int row, const AnsiString& text);
    void SetColWidths(const std::vector<int>& widths);
    QTableWidget* Table() const;

private:
    void FitRowNumbers();
    void ShowRowSoon(int row);
    bool IsDataRow(int row) const;
    std::vector<int> DataRows() const;
    QString CopyOfRows(const std::vector<int>& rows, bool headed) const;
    QString CopyOfSelectedRows() const;
    QString CopyOfAllRows() const;
    void SelectDataRows();

    std::vector<int> colWidths_;
    AnsiString corner_;
    int rowToShow_ = 0;
    bool scrollPending_ = false;
};

class TStrings {
public:
    explicit TStrings(QListWidget* list) : list_(list) {}
    void Clear();
    void Add(const AnsiString& text);
    int Count() const;
    AnsiString Strings(int index) const;

private:
    QListWidget* list_;
    bool scrollPending_ = false;
};

// Ctrl+C copies the selected lines.
class TListBox : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::ListBox;
    TListBox(QWidget* parent, const ControlSettings& settings);
    TStrings* Items() { return &items_; }
    QListWidget* List() const;

private:
    TStrings items_;
};
