/*
 * Builds the EM_MENU and EX_MENU descriptions, fresh on each call since they are returned by
 * value. Both share the photon-count item (11), Quit (5) and Help (9).
 */
#include "resources/menus.h"

namespace resources {

using namespace platform;

MenuDesc EM_MENU()
{
    return {
        popup("&Parameters", {command("# of &Photons (for \"Run\")...", 11)}),
        command("&Quit", 5),
        helpItem("&Help", 9),
    };
}

MenuDesc EX_MENU()
{
    // The five atom items take ids 101 to 105; only the first passes true as a third argument. Id
    // 6 here is the photon energy.
    return {
        popup("&Parameters",
              {
                  command("Change Photon &Energy...", 6),
                  popup("Select &Gas Atoms",
                        {
                            command("&H", 101, true),
                            command("&O", 102),
                            command("&Mg", 103),
                            command("&Na", 104),
                            command("&Ca", 105),
                        }),
                  command("# of &Photons (for \"Run\")...", 11),
              }),
        command("&Quit", 5),
        helpItem("&Help", 9),
    };
}

} // namespace resources
