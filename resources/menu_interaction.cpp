/*
 * Builds the interaction window's menu: a View pop-up for the scale, a Photon Type pop-up, then
 * Quit and Help.
 */
#include "resources/menu_interaction.h"

namespace resources {

using namespace platform;

MenuDesc CU_MENU()
{
    return {
        popup("&View", {command("&Large Scale", cmLargeScale), command("&Close-Up", cmCloseUp)}),
        popup("&Photon Type", {command("&Line", cmLinePhotons), command("&Continuum", cmContinuumPhotons)}),
        command("&Quit", cmQuit),
        helpItem("&Help", cmHelp),
    };
}

} // namespace resources
