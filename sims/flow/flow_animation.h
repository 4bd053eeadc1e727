#pragma once
// The energy-flow pane: one photon random-walking out of the layered disc,
// one step per timer tick.
#include "sims/flow/model/flow_walk.h"
#include "simframe/disc_pane.h"

namespace sims {

class FlowAnimation : public simframe::DiscPane {
public:
    FlowAnimation(simframe::SimWindow& owner, int layers, bool showTrails);

    // One step of the walk per tick; the owner's panel is updated after it.
    void tick() override;

    // New parameters; back to idle with a freshly drawn disc. Only between walks.
    void configure(int layers, bool showTrails);
    // A new walk from the centre on a freshly drawn picture; the timer runs until stop.
    void start();

    bool running() const override { return walk_.running(); }
    bool finished() const override { return walk_.finished(); }
    const sims::FlowWalk& walk() const { return walk_; }
    bool showTrails() const { return showTrails_; }

private:
    int radiusPx() const override { return walk_.radiusPx(); }
    void stopModel() override { walk_.stop(); }
    void showPhoton(sims::PixelPoint at) { DiscPane::showPhoton(QPoint(at.x, at.y), showTrails_); }

    sims::FlowWalk walk_;
    bool showTrails_;
};

} // namespace sims
