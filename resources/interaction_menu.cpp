/*
 * Builds CU_MENU fresh on each call: View and Photon Type popups, Quit (5) and Help (9).
 */
#include "resources/menus.h"

namespace resources {

using namespace platform;

MenuDesc CU_MENU()
{
    return {
        popup("&View", {command("&Large Scale", 104), command("&Close-Up", 105)}),
        popup("&Photon Type", {command("&Line", 102), command("&Continuum", 103)}),
        command("&Quit", 5),
        helpItem("&Help", 9),
    };
}

} // namespace resources
