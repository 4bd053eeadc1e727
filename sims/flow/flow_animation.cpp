/*
 * Draws one FlowWalk in a disc pane. start draws a fresh picture and the photon at the centre;
 * each timer tick steps the walk with the owner's random source, draws the photon, stops on an
 * escape and has the owner update its values.
 */
#include "sims/flow/flow_animation.h"

#include "simframe/sim_window.h"

namespace sims {

FlowAnimation::FlowAnimation(simframe::SimWindow& owner, int layers, bool showTrails)
    : DiscPane(owner), walk_(layers), showTrails_(showTrails)
{
}

void FlowAnimation::configure(int layers, bool showTrails)
{
    walk_.configure(layers);
    showTrails_ = showTrails;
    // The walk is reset first, so the redrawn disc has the new layer count.
    redrawPicture();
}

void FlowAnimation::start()
{
    startDrawing();
    showPhoton(walk_.start());
}

void FlowAnimation::tick()
{
    walk_.step(owner().random(), [this](const sims::FlowStep& step) {
        showPhoton(step.pixel);
        if (step.escaped) stop();
        // Runs inside the step's report, while the walk still counts as running, so the owner
        // counts the escaping step too.
        owner().updateValues();
    });
}

} // namespace sims
