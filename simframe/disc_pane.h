#pragma once
// The pane of the energy-flow and diffusion windows: a yellow disc of layers
// on blue, with a red photon dot that lives on the screen only. What walks in
// it, one photon or a pulse, is the pane type's.
#include "simframe/photon_animation.h"
#include "simframe/photon_sprite.h"
#include "platform/timers.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace simframe {

inline constexpr platform::Colour paneBlue = qRgb(0, 0, 255);
inline constexpr platform::Colour discYellow = qRgb(255, 255, 0);
inline constexpr platform::Colour photonRed = qRgb(255, 0, 0);

class DiscPane : public PhotonAnimation {
public:
    void setupWindow() override;
    // The picture, with the photon's dot put back where it was last shown:
    // the dot lives on the screen only, so that moving it can restore the picture.
    void paint(platform::Dc& dc) override;

    // Ends the walk or pulse: timer off, a beep, the photon's sprite gone. The
    // screen keeps what it shows.
    void stop();
    // The disc refilled in the picture; the whole picture first when a rebuild is due.
    void drawBackground();

    virtual bool running() const = 0;
    virtual bool finished() const = 0;
    int discLeft() const { return discLeft_; }
    int discTop() const { return discTop_; }
    int discDiameter() const { return discDiameter_; }

protected:
    explicit DiscPane(SimWindow& owner);

    // One step of the walk or pulse, at every tick of the pane's timer.
    virtual void tick() = 0;

    // The disc's radius in pixels for the present number of layers.
    virtual int radiusPx() const = 0;
    virtual void stopModel() = 0;

    // The whole picture drawn afresh and shown.
    void redrawPicture();
    void showPicture() { blit(windowDC()); }
    // A new walk or pulse: the picture drawn afresh, a new sprite, the timer set.
    PhotonSprite& startDrawing();
    PhotonSprite& sprite() { return *sprite_; }
    // Moves the photon's dot on the screen, leaving a trail dot when asked.
    void showPhoton(QPoint at, bool leaveTrail);

private:
    std::unique_ptr<platform::Timer> timer_;
    std::optional<PhotonSprite> sprite_;
    std::optional<QPoint> dotOnScreen_;  // none once the picture is redrawn
    platform::Region discRegion_;
    platform::Brush discBrush_ = platform::solidBrush(discYellow);
    int discLeft_ = 0;
    int discTop_ = 0;
    int discDiameter_ = 0;
    bool rebuildBackground_ = false;
};

} // namespace simframe
