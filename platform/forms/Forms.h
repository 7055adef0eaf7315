#pragma once
// The form library on Qt Widgets.
//
// A program's window is a TForm subclass, TForm1, whose controls are plain
// pointer members. Its layout is data: TForm1::TFORM1, a FormLayout listing the
// window's caption and bounds and, in creation order, each control's member,
// name and bounds, with its parent, caption, tab order, click handler and style
// where it has them. CreateForm creates each control from its row (the control
// kind's constructor dresses it and wires its click), chains the tab order,
// names the controls for screen readers, hands the window to what the layout
// attaches to it (a chart) and then fires OnCreate. CreateForm runs every click
// handler through RunHandler: guarded, so no exception enters Qt, and told to
// whoever listens (forms/FormEvents.h).

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "forms/Controls.h"
#include "forms/FormEvents.h"
#include "text/AnsiString.h"
#include "text/Exceptions.h"

class QApplication;
class QWidget;
class TForm;

constexpr int NoTabStop = -1;

// Runs a call; whatever escapes it is shown with Application->ShowException,
// so no exception ever unwinds through Qt's event loop. True when nothing escaped.
bool RunGuarded(const std::function<void()>& handler);

// Runs a window's handler guarded, its start and its end told to the
// listeners (forms/FormEvents.h). The form runs every click handler of its
// layout through it.
void RunHandler(const std::function<void()>& handler);

// What a layout row may add to its member, name and bounds, given by name:
// {.parent = &TForm1::GroupBox1, .caption = "x", .tabOrder = 0}.
template <class F>
struct ControlOptions {
    TGroupBox* F::*parent = nullptr;  // absent: the window itself
    const char* caption = "";
    int tabOrder = NoTabStop;
    void (F::*onClick)(TObject* sender) = nullptr;
    ControlStyle style = {};
    void (F::*onPaste)(TObject* sender) = nullptr;  // grids and lists: Ctrl+V and the menu's paste
};

// One row of a layout. The control's kind is the type of its member, so the
// row creates the control that the member can hold and nothing else.
template <class F>
struct ControlLayout {
    template <std::derived_from<TControl> T>
    ControlLayout(T* F::*member, const char* name, Bounds bounds, ControlOptions<F> options = {})
        : kind(T::Kind),
          name(name),
          bounds(bounds),
          options(options),
          create([](QWidget* parent, const ControlSettings& settings) -> std::unique_ptr<TControl> {
              return std::make_unique<T>(parent, settings);
          }),
          bind([member](F& form, TControl* created) { form.*member = static_cast<T*>(created); }) {
        if constexpr (std::is_same_v<T, TGroupBox>) box = member;
    }

    ControlKind kind;
    const char* name;
    Bounds bounds;
    ControlOptions<F> options;
    TGroupBox* F::*box = nullptr;  // a group box's own member, which its children name as parent
    std::unique_ptr<TControl> (*create)(QWidget* parent, const ControlSettings& settings);
    std::function<void(F&, TControl*)> bind;
};

// What another layer adds to a window once its controls are built, given in
// its layout (.attach = WithChart(...)); called once per form.
using FormAttachment = std::function<void(TForm& form)>;

// Several attachments, attached in order: .attach = AttachAll({WithChart(...), ...}).
FormAttachment AttachAll(std::vector<FormAttachment> each);

template <class F>
struct FormLayout {
    const char* caption;
    Bounds bounds;  // outer position and size, frame and caption bar included
    void (F::*onCreate)(TObject* sender) = nullptr;
    std::vector<ControlLayout<F>> controls;
    FormAttachment attach = {};
};

// One layout row bound to a form object: CreateForm's non-template half.
struct BoundControl {
    TGroupBox* const* parent;  // nullptr: the window itself
    int tabOrder;
    ControlSettings settings;
    std::unique_ptr<TControl> (*create)(QWidget* parent, const ControlSettings& settings);
    std::function<void(TControl*)> bind;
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
    struct TabStop {
        QWidget* parent;
        int tabOrder;
        QWidget* widget;
    };

    void PlaceWindow(const char* caption, Bounds bounds);
    void CreateControl(const BoundControl& row);
    void ChainTabOrder();
    void NameEditsByTheirLabels();

    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TabStop> tabStops_;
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

template <class F>
void TApplication::CreateForm(F** reference) {
    F* form = new F(this);
    AdoptForm(form);
    *reference = form;

    const FormLayout<F>& layout = F::TFORM1;
    std::vector<BoundControl> bound;
    bound.reserve(layout.controls.size());
    for (const ControlLayout<F>& row : layout.controls) {
        const ControlOptions<F>& options = row.options;
        BoundControl control{options.parent ? &(form->*options.parent) : nullptr,
                             options.tabOrder,
                             {row.name, options.caption, row.bounds, options.style, {}},
                             row.create,
                             [form, bind = row.bind](TControl* created) { bind(*form, created); }};
        if (options.onClick) {
            control.settings.onClick = [form, handler = options.onClick,
                                        caption = options.caption](TObject* sender) {
                RunHandler([&] {
                    NameRunningHandler(caption);
                    (form->*handler)(sender);
                });
            };
        }
        if (options.onPaste) {
            control.settings.onPaste = [form, handler = options.onPaste](TObject* sender) {
                NameRunningHandler("Pegar");
                (form->*handler)(sender);
            };
        }
        bound.push_back(std::move(control));
    }
    form->Build(layout.caption, layout.bounds, bound);
    if (layout.attach) layout.attach(*form);
    if (layout.onCreate) (form->*layout.onCreate)(form);
}
