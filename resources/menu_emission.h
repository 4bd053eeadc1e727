#pragma once
// The line emission, continuum and experiment windows' menus and their commands.
#include "platform/menu.h"
#include "resources/menu_simulation.h"

namespace resources {

// The gases H, O, Mg, Na and Ca are cmFirstGas to cmLastGas, in that order.
enum EmissionMenuCommand : int { cmPhotonEnergy = 6, cmRunCount = 11, cmFirstGas = 101, cmLastGas = 105 };

platform::MenuDesc EM_MENU();
platform::MenuDesc EX_MENU();

} // namespace resources
