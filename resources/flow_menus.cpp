/*
 * Builds the menus of the energy-flow and diffusion windows, fresh on each call. Both give id 6 to
 * the layer count and end with Quit (5) and Help (9).
 */
#include "resources/menus.h"

namespace resources {

using namespace platform;

// The energy-flow window.
MenuDesc FL_MENU()
{
    // Trails No and Yes take ids 105 and 104, and No alone passes true.
    return {
        popup("&Parameters",
              {
                  command("# of &Layers...", 6),
                  popup("&Trails", {command("&No", 105, true), command("&Yes", 104)}),
              }),
        command("&Quit", 5),
        helpItem("&Help", 9),
    };
}

// The diffusion window.
MenuDesc DF_MENU()
{
    return {
        popup("&Parameters", {command("# of &Layers...", 6), command("# of Pulse &Photons...", 7)}),
        command("&Quit", 5),
        helpItem("&Help", 9),
    };
}

} // namespace resources
