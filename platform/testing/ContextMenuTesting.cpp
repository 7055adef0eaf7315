#include "testing/ContextMenuTesting.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "testing/FormTesting.h"

const std::vector<MenuWay>& EveryMenuWay() {
    static const std::vector<MenuWay> ways = {MenuWay::RightClick, MenuWay::MenuKey, MenuWay::MenuKeyAlone,
                                              MenuWay::ShiftF10};
    return ways;
}

std::string NameOf(MenuWay way) {
    switch (way) {
        case MenuWay::RightClick: return "right-click";
        case MenuWay::MenuKey: return "Menu key";
        case MenuWay::MenuKeyAlone: return "Menu key alone";
        case MenuWay::ShiftF10: return "Shift+F10";
    }
    return "?";
}

QMenu* OpenMenu(QWidget* control, MenuWay way) {
    CloseMenus();
    if (way == MenuWay::RightClick) {
        auto* area = qobject_cast<QAbstractScrollArea*>(control);
        QWidget* surface = area ? area->viewport() : control;
        QPoint at = surface->rect().center();
        // On a selected row a right-click keeps the selection, as the user wants it copied.
        if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->currentIndex().isValid())
            at = view->visualRect(view->currentIndex()).center();
        QTest::mouseClick(surface, Qt::RightButton, {}, at);
        // QTest hands a widget its mouse events directly, past the window that
        // turns a right press into a context menu event; so that event is sent
        // here, as the window sends it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(surface, &event);
    } else {
        control->setFocus(Qt::OtherFocusReason);
        if (way == MenuWay::MenuKey) {
            // As X11 sends the key: first a context menu event from the
            // keyboard to the focus widget, at its text cursor, then the key
            // itself, to the menu that event opened where it opened one.
            QWidget* focus = QApplication::focusWidget();
            const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::sendEvent(focus, &event);
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : QApplication::focusWidget(), Qt::Key_Menu);
        } else if (way == MenuWay::MenuKeyAlone) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        } else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    }
    return menu;
}

std::vector<std::string> MenuEntries(const QMenu* menu) {
    std::vector<std::string> entries;
    if (!menu) return entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const std::string text = action->text().toStdString();
        entries.push_back(action->isEnabled() ? text : "[" + text + "]");
    }
    return entries;
}

void ChooseEntry(QMenu* menu, const std::string& entry) {
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        // The match is exact and on the raw action text, without the brackets MenuEntries adds. A
        // disabled entry is therefore found by its plain name and fails at the next check.
        if (action->isSeparator() || !action->isVisible() || action->text().toStdString() != entry) continue;
        ASSERT_TRUE(action->isEnabled()) << entry;
        const QPoint middle = menu->actionGeometry(action).center();
        // A menu takes the action on release, once the pointer has been over it.
        QTest::mouseMove(menu, middle);
        QTest::mouseClick(menu, Qt::LeftButton, {}, middle);
        EXPECT_FALSE(menu->isVisible()) << entry;
        return;
    }
    ADD_FAILURE() << "no entry " << entry;
}

std::string CopyFromMenu(QWidget* control, const std::string& entry, MenuWay way) {
    // An entry that copies nothing then gives "" and not the text of an earlier copy. A failed
    // assertion in ChooseEntry leaves only that function, so this one still returns "".
    QApplication::clipboard()->clear();
    ChooseEntry(OpenMenu(control, way), entry);
    return QApplication::clipboard()->text().toStdString();
}

void ExpectMenuByEveryWay(QWidget* control, const std::vector<std::string>& entries) {
    for (MenuWay way : EveryMenuWay()) {
        QMenu* menu = OpenMenu(control, way);
        ASSERT_NE(menu, nullptr) << NameOf(way);
        EXPECT_EQ(MenuEntries(menu), entries) << NameOf(way);
        // Closing the menu by Escape also clears the way for the next round.
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible()) << NameOf(way);
    }
}
