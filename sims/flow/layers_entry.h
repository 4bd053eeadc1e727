#pragma once
// The number of layers of the disc, as the flow and diffusion windows ask for it.
#include "simframe/parameter_entry.h"
#include "sims/flow/model/flow_walk.h"

namespace sims {

inline const simframe::ParameterEntry layersEntry{"Set # of Layers", "Layers for Simulation", "# of Layers",
                                                  sims::FlowWalk::minLayers, sims::FlowWalk::maxLayers, 3};

} // namespace sims
