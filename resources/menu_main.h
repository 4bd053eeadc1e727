#pragma once
// The main window's menu and its commands.
#include "platform/menu.h"

namespace resources {

enum MainMenuCommand : int {
    cmLogIn = 1, cmQuitExercise = 8,
    cmInteraction = 31, cmFlow = 32, cmDiffusion = 33, cmEmission = 34, cmContinuum = 35, cmExperiment = 36,
    cmCloseAll = 39,
    cmOnHelp = 90, cmGettingStarted = 92, cmUserHelp = 98, cmAbout = 99,
};

platform::MenuDesc MAIN_MENU();

} // namespace resources
