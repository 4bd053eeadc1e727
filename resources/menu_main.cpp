#include "resources/menu_main.h"

namespace resources {

using namespace platform;

MenuDesc MAIN_MENU()
{
    return {
        command("&Log In...", cmLogIn),
        popup("&Simulation",
              {
                  command("&Interaction", cmInteraction),
                  popup("&Flow", {command("1 &Photon", cmFlow), command("&Diffusion", cmDiffusion)}),
                  command("&Emission", cmEmission),
                  command("&Continuum", cmContinuum),
                  command("E&Xperiment", cmExperiment),
                  separator(),
                  command("Close &All Simulations", cmCloseAll),
              },
              true),
        command("&Quit", cmQuitExercise),
        helpPopup("&Help",
                  {
                      command("On &Help", cmOnHelp),
                      separator(),
                      command("&Getting Started", cmGettingStarted),
                      separator(),
                      command("&User Help", cmUserHelp),
                      separator(),
                      command("&About This Exercise...", cmAbout),
                  }),
    };
}

} // namespace resources
