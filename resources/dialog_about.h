#pragma once
// The About box and its control id.
#include "platform/dialog.h"

namespace resources {

enum AboutControl : int { idVersion = 101 };

const platform::DialogDesc& HELP_ABOUT();

} // namespace resources
