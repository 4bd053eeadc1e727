/*
 * Sets up the animation pane as a bordered, focusable child window whose picture is a Picture of
 * the pane's size. Drawing goes into that picture, and blit copies it to a device context, whole
 * or clipped to the pane.
 */
#include "simframe/photon_animation.h"

#include "simframe/sim_window.h"

#include <QCoreApplication>

namespace simframe {

using namespace platform;

PhotonAnimation::PhotonAnimation(SimWindow& owner, int x, int y, int width, int height)
    : Window(&owner, QString()), owner_(owner), width_(width), height_(height),
      frame_(std::make_unique<Picture>(width, height))
{
    WindowStyle style;
    style.popup = false;
    style.border = true;
    setStyle(style);
    setPlacement(x, y, width, height);
    makeClientFocusable();
}

void PhotonAnimation::setBackground(Colour colour) { backgroundBrush_ = solidBrush(colour); }

void PhotonAnimation::createPicture(bool fill)
{
    // windowDC holds the pane's context only from here on. The background brush is selected into
    // the picture so that later fills use it.
    windowDC_ = getDC();
    frame_->dc().selectBrush(backgroundBrush_);
    if (fill) frame_->dc().fillRect(0, 0, width_, height_, backgroundBrush_);
}

void PhotonAnimation::blit(Dc& dc) { dc.bitBlt(0, 0, width_, height_, frame_->dc(), 0, 0, CopyMode::Replace); }

void PhotonAnimation::blit(Dc& dc, const QRect& area)
{
    // An area partly outside the pane is clipped to it; one wholly outside copies nothing.
    const QRect inside = area.intersected(QRect(0, 0, width_, height_));
    if (inside.isEmpty()) return;
    dc.bitBlt(inside.x(), inside.y(), inside.width(), inside.height(), frame_->dc(), inside.x(), inside.y(),
              CopyMode::Replace);
}

// For a screen reader the pane is a picture that its simulation describes.
QString PhotonAnimation::accessibleName() const
{
    return QCoreApplication::translate("SimWindow", "Simulation picture");
}

QString PhotonAnimation::accessibleDescription() const { return owner_.sceneDescription(); }

std::vector<platform::AccessibleText> PhotonAnimation::accessibleTexts() const
{
    return {{accessibleDescription(), QRect(0, 0, width_, height_)}};
}

} // namespace simframe
