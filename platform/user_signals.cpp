/*
 * Routes the beep and wait cursor through the installed ModalUi.
 */
#include "platform/user_signals.h"

#include "platform/modal_ui.h"

namespace platform {

void beep() { modalUi().beep(); }

void setWaitCursor() { modalUi().waitCursor(); }

} // namespace platform
