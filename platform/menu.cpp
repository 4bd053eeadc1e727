/*
 * Keeps a menu tree as plain MenuItem data, answers queries about check and gray state, and
 * mirrors that state onto Qt actions. attach builds the bar and maps each item's address to its
 * action; each state change updates the data first, then sync copies it to the actions. Once the
 * bar is destroyed the map is emptied, so later syncs touch nothing.
 */
#include "platform/menu.h"

#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace platform {

namespace {

// Depth-first, in order, skipping separators; an item with children is only searched, never
// matched by id, and the first match wins. pathEnabled comes out true only if no item on the path
// is grayed, so a grayed parent makes its enabled child unchoosable.
const MenuItem* findIn(const std::vector<MenuItem>& items, int id, bool* pathEnabled)
{
    for (const auto& item : items) {
        if (item.separator) continue;
        if (!item.items.empty()) {
            bool inner = true;
            if (const MenuItem* found = findIn(item.items, id, &inner)) {
                if (pathEnabled) *pathEnabled = !item.grayed && inner;
                return found;
            }
        } else if (item.id == id) {
            if (pathEnabled) *pathEnabled = !item.grayed;
            return &item;
        }
    }
    return nullptr;
}

// Each byte is read as one Latin-1 character.
QString menuText(const std::string& text) { return QString::fromLatin1(text.c_str()); }

} // namespace

// Drops the destroyed-bar hook so it cannot clear actions_ of a Menu that no longer exists.
Menu::~Menu() { QObject::disconnect(barGone_); }

const MenuItem* Menu::find(int id) const { return findIn(items_, id, nullptr); }

void Menu::CheckMenuItem(int id, UINT flags)
{
    if (MenuItem* item = find(id)) item->checked = (flags & MF_CHECKED) != 0;
    sync();
}

void Menu::EnableMenuItem(int idOrPosition, UINT flags)
{
    const bool grayed = (flags & MF_GRAYED) != 0;
    // By position, only top-level items count; an out-of-range position is ignored.
    if (flags & MF_BYPOSITION) {
        if (idOrPosition >= 0 && static_cast<std::size_t>(idOrPosition) < items_.size())
            items_[static_cast<std::size_t>(idOrPosition)].grayed = grayed;
    } else if (MenuItem* item = find(idOrPosition)) {
        item->grayed = grayed;
    }
    sync();
}

bool Menu::isChecked(int id) const
{
    const MenuItem* item = find(id);
    return item && item->checked;
}

bool Menu::isGrayed(int id) const
{
    const MenuItem* item = find(id);
    return item && item->grayed;
}

bool Menu::isTopGrayed(int position) const
{
    return position >= 0 && static_cast<std::size_t>(position) < items_.size()
           && items_[static_cast<std::size_t>(position)].grayed;
}

bool Menu::canChoose(int id) const
{
    bool enabled = false;
    return findIn(items_, id, &enabled) && enabled;
}

void Menu::attach(QMenuBar* bar, std::function<void(int)> onCommand)
{
    actions_.clear();
    // A std::function so the lambda can call itself for nested submenus; it captures by reference
    // and is used only during this call.
    std::function<void(QMenu*, const std::vector<MenuItem>&)> fill = [&](QMenu* menu, const std::vector<MenuItem>& items) {
        for (const auto& item : items) {
            if (item.separator) {
                menu->addSeparator();
            } else if (!item.items.empty()) {
                QMenu* sub = menu->addMenu(menuText(item.text));
                actions_[&item] = sub->menuAction();
                fill(sub, item.items);
            } else {
                QAction* action = menu->addAction(menuText(item.text));
                const int id = item.id;
                // Choosing a checked item toggles it; check marks are the program's to set.
                QObject::connect(action, &QAction::triggered, action, [onCommand, id, action](bool checked) {
                    // Qt flips a checkable action before emitting triggered; setting it back
                    // undoes that flip.
                    if (action->isCheckable()) action->setChecked(!checked);
                    onCommand(id);
                });
                actions_[&item] = action;
            }
        }
    };
    for (const auto& item : items_) {
        if (item.helpRight) {
            // The help item stands at the right end, in a bar of its own in the corner.
            auto* corner = new QMenuBar(bar);
            if (!item.items.empty()) {
                QMenu* sub = corner->addMenu(menuText(item.text));
                actions_[&item] = sub->menuAction();
                fill(sub, item.items);
            } else {
                QAction* action = corner->addAction(menuText(item.text));
                const int id = item.id;
                QObject::connect(action, &QAction::triggered, action, [onCommand, id] { onCommand(id); });
                actions_[&item] = action;
            }
            bar->setCornerWidget(corner, Qt::TopRightCorner);
        } else if (!item.items.empty()) {
            QMenu* sub = bar->addMenu(menuText(item.text));
            actions_[&item] = sub->menuAction();
            fill(sub, item.items);
        } else {
            QAction* action = bar->addAction(menuText(item.text));
            const int id = item.id;
            QObject::connect(action, &QAction::triggered, action, [onCommand, id] { onCommand(id); });
            actions_[&item] = action;
        }
    }
    QObject::disconnect(barGone_);
    // The keys of actions_ point into items_, so items_ must keep its shape after attach; this
    // hook empties the map when the bar, which owns the actions, is destroyed.
    barGone_ = QObject::connect(bar, &QObject::destroyed, [this] { actions_.clear(); });
    sync();
}

void Menu::sync()
{
    for (auto& [item, action] : actions_) {
        // Enabling follows the item's own grayed flag only; ancestors are not consulted here.
        action->setEnabled(!item->grayed);
        if (!item->items.empty()) continue;
        // Only a checked item shows a mark; an unchecked one shows no empty box.
        action->setCheckable(item->checked);
        action->setChecked(item->checked);
    }
}

} // namespace platform
