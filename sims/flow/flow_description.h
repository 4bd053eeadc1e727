#pragma once
// What the energy-flow pane shows, in a sentence or two with the numbers of its panel,
// as a screen reader speaks it (flow_description.cpp makes the sentences).
#include <QString>

namespace sims {

struct FlowScene {
    int layers = 0;
    int interactions = 0;
    int percentOut = 0;
};
QString describeFlow(const FlowScene& scene);

} // namespace sims
