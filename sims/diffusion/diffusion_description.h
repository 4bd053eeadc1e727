#pragma once
// What the diffusion pane shows, in a sentence or two with the numbers of its panel, as
// a screen reader speaks it (diffusion_description.cpp makes the sentences).
#include <QString>

#include <vector>

namespace sims {

struct DiffusionScene {
    int pulsePhotons = 0;
    int layers = 0;
    int ticks = 0;
    int escaped = 0;
    std::vector<int> escapesPerInterval;  // the graph's curve so far
    int ticksPerInterval = 0;
};
QString describeDiffusion(const DiffusionScene& scene);

} // namespace sims
