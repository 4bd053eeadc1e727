/*
 * Describes the options dialog: a directory path, logo, title and help file names, a lab table
 * number and a new password, each an edit field with its label, plus Ok and Cancel. It is built
 * once, on the first call, and returned by reference.
 */
#include "resources/dialog_startup.h"

#include "resources/dialog_controls.h"

namespace resources {

using namespace platform;

const DialogDesc& STARTUP()
{
    // Every left-column label ends at 61, before its field at 64. The right-column labels are
    // right-aligned to end at 189, before fields at 192. Rows are 16 units apart, from y 8 on the
    // left and y 24 on the right. The directory field is the one wider field (84, not 52). The
    // password edit alone has the password flag; the note below it is plain text and sets no
    // limit. The table number sits alone at the bottom, right-aligned.
    static const DialogDesc desc{
        "STARTUP",
        "Startup Parameters/Options",
        20,
        18,
        249,
        163,
        {
            label("Directory Path", 9, 11, 52, 8),
            edit(idDirectoryPath, 64, 8, 84, 12),
            label("256-Color Logo", 5, 26, 56, 8),
            edit(idLogo256File, 64, 24, 52, 12),
            label("16-Color Logo", 8, 42, 53, 8),
            edit(idLogo16File, 64, 40, 52, 12),
            label("256-Color Title", 6, 58, 55, 8),
            edit(idTitle256File, 64, 56, 52, 12),
            label("16-Color Title", 11, 74, 50, 8),
            edit(idTitle16File, 64, 72, 52, 12),
            label("Start Help File", 8, 90, 53, 8),
            edit(idStartHelpFile, 64, 88, 52, 12),
            label("User Help File", 9, 106, 52, 8),
            edit(idUserHelpFile, 64, 104, 52, 12),
            label("Reminder File", 9, 122, 52, 8),
            edit(idReminderFile, 64, 120, 52, 12),
            label("Interaction Sim Help", 121, 26, 68, 8, Align::Right),
            edit(idInteractionHelpFile, 192, 24, 52, 12),
            label("Flow Sim Help", 135, 42, 54, 8, Align::Right),
            edit(idFlowHelpFile, 192, 40, 52, 12),
            label("Diffusion Sim Help", 123, 58, 66, 8, Align::Right),
            edit(idDiffusionHelpFile, 192, 56, 52, 12),
            label("Emission Sim Help", 121, 74, 68, 8, Align::Right),
            edit(idEmissionHelpFile, 192, 72, 52, 12),
            label("Continuum Sim Help", 121, 90, 68, 8, Align::Right),
            edit(idContinuumHelpFile, 192, 88, 52, 12),
            label("Expmnt. Sim Help", 121, 106, 68, 8, Align::Right),
            edit(idExperimentHelpFile, 192, 104, 52, 12),
            label("Lab Table #", 67, 143, 40, 8),
            edit(idLabTable, 109, 141, 22, 12, Align::Right),
            label("Password", 154, 122, 36, 8),
            edit(idNewPassword, 192, 120, 52, 12, Align::Left, true),
            label("(16 Chrs Max, Case Sensitive)", 145, 133, 101, 10, Align::Right),
            button(1, "&Ok", 211, 145, true),
            button(2, "&Cancel", 178, 145, false),
        }};
    return desc;
}

} // namespace resources
