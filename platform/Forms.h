#pragma once
// The form library on Qt Widgets.
//
// A program's window is a TForm subclass, TForm1, whose controls are plain
// pointer members. Its layout is data: TForm1::TFORM1, a FormLayout listing the
// window's caption and bounds and, in creation order, each control's member,
// parent, caption, bounds, tab order and click handler. CreateForm builds the
// widgets from it, binds them to the members, wires the clicks and then fires
// OnCreate. Every click handler runs inside one guard (RunGuarded) that hands
// what escapes to Application->ShowException, so no exception enters Qt.

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "AnsiString.h"
#include "Controls.h"
#include "Exceptions.h"

class QApplication;
class QWidget;

template <class F>
using ControlMember = std::variant<TLabel* F::*, TEdit* F::*, TButton* F::*, TGroupBox* F::*,
                                   TStringGrid* F::*, TListBox* F::*>;

enum class ControlKind { Label, Edit, Button, GroupBox, StringGrid, ListBox };

constexpr int NoTabStop = -1;

template <class F>
struct ControlLayout {
    ControlMember<F> member;
    const char* name;
    TGroupBox* F::* parent = nullptr;  // nullptr: the window itself
    const char* caption = "";
    Bounds bounds = {};
    int tabOrder = NoTabStop;
    void (F::*onClick)(TObject* sender) = nullptr;
    ControlStyle style = {};
};

template <class F>
struct FormLayout {
    const char* caption;
    Bounds bounds;  // outer position and size, frame and caption bar included
    void (F::*onCreate)(TObject* sender) = nullptr;
    std::vector<ControlLayout<F>> controls;
};

// One layout row with its member and handler bound to a form object.
struct BoundControl {
    ControlKind kind;
    const char* name;
    TGroupBox* const* parent;
    const char* caption;
    Bounds bounds;
    int tabOrder;
    ControlStyle style;
    std::function<void(TControl*)> bind;
    std::function<void(TObject*)> onClick;
};

class TApplication;

class TForm : public TComponent {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    void Close();
    void Show();
    AnsiString Caption() const;
    QWidget* Window() const { return window_.get(); }

    // Builds the controls of a layout; CreateForm's non-template half.
    void Build(const char* caption, Bounds bounds, const std::vector<BoundControl>& controls);

private:
    TControl* CreateControl(ControlKind kind, QWidget* parent);
    void NameEditsByTheirLabels();

    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<TControl>> controls_;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    template <class F>
    void CreateForm(F** reference);
    void Run();
    void ShowException(const Exception* exception);

    // The title of every box: the program file's name.
    AnsiString Title() const;
    TForm* MainForm() const { return mainForm_; }
    // Destroys every form created so far (the platform does it at the end; tests
    // do it between cases).
    void DestroyForms();

private:
    void AdoptForm(TForm* form);

    std::unique_ptr<QApplication> qt_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    AnsiString title_;
};

extern TApplication* Application;

// Runs a handler; whatever escapes it is shown with Application->ShowException.
void RunGuarded(const std::function<void()>& handler);

template <class F>
void TApplication::CreateForm(F** reference) {
    F* form = new F(this);
    AdoptForm(form);
    *reference = form;

    const FormLayout<F>& layout = F::TFORM1;
    std::vector<BoundControl> bound;
    bound.reserve(layout.controls.size());
    for (const ControlLayout<F>& row : layout.controls) {
        BoundControl control{static_cast<ControlKind>(row.member.index()),
                             row.name,
                             row.parent ? &(form->*row.parent) : nullptr,
                             row.caption,
                             row.bounds,
                             row.tabOrder,
                             row.style,
                             [form, member = row.member](TControl* created) {
                                 std::visit(
                                     [&](auto slot) {
                                         using Pointer = std::remove_reference_t<decltype(form->*slot)>;
                                         form->*slot = static_cast<Pointer>(created);
                                     },
                                     member);
                             },
                             {}};
        if (row.onClick) {
            control.onClick = [form, handler = row.onClick](TObject* sender) { (form->*handler)(sender); };
        }
        bound.push_back(std::move(control));
    }
    form->Build(layout.caption, layout.bounds, bound);
    if (layout.onCreate) (form->*layout.onCreate)(form);
}
