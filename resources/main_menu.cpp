/*
 * Builds MAIN_MENU fresh on each call. Its Quit takes id 8, not the 5 of the simulation menus.
 * Every id here is distinct, from Log In (1) through the simulation commands 31–39 to the help
 * items 90–99.
 */
#include "resources/menus.h"

namespace resources {

using namespace platform;

MenuDesc MAIN_MENU()
{
    // Only the Simulation popup passes true as a third argument. Help is a helpPopup with several
    // items, not the single helpItem the simulation menus use.
    return {
        command("&Log In...", 1),
        popup("&Simulation",
              {
                  command("&Interaction", 31),
                  popup("&Flow", {command("1 &Photon", 32), command("&Diffusion", 33)}),
                  command("&Emission", 34),
                  command("&Continuum", 35),
                  command("E&Xperiment", 36),
                  separator(),
                  command("Close &All Simulations", 39),
              },
              true),
        command("&Quit", 8),
        helpPopup("&Help",
                  {
                      command("On &Help", 90),
                      separator(),
                      command("&Getting Started", 92),
                      separator(),
                      command("&User Help", 98),
                      separator(),
                      command("&About This Exercise...", 99),
                  }),
    };
}

} // namespace resources
