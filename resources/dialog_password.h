#pragma once
// The supervisor's password dialog and its confirmation, and their control id.
#include "platform/dialog.h"

namespace resources {

enum PasswordControl : int { idPassword = 101 };

const platform::DialogDesc& PW_DIALOG();
const platform::DialogDesc& PWCONF_DIALOG();

} // namespace resources
