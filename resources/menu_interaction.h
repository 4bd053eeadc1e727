#pragma once
// The photon/atom interaction window's menu and its commands.
#include "platform/menu.h"
#include "resources/menu_simulation.h"

namespace resources {

enum InteractionMenuCommand : int { cmLinePhotons = 102, cmContinuumPhotons = 103, cmLargeScale = 104, cmCloseUp = 105 };

platform::MenuDesc CU_MENU();

} // namespace resources
