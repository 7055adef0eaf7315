/*
 * Builds windows from tables of controls and runs the application around them. Initialize creates
 * the QApplication and must come before any form is made; AdoptForm then registers the forms, and
 * Run shows the first and enters the event loop. Button clicks pass through RunGuarded, which
 * turns an exception into an error box titled by the application. Application is the global that
 * the boxes use to find their title and, with no window active, their parent.
 */
#include "Forms.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <new>

#include "Conversions.h"
#include "Keyboard.h"
#include "Look.h"
#include "QtBridge.h"

TApplication* Application = nullptr;

namespace {

// The program file's name, which titles every box.
AnsiString programFileName() {
    // The error_code overload reports a failure without throwing, and then a plain default name is
    // used. stem drops the directory and the last extension.
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? AnsiString("programa") : AnsiString(path.stem().string());
}

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::Button || kind == ControlKind::StringGrid ||
           kind == ControlKind::ListBox;
}

QString withoutAccelerator(QString caption) {
    // A doubled & stands for a real one, so it is set aside while single marks are removed: "Uno
    // && &Dos" becomes "Uno & Dos". Trimming drops the spaces that pad a caption.
    caption.replace("&&", QString(QChar(0x1)));
    caption.remove('&');
    caption.replace(QChar(0x1), "&");
    return caption.trimmed();
}

}  // namespace

QWidget* BoxParent() {
    // An open modal window comes first, so a box raised from within a dialog belongs to that
    // dialog and not to the window behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    TForm* main = Application ? Application->MainForm() : nullptr;
    return main ? main->Window() : nullptr;
}

void ShowBox(int icon, const AnsiString& text) {
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), ToQString(Application->Title()), ToQString(text),
                    QMessageBox::Ok, BoxParent());
    // Messages can quote what the user typed, and plain text shows any markup in it literally.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText("Aceptar");
    ExecReturningFocus(box);
}

void RunGuarded(const std::function<void()>& handler) {
    // The failure is kept as a copy of its message and shown after the catch has ended, so the
    // box's event loop does not run inside a handler.
    std::unique_ptr<Exception> failure;
    try {
        handler();
    } catch (const Exception& exception) {
        failure = std::make_unique<Exception>(exception.Message);
    } catch (const std::bad_alloc&) {
        failure = std::make_unique<Exception>("Memoria insuficiente");
    } catch (...) {
        failure = std::make_unique<Exception>("");
    }
    if (!failure || !Application) return;
    try {
        Application->ShowException(failure.get());
    } catch (...) {
        // Nothing may unwind into Qt's event loop, not even a failed error box.
    }
}

// ---- TForm ----

TForm::TForm(TComponent*) : window_(std::make_unique<QWidget>()) {}

TForm::~TForm() = default;

void TForm::Close() { window_->close(); }

void TForm::Show() { window_->show(); }

AnsiString TForm::Caption() const { return FromQString(window_->windowTitle()); }

TControl* TForm::CreateControl(ControlKind kind, QWidget* parent) {
    std::unique_ptr<TControl> control;
    switch (kind) {
        case ControlKind::Label: control = std::make_unique<TLabel>(parent); break;
        case ControlKind::Edit: control = std::make_unique<TEdit>(parent); break;
        case ControlKind::Button: control = std::make_unique<TButton>(parent); break;
        case ControlKind::GroupBox: control = std::make_unique<TGroupBox>(parent); break;
        case ControlKind::StringGrid: control = std::make_unique<TStringGrid>(parent); break;
        case ControlKind::ListBox: control = std::make_unique<TListBox>(parent); break;
    }
    // The form owns its controls from here on; the raw pointer returned stays valid as long as
    // controls_ keeps the control.
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

void TForm::Build(const char* caption, Bounds bounds, const std::vector<BoundControl>& controls) {
    QWidget* window = window_.get();
    window->setWindowTitle(QString::fromUtf8(caption));
    ApplyFormLook(window);
    window->move(bounds.left, bounds.top);
    // The bounds include the frame and the caption bar, while a QWidget's size does not, so both
    // are taken off.
    window->resize(bounds.width - 2 * FrameBorder, bounds.height - CaptionBarHeight - 2 * FrameBorder);

    struct Placed {
        QWidget* parent;
        int tabOrder;
        bool focusable;
        QWidget* widget;
    };
    std::vector<Placed> placed;

    for (const BoundControl& row : controls) {
        // parent is the address of a pointer that is still null if the container's own row has not
        // been bound, so a container has to stand before its contents.
        if (row.parent && !*row.parent) throw Exception(AnsiString("El control ") + row.name +
                                                        " precede a su contenedor en el diseño");
        QWidget* parent = row.parent ? (*row.parent)->Widget() : window;
        TControl* control = CreateControl(row.kind, parent);
        QWidget* widget = control->Widget();
        widget->setObjectName(row.name);
        widget->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);

        switch (row.kind) {
            case ControlKind::Label: {
                auto* label = static_cast<TLabel*>(control);
                label->SetAutoSize(row.style.autoSize);
                label->SetCaption(row.caption);
                if (row.style.color == TColor::clHighlightText) {
                    QPalette palette = widget->palette();
                    palette.setColor(QPalette::Window, palette.color(QPalette::HighlightedText));
                    widget->setPalette(palette);
                    widget->setAutoFillBackground(true);
                }
                if (row.style.selectable) {
                    label->Label()->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                            Qt::TextSelectableByKeyboard);
                }
                break;
            }
            case ControlKind::Edit: static_cast<TEdit*>(control)->SetText(row.caption); break;
            case ControlKind::Button: static_cast<TButton*>(control)->SetCaption(row.caption); break;
            case ControlKind::GroupBox: static_cast<TGroupBox*>(control)->SetCaption(row.caption); break;
            case ControlKind::StringGrid:
                static_cast<TStringGrid*>(control)->SetColWidths(row.style.colWidths);
                break;
            case ControlKind::ListBox: break;
        }

        if (row.style.accessibleName) widget->setAccessibleName(QString::fromUtf8(row.style.accessibleName));
        row.bind(control);
        if (row.onClick && row.kind == ControlKind::Button) {
            // The handler is copied into the lambda, as the table may be gone by the time of a
            // click. With window as the context, the connection ends when the window does.
            QObject::connect(static_cast<TButton*>(control)->PushButton(), &QPushButton::clicked, window,
                             [handler = row.onClick, control] { RunGuarded([&] { handler(control); }); });
        }
        placed.push_back({parent, row.tabOrder, takesFocus(row.kind), widget});
    }

    // Tab walks each parent's controls by tab order, entering a group box where
    // it stands in its parent's order.
    std::vector<QWidget*> chain;
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        std::vector<const Placed*> children;
        // A group box without a tab stop is skipped together with its contents, as the walk never
        // enters it.
        for (const Placed& p : placed)
            if (p.parent == parent && p.tabOrder != NoTabStop) children.push_back(&p);
        // Controls with equal tab orders keep the order of the table.
        std::stable_sort(children.begin(), children.end(),
                         [](const Placed* x, const Placed* y) { return x->tabOrder < y->tabOrder; });
        for (const Placed* child : children) {
            if (child->focusable) chain.push_back(child->widget);
            else walk(child->widget);
        }
    };
    walk(window);
    // Each call links one pair, so the chain must be laid from its first control to its last.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    if (!chain.empty()) chain.front()->setFocus(Qt::OtherFocusReason);

    // Comes last because it compares the positions and captions of all the controls.
    NameEditsByTheirLabels();
}

