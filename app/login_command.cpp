#include "app/main_window.h"

#include "platform/message_box.h"

namespace app {

using namespace platform;

void MainWindow::logInCommand()
{
    SetWaitCursor();
    menu()->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
    menu()->EnableMenuItem(cmLogIn, MF_GRAYED);
    SetMenu();
    titleState = TitleScreenState::LabPicture;
    Dc dc = getDC();
    paint(dc);
}

void MainWindow::aboutCommand() {}

} // namespace app
