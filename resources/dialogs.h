#pragma once
// The dialog resources of the exercise, one description each.
#include "platform/dialog.h"

namespace resources {

const platform::DialogDesc& LOGIN();
const platform::DialogDesc& PW_DIALOG();
const platform::DialogDesc& PWCONF_DIALOG();
const platform::DialogDesc& STARTUP();
const platform::DialogDesc& HELP_ABOUT();
const platform::DialogDesc& PHOT_ENERGY();

} // namespace resources
