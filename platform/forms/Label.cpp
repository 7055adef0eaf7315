#include "forms/Label.h"

#include <QLabel>

#include "forms/ContextMenus.h"
#include "forms/Keyboard.h"
#include "forms/Look.h"
#include "forms/QtBridge.h"
#include "forms/WholeText.h"
#include "forms/access/Accessibility.h"
#include "forms/access/Announcements.h"
#include "forms/access/Captions.h"

// Labels draw their text from the top-left corner, as the designed layouts
// expect. A result label may have its own background, a colour of the palette
// so that it stands out from the window's face.
TLabel::TLabel(QWidget* parent, const ControlSettings& settings)
    : TControl(settings.style.autoSize ? new QLabel(parent) : NewElidingLabel(parent), settings) {
    QLabel* label = Label();
    // A label of fixed size shows a value (a result), not a caption: it is read
    // as that value, and a value too long for it is cut with an ellipsis.
    if (!settings.style.autoSize) {
        MarkAsValue(label);
        ShowWholeTextOnHover(label);
        InstallContextMenu(
            label,
            [label] {
                return CopiedText{label->selectedText(), "Copiado: " + label->selectedText()};
            },
            [label] {
                return CopiedText{label->text(), "Copiado: " + label->text()};
            });
    } else if (!settings.style.selectable) {
        InstallWindowEntryMenu(label);  // a caption selected and copied keeps Qt's menu for it
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetAutoSize(settings.style.autoSize);
    SetCaption(settings.caption);
    if (settings.style.color == TColor::clHighlightText) ShowAsResult(label);
    if (settings.style.selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
QLabel* TLabel::Label() const { return static_cast<QLabel*>(Widget()); }
AnsiString TLabel::Caption() const { return FromQString(Label()->text()); }
void TLabel::SetCaption(const AnsiString& caption) {
    Label()->setText(ToQString(caption));
    // A caption is named without the blanks that pad it in the layout; a
    // value is named by what it shows.
    if (!IsValue(Label())) Label()->setAccessibleName(WithoutAccelerator(Label()->text()));
    if (autoSize_) Label()->resize(Label()->sizeHint());
    NoteText(Label());
}
void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Label()->setWordWrap(false);
    if (autoSize_) Label()->resize(Label()->sizeHint());
}
