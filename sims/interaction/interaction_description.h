#pragma once
// What the interaction pane shows, in a sentence or two with the numbers of its panel,
// as a screen reader speaks it (interaction_description.cpp makes the sentences).
#include <QString>

namespace sims {

struct InteractionScene {
    bool continuum = false;
    bool closeUp = false;
    int sent = 0;
    int scattered = 0;
    int lastInteractions = 0;
    int maxInteractions = 0;
};
QString describeInteraction(const InteractionScene& scene);

} // namespace sims
