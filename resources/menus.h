#pragma once
// The menu resources of the exercise, one description each.
#include "platform/menu.h"

namespace resources {

platform::MenuDesc MAIN_MENU();
platform::MenuDesc CU_MENU();
platform::MenuDesc FL_MENU();
platform::MenuDesc DF_MENU();
platform::MenuDesc EM_MENU();
platform::MenuDesc EX_MENU();

} // namespace resources
