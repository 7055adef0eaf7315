#include "forms/access/MenuEntryAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include "forms/access/Captions.h"
#include "forms/access/PlatformBridge.h"

namespace {

// The menu that shows the action: each of our menus builds its own entries,
// so an entry is in one menu only.
QMenu* menuOf(const QAction* action) {
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntryAccessible(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    // The caption, then the key after a tab, as Qt writes its own entries.
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name)
            return WithoutAccelerator(action_->text()) + QLatin1Char('\t') +
                   action_->shortcut().toString(QKeySequence::NativeText);
        if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focusable = action_->isEnabled();
        state.focused = menu_->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Chosen as Enter chooses it: the menu closes, then the entry acts.
    void doAction(const QString& name) override {
        if (name != pressAction() || !isValid() || !action_->isEnabled()) return;
        QPointer<QAction> action = action_;
        menu_->hide();
        if (action) action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// Entries whose key is shown beside them and not already in their caption;
// every other action keeps Qt's own interface.
QAccessibleInterface* entriesWithKeys(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !action || action->isSeparator() || action->menu() ||
        action->shortcut().isEmpty() || !action->isShortcutVisibleInContextMenu() ||
        action->text().contains(QLatin1Char('\t')))
        return nullptr;
    QMenu* menu = menuOf(action);
    return menu ? new MenuEntryAccessible(action, menu) : nullptr;
}

// Opening and closing a menu, X11's keyboard grab has Qt tell the bus that
// the window under it became active, though it never stopped being so: a
// screen reader then says the window again after the menu's entry, takes the
// window, not the entry, for where the keyboard is (its where-am-I gives the
// window), and, the menu closed, leaves unsaid the control the keyboard is
// back on. A window's activation reaches the bus only when it changes.
QAccessible::UpdateHandler passOn = nullptr;
constexpr const char* ToldActive = "activationToldToTheBus";

bool isActivationUnchanged(QAccessibleEvent* event) {
    if (event->type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
        return false;
    auto* window = qobject_cast<QWidget*>(event->object());
    if (!window || !window->isWindow()) return false;
    const QVariant told = window->property(ToldActive);
    const bool active = window->isActiveWindow();
    window->setProperty(ToldActive, active);
    // Before the first menu nothing was kept: one of its menus open, the window stayed as it was.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const bool underMenu = menu && menu->parentWidget() && menu->parentWidget()->window() == window;
    return underMenu || (told.isValid() && told.toBool() == active);
}

void withoutActivationUnchanged(QAccessibleEvent* event) {
    if (isActivationUnchanged(event)) return;
    if (passOn)
        passOn(event);
    else
        TellPlatformBridge(event);
}

}  // namespace

void ReadMenuKeysAloud() {
    static const bool installed = [] {
        QAccessible::installFactory(entriesWithKeys);
        passOn = QAccessible::installUpdateHandler(withoutActivationUnchanged);
        return true;
    }();
    (void)installed;
}
