/*
 * Draws the disc pane: drawBackground fills the off-screen picture, startDrawing wipes it and
 * starts the timer whose ticks call the pane type's tick, showPhoton moves the sprite and records
 * the dot, and paint copies the picture and stamps that dot again, since the dot is never in the
 * picture.
 */
#include "simframe/disc_pane.h"

#include "platform/user_signals.h"
#include "simframe/sim_window.h"

namespace simframe {

using namespace platform;

DiscPane::DiscPane(SimWindow& owner)
    : PhotonAnimation(owner, 0, 0, paneSize, paneSize), timer_(owner.timers().makeTimer(*this, [this] { tick(); }))
{
}

void DiscPane::setupWindow()
{
    setBackground(paneBlue);
    createPicture(false);  // the background drawing fills it
    rebuildBackground_ = true;
    drawBackground();
}

void DiscPane::paint(Dc& dc)
{
    blit(dc);
    if (dotOnScreen_) PhotonSprite(photonRed).stamp(dotOnScreen_->x(), dotOnScreen_->y(), dc);
}

void DiscPane::drawBackground()
{
    if (rebuildBackground_) {
        rebuildBackground_ = false;
        memoryDC().fillRect(0, 0, width(), height(), backgroundBrush());
        // The geometry follows radiusPx: radius 40 in a 200-pixel pane gives diameter 80 and
        // corner 60, so the disc is centred.
        discDiameter_ = 2 * radiusPx();
        discLeft_ = (width() - discDiameter_) / 2;
        discTop_ = (height() - discDiameter_) / 2;
        discRegion_ = Region::ellipse(discLeft_, discTop_, discLeft_ + discDiameter_, discTop_ + discDiameter_);
    }
    memoryDC().fillRgn(discRegion_, discBrush_);
}

void DiscPane::redrawPicture()
{
    rebuildBackground_ = true;
    drawBackground();
    showPicture();
    // Forgotten after the blit, so paint no longer stamps a dot that the new picture has wiped.
    dotOnScreen_.reset();
}

PhotonSprite& DiscPane::startDrawing()
{
    redrawPicture();  // wipes the trail of an earlier walk
    timer_->start(std::chrono::milliseconds(1));
    return sprite_.emplace(photonRed);
}

void DiscPane::showPhoton(QPoint at, bool leaveTrail)
{
    sprite().moveTo(at.x(), at.y(), windowDC(), memoryDC(), leaveTrail);
    dotOnScreen_ = at;
}

void DiscPane::stop()
{
    timer_->stop();
    beep();
    sprite_.reset();
    stopModel();
}

} // namespace simframe
