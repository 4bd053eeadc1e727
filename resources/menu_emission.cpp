/*
 * Builds the menus of two emission windows. Each has a Parameters pop-up, Quit and Help, and
 * EX_MENU's Parameters also offers the photon energy and a gas pop-up.
 */
#include "resources/menu_emission.h"

namespace resources {

using namespace platform;

MenuDesc EM_MENU()
{
    return {
        popup("&Parameters", {command("# of &Photons (for \"Run\")...", cmRunCount)}),
        command("&Quit", cmQuit),
        helpItem("&Help", cmHelp),
    };
}

MenuDesc EX_MENU()
{
    return {
        popup("&Parameters",
              {
                  command("Change Photon &Energy...", cmPhotonEnergy),
                  popup("Select &Gas Atoms",
                        {
                            command("&H", cmFirstGas, true),
                            command("&O", cmFirstGas + 1),
                            command("&Mg", cmFirstGas + 2),
                            command("&Na", cmFirstGas + 3),
                            command("&Ca", cmLastGas),
                        }),
                  command("# of &Photons (for \"Run\")...", cmRunCount),
              }),
        command("&Quit", cmQuit),
        helpItem("&Help", cmHelp),
    };
}

} // namespace resources
