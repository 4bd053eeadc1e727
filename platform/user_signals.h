#pragma once
// The program's signals to the person at the screen besides its windows,
// through the installed ModalUi.

namespace platform {

// The desktop's beep.
void beep();
// The hourglass until the work of this moment is done.
void setWaitCursor();

} // namespace platform
