#pragma once
// Finds the items of a window's menu bar by their texts, as a user reads
// them, and chooses them as a user would.
#include "platform/window.h"
#include "sims/simulations.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using MenuPath = std::vector<QString>;

// The item at the end of `path`, or null; `enabled` says whether it and every
// menu above it can be chosen.
inline QAction* menuItem(const platform::Window& window, const MenuPath& path, bool* enabled = nullptr)
{
    QMenuBar* bar = window.menuBar();
    if (!bar || path.empty()) return nullptr;
    QList<QAction*> actions = bar->actions();
    bool allEnabled = true;
    QAction* found = nullptr;
    for (const QString& text : path) {
        found = nullptr;
        for (QAction* action : actions)
            if (action->text() == text) found = action;
        if (!found) return nullptr;
        allEnabled = allEnabled && found->isEnabled();
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    if (enabled) *enabled = allEnabled;
    return found;
}

// Chooses the item as the user would: only when it and every menu above it are enabled.
inline bool choose(const platform::Window& window, const MenuPath& path)
{
    bool enabled = false;
    QAction* item = menuItem(window, path, &enabled);
    if (!item || !enabled) return false;
    item->trigger();
    return true;
}

// Runs the item's action whatever its menus' state, as a program could.
inline bool trigger(const platform::Window& window, const MenuPath& path)
{
    QAction* item = menuItem(window, path);
    if (!item) return false;
    item->trigger();
    return true;
}

inline bool isChecked(const platform::Window& window, const MenuPath& path)
{
    const QAction* item = menuItem(window, path);
    return item && item->isChecked();
}

inline bool canChoose(const platform::Window& window, const MenuPath& path)
{
    bool enabled = false;
    return menuItem(window, path, &enabled) && enabled;
}

// Whether the bar's entry at `position` is greyed.
inline bool topGreyed(const platform::Window& window, int position)
{
    QMenuBar* bar = window.menuBar();
    return bar && position < bar->actions().size() && !bar->actions()[position]->isEnabled();
}

namespace menus {

// The main window.
inline const MenuPath logIn{"&Log In..."};
inline const MenuPath quitExercise{"&Quit"};
inline const MenuPath closeAll{"&Simulation", "Close &All Simulations"};
inline const MenuPath onHelp{"&Help", "On &Help"};
inline const MenuPath gettingStarted{"&Help", "&Getting Started"};
inline const MenuPath userHelp{"&Help", "&User Help"};
inline const MenuPath about{"&Help", "&About This Exercise..."};
inline MenuPath simulation(const sims::Simulation& s)
{
    MenuPath path{"&Simulation"};
    if (s.submenu) path.push_back(s.submenu);
    path.push_back(s.menuText);
    return path;
}
inline MenuPath simulation(std::string_view key)
{
    const int index = sims::simulationIndex(key);
    if (index < 0) throw std::invalid_argument("no simulation " + std::string(key));
    return simulation(*sims::simulations()[static_cast<std::size_t>(index)]);
}

// Every simulation window.
inline const MenuPath quit{"&Quit"};
inline const MenuPath help{"&Help"};
// Flow and diffusion.
inline const MenuPath layers{"&Parameters", "# of &Layers..."};
inline const MenuPath pulsePhotons{"&Parameters", "# of Pulse &Photons..."};
inline const MenuPath trailsOff{"&Parameters", "&Trails", "&No"};
inline const MenuPath trailsOn{"&Parameters", "&Trails", "&Yes"};
// Emission, continuum and experiment.
inline const MenuPath runCount{"&Parameters", "# of &Photons (for \"Run\")..."};
inline const MenuPath photonEnergy{"&Parameters", "Change Photon &Energy..."};
inline MenuPath gas(int index)
{
    static const char* const names[] = {"&H", "&O", "&Mg", "&Na", "&Ca"};
    return {"&Parameters", "Select &Gas Atoms", names[index]};
}
// Interaction.
inline const MenuPath largeScale{"&View", "&Large Scale"};
inline const MenuPath closeUp{"&View", "&Close-Up"};
inline const MenuPath linePhotons{"&Photon Type", "&Line"};
inline const MenuPath continuumPhotons{"&Photon Type", "&Continuum"};

} // namespace menus
