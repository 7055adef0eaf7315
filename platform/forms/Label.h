#pragma once
// A caption, or (with a fixed size) a value the program writes: a result.

#include "forms/Control.h"
#include "text/AnsiString.h"

class QLabel;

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
