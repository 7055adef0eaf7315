#include "forms/Forms.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>

#include "forms/Button.h"
#include "forms/ControlEdges.h"
#include "forms/Dialogs.h"
#include "forms/FormEvents.h"
#include "forms/Keyboard.h"
#include "forms/Look.h"
#include "forms/QtBridge.h"
#include "forms/QtTranslations.h"
#include "forms/StandardIcons.h"
#include "forms/access/Accessibility.h"
#include "forms/access/Announcements.h"
#include "forms/access/Captions.h"
#include "forms/access/TextOnTheBus.h"
#include "forms/access/WindowAccessible.h"
#include "text/Conversions.h"

TApplication* Application = nullptr;

namespace {

// The program file's name, which titles every box; the application must exist.
AnsiString programFileName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? AnsiString("programa") : FromQString(name);
}

}  // namespace

FormAttachment AttachAll(std::vector<FormAttachment> each) {
    return [each = std::move(each)](TForm& form) {
        for (const FormAttachment& attach : each)
            if (attach) attach(form);
    };
}

// ---- TForm ----

TForm::TForm(TComponent*) : window_(std::make_unique<QWidget>()) { ShowAsFrame(window_.get()); }

// The widgets go first: while they close they may still signal the wrappers
// (a grid's scroll range, a button's click), which must be alive to hear it.
TForm::~TForm() {
    window_.reset();
    controls_.clear();
}

void TForm::Close() { window_->close(); }

// A window that opens takes the keyboard; without a window manager nothing
// else would give it, and its accelerators work only in the active window.
void TForm::Show() {
    window_->show();
    window_->activateWindow();
}

AnsiString TForm::Caption() const { return FromQString(window_->windowTitle()); }

void TForm::Build(const char* caption, Bounds bounds, const std::vector<BoundControl>& controls) {
    PlaceWindow(caption, bounds);
    for (const BoundControl& row : controls) CreateControl(row);
    ChainTabOrder();
    NameEditsByTheirLabels();
}

void TForm::PlaceWindow(const char* caption, Bounds bounds) {
    QWidget* window = window_.get();
    window->setWindowTitle(QString::fromUtf8(caption));
    ApplyFormLook(window);
    const QRect designed(bounds.left, bounds.top, bounds.width, bounds.height);
    QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    window->move(screen ? PlaceOnScreen(designed, screen->availableGeometry()) : designed.topLeft());
    window->resize(bounds.width - 2 * FrameBorder, bounds.height - CaptionBarHeight - 2 * FrameBorder);
}

void TForm::CreateControl(const BoundControl& row) {
    if (row.parent && !*row.parent)
        throw Exception(AnsiString("El control ") + row.settings.name +
                        " precede a su contenedor en el diseño");
    QWidget* parent = row.parent ? (*row.parent)->Widget() : window_.get();
    controls_.push_back(row.create(parent, row.settings));
    row.bind(controls_.back().get());
    tabStops_.push_back({parent, row.tabOrder, controls_.back()->Widget()});
}

// Tab walks each parent's controls by tab order, entering a control that takes
// no focus itself (a group box) where it stands in its parent's order.
void TForm::ChainTabOrder() {
    std::vector<QWidget*> chain;
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        std::vector<const TabStop*> children;
        for (const TabStop& stop : tabStops_)
            if (stop.parent == parent && stop.tabOrder != NoTabStop) children.push_back(&stop);
        std::stable_sort(children.begin(), children.end(),
                         [](const TabStop* x, const TabStop* y) { return x->tabOrder < y->tabOrder; });
        for (const TabStop* child : children) {
            if (child->widget->focusPolicy() & Qt::TabFocus)
                chain.push_back(child->widget);
            else
                walk(child->widget);
        }
    };
    walk(window_.get());
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    if (!chain.empty()) chain.front()->setFocus(Qt::OtherFocusReason);
}

// The caption that stands left of an edit or a result label on the same line
// tells a screen reader what it is, as a sighted user reads it: an edit takes
// its name from it (and the caption is its label); a result label keeps what it
// shows as its name, so its value is read ("" when empty), and the caption is
// its description. (A labelled-by relation would make Qt read the caption as
// the name of an empty result.)
void TForm::NameEditsByTheirLabels() {
    std::vector<QLabel*> captions;
    std::vector<QWidget*> values;
    for (const auto& control : controls_) {
        QWidget* widget = control->Widget();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (IsValue(label))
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
            const bool sameLine = c.top() < v.top() + v.height() && v.top() < c.top() + c.height();
            if (label->parentWidget() != value->parentWidget() || !sameLine || c.left() >= v.left()) continue;
            if (!best || c.left() > best->geometry().left()) best = label;
        }
        if (!best) continue;
        const QString caption = WithoutAccelerator(best->text());
        if (qobject_cast<QLineEdit*>(value)) {
            value->setAccessibleName(caption);
            best->setBuddy(value);
        } else {
            value->setAccessibleDescription(caption);
        }
    }
}

// ---- TApplication ----

TApplication::TApplication() = default;

TApplication::~TApplication() {
    DestroyForms();
    qt_.reset();
}

void TApplication::Initialize() {
    if (qt_) return;
    // Qt gets a fixed argument list: no program reads its command line. Qt
    // finds the program file itself, so the name is set once it exists.
    static char programName[] = "programa";
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    qt_ = std::make_unique<QApplication>(argc, argv);
    LoadQtTranslations();
    title_ = programFileName();
    QCoreApplication::setApplicationName(ToQString(title_));
    SetBoxTitle(title_);
    // The program file and its desktop entry share a name; a Wayland compositor
    // ties the window to the entry, and so to its icon, through it.
    QGuiApplication::setDesktopFileName(ToQString(title_));
    QApplication::setStyle(WithSharedStandardIcons(WithEdgesThatShow(QStyleFactory::create("Fusion"))));
    QApplication::setWindowIcon(MainIcon());
    QApplication::setFont(FormFont());
    InstallKeyboard(qt_.get());
    // What our interfaces answer reaches the bus through its guard, from the
    // start; and every handler's work is told to a screen reader as it ends.
    GuardTextOnTheBus();
    static const Listening handlerNotes({
        .started = BeginHandlerNotes,
        .ended = EndHandlerNotes,
    });
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

void TApplication::AdoptForm(TForm* form) {
    forms_.emplace_back(form);
    if (mainForm_) return;
    mainForm_ = form;
    SetBoxOwner(form->Window());
}

void TApplication::Run() {
    if (!qt_ || !mainForm_) return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::ShowException(const Exception* exception) {
    if (!qt_) return;
    ShowErrorBox(exception ? exception->Message : AnsiString());
}

AnsiString TApplication::Title() const { return title_; }

void TApplication::DestroyForms() {
    mainForm_ = nullptr;
    SetBoxOwner(nullptr);
    forms_.clear();
}
