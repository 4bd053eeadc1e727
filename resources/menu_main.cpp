/*
 * Builds the main window's menu around the caller's list of simulation entries, which it receives
 * by value and extends.
 */
#include "resources/menu_main.h"

namespace resources {

using namespace platform;

MenuDesc MAIN_MENU(std::vector<MenuItem> simulationItems)
{
    // The list is a by-value copy, so appending the separator and Close All leaves the caller's
    // vector unchanged. An empty list yields a pop-up holding just those two items.
    simulationItems.push_back(separator());
    simulationItems.push_back(command("Close &All Simulations", cmCloseAll));
    return {
        command("&Log In...", cmLogIn),
        popup("&Simulation", std::move(simulationItems), true),
        command("&Quit", cmQuitExercise),
        helpPopup("&Help",
                  {
                      command("On &Help", cmOnHelp),
                      separator(),
                      command("&Getting Started", cmGettingStarted),
                      separator(),
                      command("&User Help", cmUserHelp),
                      separator(),
                      command("&About This Exercise...", cmAbout),
                  }),
    };
}

} // namespace resources
