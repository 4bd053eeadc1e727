#pragma once
// Each simulation's help file as the options hold it: the record field that
// names it, its default name and its row in the options dialog. The main
// window's list of simulations finds a simulation's row by its key; the
// defaults and the options dialog loop over the rows.
#include "config/options_record.h"

#include <array>
#include <string_view>

namespace config {

struct SimulationHelp {
    const char* key;          // the simulation's key
    const char* label;        // in the options dialog
    const char* fieldName;    // the dialog's name for the field, as the record's
    char (OptionsRecord::*field)[13];
    const char* defaultFile;  // in a new options file
};

inline constexpr std::array<SimulationHelp, 6> simulationHelp{{
    {"interaction", "Interaction Sim Help", "interactionHelpFile", &OptionsRecord::interactionHelpFile, "IntSim.hlp"},
    {"flow", "Flow Sim Help", "flowHelpFile", &OptionsRecord::flowHelpFile, "FLSim.hlp"},
    {"diffusion", "Diffusion Sim Help", "diffusionHelpFile", &OptionsRecord::diffusionHelpFile, "DFSim.hlp"},
    {"emission", "Emission Sim Help", "emissionHelpFile", &OptionsRecord::emissionHelpFile, "EMSim.hlp"},
    {"continuum", "Continuum Sim Help", "continuumHelpFile", &OptionsRecord::continuumHelpFile, "CNSim.hlp"},
    {"experiment", "Expmnt. Sim Help", "experimentHelpFile", &OptionsRecord::experimentHelpFile, "EXSim.hlp"},
}};

// The row of the simulation with this key, or null.
constexpr const SimulationHelp* simulationHelpFor(std::string_view key)
{
    for (const SimulationHelp& help : simulationHelp)
        if (key == help.key) return &help;
    return nullptr;
}

} // namespace config
