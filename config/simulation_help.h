#pragma once
// The help files of the simulations that have a field in the options record:
// the field that names it, its default name and its row in the options
// dialog, under the simulation's key. The record keeps these fields byte
// for byte; a simulation added later has no row and opens the help file its
// descriptor names (sims/common/simulation.h). The defaults and the options
// dialog loop over the rows.
#include "config/options_record.h"

#include <string_view>

// The labels are marked for lupdate. This layer has no Qt: where Qt's own
// marker is not defined yet, the same definition (token for token, so that
// Qt's, coming later, repeats it without complaint) gives the English text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace config {

struct SimulationHelp {
    const char* key;          // the simulation's key
    const char* label;        // in the options dialog, untranslated (its context: config::OptionsDialog)
    const char* fieldName;    // the dialog's name for the field, as the record's
    char (OptionsRecord::*field)[13];
    const char* defaultFile;  // in a new options file
};

inline constexpr SimulationHelp simulationHelp[] = {
    {"interaction", QT_TRANSLATE_NOOP("config::OptionsDialog", "Interaction Sim Help"), "interactionHelpFile",
     &OptionsRecord::interactionHelpFile, "IntSim.hlp"},
    {"flow", QT_TRANSLATE_NOOP("config::OptionsDialog", "Flow Sim Help"), "flowHelpFile", &OptionsRecord::flowHelpFile,
     "FLSim.hlp"},
    {"diffusion", QT_TRANSLATE_NOOP("config::OptionsDialog", "Diffusion Sim Help"), "diffusionHelpFile",
     &OptionsRecord::diffusionHelpFile, "DFSim.hlp"},
    {"emission", QT_TRANSLATE_NOOP("config::OptionsDialog", "Emission Sim Help"), "emissionHelpFile",
     &OptionsRecord::emissionHelpFile, "EMSim.hlp"},
    {"continuum", QT_TRANSLATE_NOOP("config::OptionsDialog", "Continuum Sim Help"), "continuumHelpFile",
     &OptionsRecord::continuumHelpFile, "CNSim.hlp"},
    //: The label of the Experiment simulation's help file; "Expmnt." is short for "Experiment".
    {"experiment", QT_TRANSLATE_NOOP("config::OptionsDialog", "Expmnt. Sim Help"), "experimentHelpFile",
     &OptionsRecord::experimentHelpFile, "EXSim.hlp"},
};

// The row of the simulation with this key, or null.
constexpr const SimulationHelp* simulationHelpFor(std::string_view key)
{
    for (const SimulationHelp& help : simulationHelp)
        if (key == help.key) return &help;
    return nullptr;
}

} // namespace config
