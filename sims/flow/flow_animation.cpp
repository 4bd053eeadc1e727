#include "sims/flow/flow_animation.h"

#include "platform/message_box.h"
#include "simframe/sim_window.h"

namespace sims {

using namespace platform;

FlowAnimation::FlowAnimation(simframe::SimWindow& owner, int layers, bool showTrails)
    : FlowAnimation(owner, layers, showTrails, walkTimer)
{
}

FlowAnimation::FlowAnimation(simframe::SimWindow& owner, int layers, bool showTrails, int timerId)
    : PhotonAnimation(owner, 0, 0, simframe::paneSize, simframe::paneSize), timerId_(timerId), walk_(layers),
      showTrails_(showTrails)
{
}

void FlowAnimation::setupWindow()
{
    setBackground(paneBlue);
    createPicture(false);  // the background drawing fills it
    rebuildBackground_ = true;
    drawBackground();
}

void FlowAnimation::paint(Dc& dc)
{
    blit(dc);
    if (dotOnScreen_) PhotonSprite(photonRed).stamp(dotOnScreen_->x, dotOnScreen_->y, dc);
}

void FlowAnimation::drawBackground()
{
    if (rebuildBackground_) {
        rebuildBackground_ = false;
        memoryDC().fillRect(0, 0, width(), height(), backgroundBrush());
        discDiameter_ = 2 * radiusPx();
        discLeft_ = (width() - discDiameter_) / 2;
        discTop_ = (height() - discDiameter_) / 2;
        discRegion_ = Region::ellipse(discLeft_, discTop_, discLeft_ + discDiameter_, discTop_ + discDiameter_);
    }
    memoryDC().fillRgn(discRegion_, discBrush_);
}

void FlowAnimation::redrawPicture()
{
    rebuildBackground_ = true;
    drawBackground();
    showPicture();
    dotOnScreen_.reset();
}

void FlowAnimation::configure(int layers, bool showTrails)
{
    walk_.configure(layers);
    showTrails_ = showTrails;
    redrawPicture();
}

void FlowAnimation::start()
{
    redrawPicture();  // wipes the trail of an earlier walk
    newSprite();
    showPhoton(walk_.start());
    setTimer(timerId_, 1);
}

void FlowAnimation::onTimer(int)
{
    walk_.step(owner().random(), [this](const helioflux::FlowStep& step) {
        showPhoton(step.pixel);
        if (step.escaped) stop();
        owner().updateValues();
    });
}

void FlowAnimation::showPhoton(helioflux::PixelPoint at)
{
    sprite().moveTo(at.x, at.y, windowDC(), memoryDC(), showTrails_);
    dotOnScreen_ = at;
}

void FlowAnimation::stop()
{
    killTimer(timerId_);
    MessageBeep(0);
    sprite_.reset();
    stopModel();
}

} // namespace sims
