#pragma once
// A push button, and the group box that frames other controls: the two
// controls that show only their caption.

#include "forms/Control.h"
#include "text/AnsiString.h"

class QPushButton;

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