// A screen reader names an edit (or a fixed result label) by the caption of the
// label that stands left of it on the same line, as a sighted user reads it.
void TForm::NameEditsByTheirLabels() {
    std::vector<QLabel*> captions;
    std::vector<QWidget*> values;
    for (const auto& control : controls_) {
        QWidget* widget = control->Widget();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label that is selectable, wraps its text or paints its background counts as a
            // value; the remaining ones are captions that may name something.
            if (label->textInteractionFlags() & Qt::TextSelectableByMouse || label->wordWrap() ||
                label->autoFillBackground())
                values.push_back(label);
            else
                captions.push_back(label);
        } else if (qobject_cast<QLineEdit*>(widget)) {
            values.push_back(widget);
        }
    }
    for (QWidget* value : values) {
        QLabel* best = nullptr;
        const QRect v = value->geometry();
        for (QLabel* label : captions) {
            const QRect c = label->geometry();
            // Same line means that the vertical spans overlap: a caption at 20 with height 13 and
            // an edit at 16 with height 21 do, as 20 < 37 and 16 < 33.
            const bool sameLine = c.top() < v.top() + v.height() && v.top() < c.top() + c.height();
            // Geometry is relative to the parent, so positions compare only between controls of
            // one container.
            if (label->parentWidget() != value->parentWidget() || !sameLine || c.left() >= v.left()) continue;
            // Of several captions to the left, the one furthest right is the nearest.
            if (!best || c.left() > best->geometry().left()) best = label;
        }
        if (!best) continue;
        value->setAccessibleName(withoutAccelerator(best->text()));
        // The buddy lets the caption's accelerator move the focus to the edit; a result label only
        // takes the name.
        if (qobject_cast<QLineEdit*>(value)) best->setBuddy(value);
    }
}

// ---- TApplication ----

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // Widgets must be gone before the QApplication is destroyed, so the forms go first.
    DestroyForms();
    qt_.reset();
}

void TApplication::Initialize() {
    // A second call changes nothing, and title, style and font stay as first set.
    if (qt_) return;
    title_ = programFileName();
    // Qt gets a fixed argument list: no program reads its command line.
    static std::string programName = title_.str();
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and not local.
    static int argc = 1;
    static char* argv[] = {programName.data(), nullptr};
    qt_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(MainIcon());
    QApplication::setFont(FormFont());
    InstallKeyboard(qt_.get());
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

void TApplication::AdoptForm(TForm* form) {
    forms_.emplace_back(form);
    // The first form adopted becomes the main one, which Run shows; later forms leave it in place.
    if (!mainForm_) mainForm_ = form;
}

void TApplication::Run() {
    // Without Initialize or an adopted form there is nothing to run, and the call returns at once.
    if (!qt_ || !mainForm_) return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::ShowException(const Exception* exception) {
    if (!qt_) return;
    ShowBox(QMessageBox::Critical, exception ? exception->Message : AnsiString());
}

AnsiString TApplication::Title() const { return title_; }

void TApplication::DestroyForms() {
    // Cleared before the forms are destroyed, so that BoxParent cannot be handed a form that is
    // already going away.
    mainForm_ = nullptr;
    forms_.clear();
}
