#pragma once
// The list box and its lines.

#include "forms/Control.h"
#include "text/AnsiString.h"

class QListWidget;

class TStrings {
public:
    explicit TStrings(QListWidget* list);
    void Clear();
    void Add(const AnsiString& text);
    int Count() const;
    AnsiString Strings(int index) const;

private:
    QListWidget* list_;
    AfterHandler showLast_;  // the line added last in view
};

// Ctrl+C copies the selected lines. A list the program pastes into (onPaste)
// takes Ctrl+V and "Pegar líneas" in its menu; the paste is told by the lines
// it added.
class TListBox : public TControl {
public:
    static constexpr ControlKind Kind = ControlKind::ListBox;
    TListBox(QWidget* parent, const ControlSettings& settings);
    TStrings* Items() { return &items_; }
    QListWidget* List() const;

private:
    void Paste(const std::function<void(TObject*)>& handler);

    TStrings items_;
};
