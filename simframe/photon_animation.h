#pragma once
// The animation pane of a simulation window: a child window that draws every
// frame into an off-screen picture and paints by copying that picture.
#include "platform/window.h"
#include "support/pane_geometry.h"

#include <memory>

namespace simframe {

class SimWindow;

using support::paneSize;

class PhotonAnimation : public platform::Window {
public:
    PhotonAnimation(SimWindow& owner, int x, int y, int width, int height);

    void paint(platform::Dc& dc) override { blit(dc); }
    void blit(platform::Dc& dc);
    // Copies only `area` of the picture, where a frame changed.
    void blit(platform::Dc& dc, const QRect& area);

    SimWindow& owner() const { return owner_; }
    // Whether a photon is still on its way, after a run that sent it ended.
    virtual bool photonInFlight() const { return false; }
    // For a screen reader the pane is a picture that the simulation describes.
    QString accessibleName() const override;
    QString accessibleDescription() const override;
    // The description once more, as a text in the picture.
    std::vector<platform::AccessibleText> accessibleTexts() const override;
    int width() const { return width_; }
    int height() const { return height_; }
    platform::Dc& windowDC() { return windowDC_; }
    platform::Dc& memoryDC() { return frame_->dc(); }
    const QImage& picture() const { return frame_->image(); }

protected:
    // The background of the picture; set by the pane type before createPicture.
    void setBackground(platform::Colour colour);
    // The pane's own device context and the off-screen picture with the
    // background brush selected; `fill` paints the background into it.
    void createPicture(bool fill);
    const platform::Brush& backgroundBrush() const { return backgroundBrush_; }

private:
    SimWindow& owner_;
    int width_;
    int height_;
    platform::Dc windowDC_;
    std::unique_ptr<platform::Picture> frame_;
    platform::Brush backgroundBrush_ = platform::solidBrush(qRgb(0, 0, 0));
};

} // namespace simframe
