/*
 * Drives the diffusion pane, while the pulse model does all the stepping. The constructor and
 * configure obtain the pulse's photon arrays, and when they are missing a critical message box is
 * shown. start stamps a single dot at the centre. Each timer tick redraws the disc and stamps
 * every moved photon into the memory picture. It then copies only the changed rectangle to the
 * window and has the owner refresh its values.
 */
#include "sims/diffusion/diffusion_animation.h"

#include "platform/message_box.h"
#include "simframe/sim_window.h"

namespace sims {

using namespace platform;

DiffusionAnimation::DiffusionAnimation(simframe::SimWindow& owner, int layers, int photonCount,
                                       sims::PhotonArrayAllocator allocate)
    : DiscPane(owner), pulse_(layers, photonCount, std::move(allocate))
{
    // This runs during construction, which is why reportMissingArrays checks created() before
    // giving the box an owner.
    if (!pulse_.arraysPresent()) reportMissingArrays();
}

void DiffusionAnimation::reportMissingArrays()
{
    // Before the pane's window exists the box has no owner.
    const Window* boxOwner = created() ? this : nullptr;
    messageBox(boxOwner,
               QCoreApplication::translate("DiffusionAnimation",
                                           "Cannot Allocate Photon Arrays.\nReduce the Number of Photons."),
               QCoreApplication::translate("DiffusionAnimation", "** Out of Heap Space! **"),
               QMessageBox::Critical);
}

void DiffusionAnimation::configure(int layers, int photonCount)
{
    // The picture is redrawn even when allocation fails, so the pane always shows an idle disc
    // after configure.
    if (!pulse_.configure(layers, photonCount)) reportMissingArrays();
    redrawPicture();
}

bool DiffusionAnimation::start()
{
    // Returning here leaves the picture and the timer untouched.
    if (!pulse_.arraysPresent()) return false;
    simframe::PhotonSprite& dot = startDrawing();
    // start() yields the centre pixel where every photon of the pulse begins.
    const sims::PixelPoint centre = *pulse_.start();
    dot.stamp(centre.x, centre.y, memoryDC());  // one dot stands for the whole pulse
    showPicture();
    return true;
}

void DiffusionAnimation::tick()
{
    drawBackground();  // the disc only: dots outside it stay
    // The screen gets only what this tick redrew: the disc and every dot.
    QRect changed(discLeft(), discTop(), discDiameter(), discDiameter());
    // The first callback runs once for each moved photon and the second once when the tick is
    // over. changed grows as the union of the disc and each dot's cell, which is a cellSize square
    // whose corner lies offset pixels up and to the left of the dot.
    pulse_.tick(
        owner().random(),
        [&](const sims::PhotonMove& move) {
            sprite().stamp(move.pixel.x, move.pixel.y, memoryDC());
            using simframe::PhotonSprite;
            changed |= QRect(move.pixel.x - PhotonSprite::offset, move.pixel.y - PhotonSprite::offset,
                             PhotonSprite::cellSize, PhotonSprite::cellSize);
        },
        [&](const sims::DiffusionTick& tick) {
            blit(windowDC(), changed);
            // On the tick that ends the pulse, the timer is stopped before the owner refreshes its
            // counts and graph.
            if (tick.ended) stop();
            owner().updateValues();
        });
}

} // namespace sims
