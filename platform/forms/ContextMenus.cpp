#include "forms/ContextMenus.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QWidget>

#include "forms/Keyboard.h"

namespace {

// The classes here carry no meta-object of their own, so they are found among
// a widget's children by dynamic_cast (qobject_cast would take any QObject).
template <class T>
T* childOf(const QObject* parent) {
    for (QObject* child : parent->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// A window's own entry: one action, which its key triggers from any control
// of the window and every menu of its controls shows, with the key beside it.
class WindowEntry : public QObject {
public:
    WindowEntry(QWidget* window, const QString& caption, const QKeySequence& key, std::function<void()> open)
        : QObject(window), action(new QAction(caption, this)) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, std::move(open));
        window->addAction(action);
    }
    QAction* action;
};

class ContextMenu : public QObject {
public:
    ContextMenu(QWidget* control, std::function<QString()> copySelected, std::function<QString()> copyAll)
        : QObject(control),
          control_(control),
          selectedText_(std::move(copySelected)),
          allText_(std::move(copyAll)) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scroll area (grid, list) gives the position in its viewport's coordinates.
        connect(control, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { open(surface()->mapToGlobal(at), false); });
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !IsContextMenuKey(static_cast<QKeyEvent*>(event)))
            return false;
        open(surface()->mapToGlobal(keyboardPosition()), true);
        return true;
    }

private:
    QWidget* surface() const {
        auto* view = qobject_cast<QAbstractItemView*>(control_);
        return view ? view->viewport() : control_;
    }

    // From the keyboard the menu opens at the current row where it is in
    // view, else at the control's middle.
    QPoint keyboardPosition() const {
        if (auto* view = qobject_cast<QAbstractItemView*>(control_)) {
            const QRect row = view->visualRect(view->currentIndex());
            if (row.isValid() && view->viewport()->rect().intersects(row))
                return QPoint(view->viewport()->rect().center().x(), row.center().y());
        }
        return surface()->rect().center();
    }

    void build() {
        menu_ = new QMenu(control_);
        copy_ = menu_->addAction(QStringLiteral("Copiar"));
        copyAll_ = menu_->addAction(QStringLiteral("Copiar todo"));
        separator_ = menu_->addSeparator();
        connect(copy_, &QAction::triggered, this, [this] { toClipboard(selectedText_()); });
        connect(copyAll_, &QAction::triggered, this, [this] { toClipboard(allText_()); });
    }

    static void toClipboard(const QString& text) {
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    }

    // Opened from the keyboard, its first entry that can be chosen is the
    // current one, so Enter chooses it and a screen reader reads it.
    void open(const QPoint& global, bool fromKeyboard) {
        if (!menu_) build();
        copy_->setEnabled(!selectedText_().isEmpty());
        copyAll_->setEnabled(!allText_().isEmpty());
        WindowEntry* opener = childOf<WindowEntry>(control_->window());
        separator_->setVisible(opener != nullptr);
        if (opener && !menu_->actions().contains(opener->action)) menu_->addAction(opener->action);
        menu_->popup(global);
        if (!fromKeyboard) return;
        for (QAction* action : menu_->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                menu_->setActiveAction(action);
                break;
            }
        }
    }

    QWidget* control_;
    std::function<QString()> selectedText_;
    std::function<QString()> allText_;
    QMenu* menu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* copyAll_ = nullptr;
    QAction* separator_ = nullptr;
};

}  // namespace

void InstallContextMenu(QWidget* control, std::function<QString()> copySelected,
                        std::function<QString()> copyAll) {
    new ContextMenu(control, std::move(copySelected), std::move(copyAll));
}

void SetWindowEntry(QWidget* window, const QString& caption, const QKeySequence& key,
                    std::function<void()> call) {
    delete childOf<WindowEntry>(window);
    if (call) new WindowEntry(window, caption, key, std::move(call));
}
