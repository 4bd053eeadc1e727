#pragma once
// The commands every simulation window's menu has.
#include "platform/menu.h"

namespace resources {

enum SimulationMenuCommand : int { cmQuit = 5, cmHelp = 9 };

} // namespace resources
