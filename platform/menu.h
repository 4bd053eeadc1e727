#pragma once
// Menus built from one description per menu resource, with check and enable
// states by command id and by top-level position.
#include "platform/win_types.h"

#include <QMetaObject>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QMenuBar;
class QAction;
class QMenu;

namespace platform {

struct MenuItem {
    std::string text;                 // with & mnemonics
    int id = 0;                       // command id; 0 for pop-ups and separators
    std::vector<MenuItem> items;      // a pop-up when not empty
    bool separator = false;
    bool checked = false;
    bool grayed = false;
    bool helpRight = false;           // placed at the right end of the bar
};
using MenuDesc = std::vector<MenuItem>;

inline MenuItem command(std::string text, int id, bool checked = false)
{
    return MenuItem{std::move(text), id, {}, false, checked, false, false};
}
inline MenuItem popup(std::string text, std::vector<MenuItem> items, bool grayed = false)
{
    return MenuItem{std::move(text), 0, std::move(items), false, false, grayed, false};
}
inline MenuItem separator() { return MenuItem{{}, 0, {}, true, false, false, false}; }
inline MenuItem helpItem(std::string text, int id) { return MenuItem{std::move(text), id, {}, false, false, false, true}; }
inline MenuItem helpPopup(std::string text, std::vector<MenuItem> items)
{
    return MenuItem{std::move(text), 0, std::move(items), false, false, false, true};
}

class Menu {
public:
    explicit Menu(MenuDesc desc) : items_(std::move(desc)) {}
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void CheckMenuItem(int id, UINT flags);
    // By command id, or with MF_BYPOSITION by top-level position.
    void EnableMenuItem(int idOrPosition, UINT flags);

    bool isChecked(int id) const;
    bool isGrayed(int id) const;
    bool isTopGrayed(int position) const;
    // Whether the user can choose the command: it and every pop-up above it enabled.
    bool canChoose(int id) const;
    const MenuDesc& items() const { return items_; }

    // Fills a menu bar; chosen commands go to onCommand.
    void attach(QMenuBar* bar, std::function<void(int)> onCommand);

private:
    const MenuItem* find(int id) const;
    MenuItem* find(int id) { return const_cast<MenuItem*>(std::as_const(*this).find(id)); }
    void sync();
    MenuDesc items_;
    std::map<const MenuItem*, QAction*> actions_;
    QMetaObject::Connection barGone_;
};

} // namespace platform
