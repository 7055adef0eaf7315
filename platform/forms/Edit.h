#pragma once
// A single-line edit field.

#include "forms/Control.h"
#include "text/AnsiString.h"

class QLineEdit;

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
