#include "forms/ContextMenus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "forms/Keyboard.h"
#include "forms/access/Announcements.h"
#include "forms/access/MenuEntryAccessible.h"

namespace {

// The classes here carry no meta-object of their own, so they are found among
// a widget's children by dynamic_cast (qobject_cast would take any QObject).
template <class T>
T* childOf(const QObject* parent) {
    for (QObject* child : parent->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// A window's own entry: one action on the window, which its key triggers from
// any control; each menu shows an entry of its own for it, with the key beside
// it, so that each is read with its place in its own menu.
class WindowEntry : public QObject {
public:
    WindowEntry(QWidget* window, const QString& caption, const QKeySequence& key, std::function<void()> open)
        : QObject(window), action(new QAction(caption, this)) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::move(open));
        window->addAction(action);
    }
    void addTo(QMenu* menu) const {
        QAction* entry = menu->addAction(action->text());
        entry->setShortcut(action->shortcut());
        entry->setShortcutContext(Qt::WidgetShortcut);  // the key belongs to the window's action
        entry->setShortcutVisibleInContextMenu(true);
        connect(entry, &QAction::triggered, action, &QAction::trigger);
    }
    QAction* action;
};

// The entries a control adds to its menu (AddMenuEntries).
class ControlEntries : public QObject {
public:
    ControlEntries(QWidget* control, std::function<std::vector<std::vector<MenuEntry>>()> groups)
        : QObject(control), groups(std::move(groups)) {}
    std::function<std::vector<std::vector<MenuEntry>>()> groups;
};

void addControlEntries(QWidget* control, QMenu* menu) {
    const ControlEntries* entries = childOf<ControlEntries>(control);
    if (!entries) return;
    for (const std::vector<MenuEntry>& group : entries->groups()) {
        if (group.empty()) continue;
        menu->addSeparator();
        for (const MenuEntry& entry : group) {
            QAction* action = menu->addAction(entry.caption);
            action->setShortcut(entry.key);
            action->setShortcutContext(Qt::WidgetShortcut);  // the key belongs to the control
            action->setShortcutVisibleInContextMenu(true);
            action->setEnabled(entry.enabled);
            QObject::connect(action, &QAction::triggered, control, entry.act);
        }
    }
}

// A control's context menu, built anew each time it opens (what it offers
// depends on the moment: a selection, the clipboard, the edit's undo).
class ContextMenu : public QObject {
public:
    ContextMenu(QWidget* control, std::function<void(QMenu*)> fill)
        : QObject(control), control_(control), fill_(std::move(fill)) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scroll area (grid, list) gives the position in its viewport's coordinates.
        connect(control, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { open(surface()->mapToGlobal(at), false); });
        control->installEventFilter(this);
    }

protected:
    // X11 sends the Menu key as a context menu event from the keyboard (and
    // the key itself after it, to the menu then open); other platforms send
    // only the key, and none sends Shift+F10 as anything else.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool fromKeyboard =
            (event->type() == QEvent::ContextMenu &&
             static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) ||
            (event->type() == QEvent::KeyPress && IsContextMenuKey(static_cast<QKeyEvent*>(event)));
        if (!fromKeyboard) return false;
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

    // A menu with nothing in it does not open.
    void open(const QPoint& global, bool fromKeyboard) {
        delete menu_;
        menu_ = new QMenu(control_);
        fill_(menu_);
        if (WindowEntry* entry = childOf<WindowEntry>(control_->window())) {
            if (!menu_->isEmpty()) menu_->addSeparator();
            entry->addTo(menu_);
        }
        if (menu_->isEmpty()) return;
        PopUpMenu(menu_, global, fromKeyboard);
    }

    QWidget* control_;
    std::function<void(QMenu*)> fill_;
    QPointer<QMenu> menu_;
};

}  // namespace

void PopUpMenu(QMenu* menu, const QPoint& global, bool fromKeyboard) {
    ReadMenuKeysAloud();
    // Closed, the menu leaves the keyboard where it was; a screen reader is
    // told so, as the window's activation no longer tells it (a view tells
    // its current cell itself).
    QObject::connect(menu, &QMenu::aboutToHide, menu, [window = QPointer<QWidget>(menu->parentWidget())] {
        QTimer::singleShot(0, [window] {
            QWidget* focus = QApplication::focusWidget();
            if (!window || !focus || focus->window() != window->window() || !focus->isActiveWindow() ||
                QApplication::activePopupWidget() || qobject_cast<QAbstractItemView*>(focus) ||
                !QAccessible::isActive())
                return;
            QAccessibleEvent back(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        });
    });
    menu->popup(global);
    if (!fromKeyboard) return;
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            break;
        }
    }
}

void CopyAndAnnounce(QWidget* control, const CopiedText& copy) {
    if (copy.text.isEmpty()) return;
    QGuiApplication::clipboard()->setText(copy.text);
    if (control) Announce(control, copy.announcement);
}

void InstallContextMenu(QWidget* control, std::function<CopiedText()> copySelected,
                        std::function<CopiedText()> copyAll, MenuPaste paste) {
    new ContextMenu(control, [control, copySelected = std::move(copySelected), copyAll = std::move(copyAll),
                              paste = std::move(paste)](QMenu* menu) {
        const CopiedText selected = copySelected();
        const CopiedText all = copyAll();
        QAction* copy = menu->addAction(QStringLiteral("Copiar"));
        // The key that copies the same from the control, shown as the editor's menu shows it.
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        copy->setShortcutVisibleInContextMenu(true);
        copy->setEnabled(!selected.text.isEmpty());
        QObject::connect(copy, &QAction::triggered, control,
                         [control, selected] { CopyAndAnnounce(control, selected); });
        QAction* copyEverything = menu->addAction(QStringLiteral("Copiar todo"));
        copyEverything->setEnabled(!all.text.isEmpty());
        QObject::connect(copyEverything, &QAction::triggered, control,
                         [control, all] { CopyAndAnnounce(control, all); });
        if (paste.paste) {
            QAction* pasteEntry = menu->addAction(paste.caption);
            pasteEntry->setShortcut(QKeySequence::Paste);
            pasteEntry->setShortcutContext(
                Qt::WidgetShortcut);  // Ctrl+V belongs to the control, not to the menu
            pasteEntry->setShortcutVisibleInContextMenu(true);
            pasteEntry->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
            QObject::connect(pasteEntry, &QAction::triggered, control, paste.paste);
        }
        addControlEntries(control, menu);
    });
}

void AddMenuEntries(QWidget* control, std::function<std::vector<std::vector<MenuEntry>>()> groups) {
    delete childOf<ControlEntries>(control);
    new ControlEntries(control, std::move(groups));
}

void InstallEditorMenu(QLineEdit* edit) {
    new ContextMenu(edit, [edit](QMenu* menu) {
        // Qt's own menu, whose entries act on the edit; taken over by this one.
        QMenu* standard = edit->createStandardContextMenu();
        for (QAction* action : standard->actions()) {
            if (action->parent() == standard) action->setParent(menu);
            menu->addAction(action);
        }
        delete standard;
    });
}

void InstallWindowEntryMenu(QWidget* control) {
    new ContextMenu(control, [](QMenu*) {});
}

void SetWindowEntry(QWidget* window, const QString& caption, const QKeySequence& key,
                    std::function<void()> call) {
    delete childOf<WindowEntry>(window);
    if (call) new WindowEntry(window, caption, key, std::move(call));
}
