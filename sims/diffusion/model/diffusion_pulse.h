#pragma once
#include "sims/common/model/layered_disc.h"
#include "sims/common/model/walk_step.h"
#include "support/random_source.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace sims {

// One photon array of the pulse, with the way it goes back to where it came
// from; null when it could not be obtained.
using PhotonArray = std::unique_ptr<long double[], std::function<void(long double*)>>;
// Obtains an array of `count` reals, or null when memory is exhausted.
using PhotonArrayAllocator = std::function<PhotonArray(std::size_t count)>;

// The heap's answer: null instead of an exception when memory runs out.
PhotonArray allocatePhotonArray(std::size_t count);

// A photon moved in a tick: its index (0-based), the pixel where its dot is
// stamped, and whether this move took it to the rim.
struct PhotonMove {
    int index = 0;
    PixelPoint pixel;
    bool crossedRim = false;
};

// The outcome of a tick: its number, the photons that moved, the photons
// counted as escaped, and whether it ended the pulse (nothing moved).
struct DiffusionTick {
    int tick = 0;
    int moving = 0;
    int escaped = 0;
    bool ended = false;
};

// A pulse of photons released together at the centre of the layered disc,
// each random-walking by the energy-flow rule until it reaches the rim.
class DiffusionPulse {
public:
    static constexpr int minPhotons = 5;
    static constexpr int maxPhotons = 1000;
    // Each array must fit one block of this many bytes at 10 bytes per real,
    // which caps a pulse at 6552 photons.
    static constexpr long long maxArrayBytes = 65528;
    static constexpr long long bytesPerReal = 10;

    // Obtains the arrays; whether that worked is arraysPresent(). Throws
    // std::out_of_range for layers outside 5..80.
    DiffusionPulse(int layers, int photonCount, PhotonArrayAllocator allocate = allocatePhotonArray);

    // Releases the arrays and obtains new ones for the new count, then goes
    // idle with the counts at 0. Returns arraysPresent().
    bool configure(int layers, int photonCount);

    // All four arrays obtained; a pulse cannot start without them.
    bool arraysPresent() const { return direction_ != nullptr; }

    // Puts every photon at the centre, heading 0, and sets the pulse running.
    // Returns the pixel of the one dot that stands for the whole pulse, or
    // nothing (and no change) when the arrays are absent.
    std::optional<PixelPoint> start();

    // One tick, while running(): every photon still inside, in index order,
    // makes one random draw and one step, and `onMove` sees where it went.
    // Photons at or beyond the rim at the start of the tick are counted as
    // escaped; a tick in which nothing moves finishes the pulse. `report`
    // sees the tick while running() still holds; afterwards a finished pulse
    // stops running.
    template <class OnMove, class Report>
    DiffusionTick tick(support::RandomSource& random, OnMove&& onMove, Report&& report)
    {
        return run(random, report, [&](int i, bool crossed) {
            onMove(PhotonMove{i, toPixel(x_[i], y_[i]), crossed});
        });
    }
    // The same tick for a caller that draws nothing: no pixels are computed.
    template <class Report>
    DiffusionTick tick(support::RandomSource& random, Report&& report)
    {
        return run(random, report, [](int, bool) {});
    }
    DiffusionTick tick(support::RandomSource& random)
    {
        return tick(random, [](const DiffusionTick&) {});
    }

    // Ends the pulse where it is (the Stop button, or after the last escape).
    void stop() { finished_ = true; }

    int layers() const { return layers_; }
    int radiusPx() const { return radiusPx_; }
    int photonCount() const { return photonCount_; }
    int escapedCount() const { return escapedCount_; }
    int tickCount() const { return tickCount_; }
    bool running() const { return running_; }
    bool finished() const { return finished_; }

private:
    template <class Report, class Moved>
    DiffusionTick run(support::RandomSource& random, Report& report, Moved&& moved)
    {
        ++tickCount_;
        int moving = 0;
        for (int i = 0; i < photonCount_; ++i) {
            if (reachedRim(distance_[i], radiusPx_)) continue;  // escaped earlier: left alone
            ++moving;
            turnAndMove(random.nextReal(), direction_[i], x_[i], y_[i]);
            distance_[i] = distanceFrom(x_[i], y_[i], LayeredDisc::centre, LayeredDisc::centre);
            moved(i, reachedRim(distance_[i], radiusPx_));
        }
        const DiffusionTick done = closeTick(moving);
        report(done);
        if (finished_) running_ = false;
        return done;
    }

    void obtainArrays();
    void releaseArrays();
    DiffusionTick closeTick(int moving);

    PhotonArrayAllocator allocate_;
    int layers_ = 0;
    int radiusPx_ = 0;
    bool running_ = false;
    bool finished_ = false;
    int photonCount_ = 0;
    int escapedCount_ = 0;
    int tickCount_ = 0;
    PhotonArray distance_;
    PhotonArray x_;
    PhotonArray y_;
    PhotonArray direction_;
};

} // namespace sims
