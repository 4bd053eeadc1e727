/*
 * Builds the energy-flow and diffusion window menus. Both put the layers command under Parameters
 * and end with Quit and Help, and each adds one setting of its own.
 */
#include "resources/menu_flow.h"

namespace resources {

using namespace platform;

// The energy-flow window.
MenuDesc FL_MENU()
{
    return {
        popup("&Parameters",
              {
                  command("# of &Layers...", cmLayers),
                  popup("&Trails", {command("&No", cmTrailsOff, true), command("&Yes", cmTrailsOn)}),
              }),
        command("&Quit", cmQuit),
        helpItem("&Help", cmHelp),
    };
}

// The diffusion window.
MenuDesc DF_MENU()
{
    return {
        popup("&Parameters", {command("# of &Layers...", cmLayers), command("# of Pulse &Photons...", cmPulsePhotons)}),
        command("&Quit", cmQuit),
        helpItem("&Help", cmHelp),
    };
}

} // namespace resources
