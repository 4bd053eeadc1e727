#pragma once
#include "sims/common/model/layered_disc.h"
#include "sims/common/model/walk_step.h"
#include "support/pane_geometry.h"
#include "support/random_source.h"

namespace sims {

// What the pane draws after one step: the photon at `pixel`, and whether
// this step took it out of the disc.
struct FlowStep {
    PixelPoint pixel;
    bool escaped = false;
};

// One photon random-walking from the centre of a disc of `layers` layers,
// each two pixels thick, until its distance from the centre reaches the rim.
class FlowWalk : public LayeredDisc {
public:
    static constexpr int paneSize = support::paneSize;

    // Throws std::out_of_range for layers outside minLayers..maxLayers.
    explicit FlowWalk(int layers);

    // New disc size; back to idle (neither running nor finished), distance 0.
    void configure(int layers);

    // Places the photon at the centre, heading 0, and sets the walk running.
    // Returns the pixel where the photon is first drawn.
    PixelPoint start();

    // One step, while running(): one random draw turns the photon, it moves
    // two pixels, and reaching the rim finishes the walk. `report(step)` is
    // called while running() still holds, also in the escaping step, so that
    // the owner counts that step; afterwards a finished walk stops running.
    template <class Report>
    FlowStep step(support::RandomSource& random, Report&& report)
    {
        FlowStep moved;
        stepUndrawn(random, [&](bool escaped) {
            moved = {pixel(), escaped};
            report(moved);
        });
        return moved;
    }
    FlowStep step(support::RandomSource& random)
    {
        return step(random, [](const FlowStep&) {});
    }
    // The same step for a caller that draws nothing: no pixel is computed,
    // and `report` hears only whether the photon escaped.
    template <class Report>
    void stepUndrawn(support::RandomSource& random, Report&& report)
    {
        report(advance(random));
        if (finished_) running_ = false;
    }

    // Where the photon is drawn now.
    PixelPoint pixel() const { return toPixel(photonX_, photonY_); }

    // Ends the walk where it is (the Stop button, or after an escape).
    void stop() { finished_ = true; }

    int layers() const { return layers_; }
    int radiusPx() const { return radiusPx_; }
    long double distance() const { return distance_; }
    long double photonX() const { return photonX_; }
    long double photonY() const { return photonY_; }
    long double direction() const { return direction_; }
    bool running() const { return running_; }
    bool finished() const { return finished_; }

private:
    bool advance(support::RandomSource& random);

    int layers_ = 0;
    int radiusPx_ = 0;
    long double distance_ = 0.0L;
    bool running_ = false;
    bool finished_ = false;
    long double photonX_ = centre;
    long double photonY_ = centre;
    long double direction_ = 0.0L;
};

} // namespace sims
