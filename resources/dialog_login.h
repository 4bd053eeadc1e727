#pragma once
// The student login dialog and its control ids.
#include "platform/dialog.h"

namespace resources {

// The four name fields are idStudentName1 to idStudentName1 + 3.
enum LoginControl : int { idStudentName1 = 1011, idTableNumber = 1015 };

const platform::DialogDesc& LOGIN();

} // namespace resources
