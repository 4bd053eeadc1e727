#pragma once
// The drawing resources of a flying photon: a small picture of its block, a
// diagonal-cross hatch brush in its colour and its round outline. They exist
// only while the photon flies.
#include "platform/gdi.h"
#include "sims/common/model/emission_photon.h"

namespace sims {

class PhotonDrawing {
public:
    PhotonDrawing(int size, platform::Colour hatchColour);

    // Carries out one drawing of the photon on the screen: the block at the
    // erase corner is restored from the picture, then the picture's block at
    // the draw corner gets the photon painted over it (hatched, or solid black
    // for the flash) and goes to the screen. The picture is never changed.
    void draw(const sims::PhotonFrame& frame, platform::Dc& screen, platform::Dc& picture);

private:
    int size_;
    platform::Picture block_;
    platform::Brush hatch_;
    platform::Region outline_;
};

} // namespace sims
