#pragma once
// The disc of layers that the energy-flow photon and the diffusion pulse walk
// out of: two pixels a layer, centred on the pane.
#include "support/pane_geometry.h"

#include <stdexcept>
#include <string>

namespace sims {

struct LayeredDisc {
    static constexpr int minLayers = 5;
    static constexpr int maxLayers = 80;
    static constexpr long double centre = support::paneSize / 2.0L;

    // Throws std::out_of_range unless minLayers <= layers <= maxLayers.
    static void checkLayers(int layers)
    {
        if (layers < minLayers || layers > maxLayers)
            throw std::out_of_range("number of layers out of range: " + std::to_string(layers));
    }
};

} // namespace sims
