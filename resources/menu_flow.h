#pragma once
// The energy-flow and diffusion windows' menus and their commands.
#include "platform/menu.h"
#include "resources/menu_simulation.h"

namespace resources {

enum FlowMenuCommand : int { cmLayers = 6, cmPulsePhotons = 7, cmTrailsOn = 104, cmTrailsOff = 105 };

platform::MenuDesc FL_MENU();
platform::MenuDesc DF_MENU();

} // namespace resources
