#pragma once
// The main window's menu and its commands.
#include "platform/menu.h"

#include <vector>

namespace resources {

enum MainMenuCommand : int {
    cmLogIn = 1, cmQuitExercise = 8,
    cmCloseAll = 39,  // the simulations' own commands come before it, from 31 on
    cmOnHelp = 90, cmGettingStarted = 92, cmUserHelp = 98, cmAbout = 99,
};

// The "&Simulation" pop-up holds `simulationItems`, one for each simulation,
// then a separator and Close All.
platform::MenuDesc MAIN_MENU(std::vector<platform::MenuItem> simulationItems);

} // namespace resources
