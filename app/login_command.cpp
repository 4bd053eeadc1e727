/*
 * Gives the main window's Log In and About commands in the menu-by-position style. Logging in
 * opens the second menu, greys the login item and repaints the title screen as the laboratory
 * picture.
 */
#include "app/main_window.h"

#include "config/about_dialog.h"
#include "config/login_dialog.h"
#include "config/supervisor_sequence.h"
#include "platform/message_box.h"

namespace app {

using namespace platform;

void MainWindow::logInCommand()
{
    config::runLogin(this, login);
    // The supervisor sequence runs only when the first login name is a supervisor's.
    if (helioflux::isSupervisorName(login.names[0])) config::runSupervisorSequence(this, options, login, directory_);

    // The login happens once per run; whoever logged in may open the simulations.
    SetWaitCursor();
    // Position 1 is enabled by position, while the login item is greyed by its command id.
    menu()->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
    menu()->EnableMenuItem(cmLogIn, MF_GRAYED);
    SetMenu();
    titleState = TitleScreenState::LabPicture;
    Dc dc = getDC();
    paint(dc);
}

void MainWindow::aboutCommand()
{
    config::AboutDialog about(this, helioflux::optionsVersion);
    about.execute();
}

} // namespace app
