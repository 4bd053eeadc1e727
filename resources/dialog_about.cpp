/*
 * Describes the About box: a centred title and subtitle, the icon, the version text and one OK
 * button. The description is built once, on the first call, and returned by reference.
 */
#include "resources/dialog_about.h"

#include "resources/dialog_controls.h"

namespace resources {

using namespace platform;

const DialogDesc& HELP_ABOUT()
{
    // The version static carries idVersion so its text can be found by id; every other static here
    // uses -1.
    static const DialogDesc desc{"HELP_ABOUT",
                                 "About This Exercise",
                                 56,
                                 54,
                                 186,
                                 92,
                                 {
                                     label("TAVI", 4, 7, 178, 11, Align::Centre),
                                     label("Helioflux Exercise", 42, 35, 109, 8, Align::Centre),
                                     {ControlKind::Icon, -1, "TAVIICON", 25, 49, 16, 16},
                                     {ControlKind::Static, idVersion, "Version 0.50", 67, 45, 53, 9, Align::Centre},
                                     button(1, "&OK", 145, 66, true),
                                 }};
    return desc;
}

} // namespace resources
