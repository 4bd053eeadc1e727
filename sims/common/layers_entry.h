#pragma once
// The number of layers of the disc, as the flow and diffusion windows ask for it.
#include "simframe/parameter_entry.h"
#include "sims/common/model/layered_disc.h"

namespace sims {

inline const simframe::ParameterEntry layersEntry{
    QT_TRANSLATE_NOOP("ParameterEntry", "Set # of Layers"),
    QT_TRANSLATE_NOOP("ParameterEntry", "Enter Number of Layers for Simulation (%1 ... %2)"),
    QT_TRANSLATE_NOOP("ParameterEntry", "# of Layers (=%1) is Invalid or Out of Range!"),
    LayeredDisc::minLayers, LayeredDisc::maxLayers, 3};

} // namespace sims
