/*
 * Manages the pulse's four photon arrays and its running and finished flags. The per-tick loop
 * lives in the header's templates, which end each tick through closeTick here. configure releases
 * the arrays and obtains them again through the injected allocator. start puts every photon back
 * at the centre, and only when all four arrays exist.
 */
#include "sims/diffusion/model/diffusion_pulse.h"

#include <algorithm>
#include <new>
#include <utility>

namespace sims {

PhotonArray allocatePhotonArray(std::size_t count)
{
    // The nothrow form of new gives null instead of throwing, and the deleter's delete[] matches
    // the array new.
    return PhotonArray(new (std::nothrow) long double[count], [](long double* array) { delete[] array; });
}

DiffusionPulse::DiffusionPulse(int layers, int photonCount, PhotonArrayAllocator allocate)
    : allocate_(std::move(allocate))
{
    configure(layers, photonCount);
}

bool DiffusionPulse::configure(int layers, int photonCount)
{
    LayeredDisc::checkLayers(layers);
    releaseArrays();
    layers_ = layers;
    photonCount_ = photonCount;
    obtainArrays();
    radiusPx_ = 2 * layers;
    escapedCount_ = 0;
    tickCount_ = 0;
    finished_ = false;
    running_ = false;
    return arraysPresent();
}

void DiffusionPulse::obtainArrays()
{
    // The product is taken in long long so that a large count cannot overflow. A zero or negative
    // count, or more than 6552 photons (65528 / 10), leaves every array null.
    const long long bytes = static_cast<long long>(photonCount_) * bytesPerReal;
    if (bytes <= 0 || bytes > maxArrayBytes) return;
    const auto count = static_cast<std::size_t>(photonCount_);
    // In this order; at the first refusal, give back what was obtained.
    for (PhotonArray* array : {&distance_, &x_, &y_, &direction_}) {
        *array = allocate_(count);
        // On a refusal all four arrays are released. arraysPresent tests direction_, which is
        // obtained last, so it holds only when all four exist.
        if (!*array) {
            releaseArrays();
            return;
        }
    }
}

void DiffusionPulse::releaseArrays()
{
    distance_.reset();
    x_.reset();
    y_.reset();
    direction_.reset();
}

std::optional<PixelPoint> DiffusionPulse::start()
{
    if (!arraysPresent()) return std::nullopt;
    const auto count = static_cast<std::size_t>(photonCount_);
    std::fill_n(x_.get(), count, LayeredDisc::centre);
    std::fill_n(y_.get(), count, LayeredDisc::centre);
    std::fill_n(distance_.get(), count, 0.0L);
    std::fill_n(direction_.get(), count, 0.0L);
    tickCount_ = 0;
    escapedCount_ = 0;
    finished_ = false;
    running_ = true;
    // Every photon starts at the centre, so the first photon's pixel stands for the whole pulse.
    return toPixel(x_[0], y_[0]);
}

DiffusionTick DiffusionPulse::closeTick(int moving)
{
    // A photon that crossed the rim in this tick was still moving; it is
    // counted as escaped from the next tick on.
    escapedCount_ = photonCount_ - moving;
    // stop only sets finished_. run clears running_ after report has seen this tick.
    if (moving == 0) stop();
    return {tickCount_, moving, escapedCount_, moving == 0};
}

} // namespace sims
