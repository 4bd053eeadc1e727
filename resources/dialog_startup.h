/*
 * One control id for each edit field of the options dialog. The ids run 201 to 216, with 207 left
 * unused, and the new password alone is 299.
 */
#pragma once
// The supervisor's options dialog and its control ids.
#include "platform/dialog.h"

namespace resources {

enum StartupControl : int {
    idDirectoryPath = 201,
    idLogo256File = 202,
    idLogo16File = 203,
    idTitle256File = 204,
    idTitle16File = 205,
    idStartHelpFile = 206,
    idUserHelpFile = 208,
    idReminderFile = 209,
    idInteractionHelpFile = 210,
    idFlowHelpFile = 211,
    idDiffusionHelpFile = 212,
    idEmissionHelpFile = 213,
    idContinuumHelpFile = 214,
    idExperimentHelpFile = 215,
    idLabTable = 216,
    idNewPassword = 299,
};

const platform::DialogDesc& STARTUP();

} // namespace resources
