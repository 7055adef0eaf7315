#pragma once
// The context menus of a window's grids, lists and results, opened as a user
// opens them and chosen from as a user chooses.

#include <string>
#include <vector>

class QMenu;
class QWidget;

// The Menu key as X11 sends it (a context menu event from the keyboard, then
// the key) and as a platform that sends the key alone does.
enum class MenuWay { RightClick, MenuKey, MenuKeyAlone, ShiftF10 };
const std::vector<MenuWay>& EveryMenuWay();
std::string NameOf(MenuWay way);

// Opens the control's context menu: a right-click on its current row (a grid
// or list with one) or its middle, or the key on the control once it has the
// focus. Gives the menu that opened, or nullptr.
QMenu* OpenMenu(QWidget* control, MenuWay way = MenuWay::RightClick);

// The menu's visible entries in order, a disabled one in brackets: "[Copiar]".
std::vector<std::string> MenuEntries(const QMenu* menu);

// Clicks the entry (it must be there and enabled); the menu closes.
void ChooseEntry(QMenu* menu, const std::string& entry);

// Opens the control's menu and chooses the entry; gives the clipboard's text
// afterwards ("" cleared beforehand).
std::string CopyFromMenu(QWidget* control, const std::string& entry, MenuWay way = MenuWay::RightClick);

// The menu opens by every way with these entries, and Escape closes it.
void ExpectMenuByEveryWay(QWidget* control, const std::vector<std::string>& entries);
