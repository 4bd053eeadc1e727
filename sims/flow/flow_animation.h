#pragma once
// The energy-flow pane: a yellow disc of layers on blue, with one photon
// random-walking out of it, one step per timer tick.
#include "sims/flow/model/flow_walk.h"
#include "sims/flow/photon_sprite.h"
#include "simframe/photon_animation.h"

#include <optional>

namespace sims {

inline constexpr platform::COLORREF paneBlue = platform::RGB(0, 0, 255);
inline constexpr platform::COLORREF discYellow = platform::RGB(255, 255, 0);
inline constexpr platform::COLORREF photonRed = platform::RGB(255, 0, 0);

class FlowAnimation : public simframe::PhotonAnimation {
public:
    static constexpr int walkTimer = 2;

    FlowAnimation(simframe::SimWindow& owner, int layers, bool showTrails);

    void setupWindow() override;
    // The picture, with the photon's dot put back where it was last shown:
    // the dot lives on the screen only, so that moving it can restore the picture.
    void paint(platform::Dc& dc) override;
    // One step of the walk per tick; the owner's panel is updated after it.
    void onTimer(int id) override;

    // New parameters; back to idle with a freshly drawn disc. Only between walks.
    void configure(int layers, bool showTrails);
    // A new walk from the centre on a freshly drawn picture; the timer runs until stop.
    void start();
    // Ends the walk or pulse: timer off, a beep, the photon's sprite gone. The
    // screen keeps what it shows.
    void stop();
    // The disc refilled in the picture; the whole picture first when a rebuild is due.
    void drawBackground();

    virtual bool running() const { return walk_.running(); }
    virtual bool finished() const { return walk_.finished(); }
    const helioflux::FlowWalk& walk() const { return walk_; }
    bool showTrails() const { return showTrails_; }
    int discLeft() const { return discLeft_; }
    int discTop() const { return discTop_; }
    int discDiameter() const { return discDiameter_; }

protected:
    FlowAnimation(simframe::SimWindow& owner, int layers, bool showTrails, int timerId);

    virtual int radiusPx() const { return walk_.radiusPx(); }
    virtual void stopModel() { walk_.stop(); }

    // The whole picture drawn afresh and shown.
    void redrawPicture();
    void showPicture() { blit(windowDC()); }
    PhotonSprite& newSprite() { return sprite_.emplace(photonRed); }
    PhotonSprite& sprite() { return *sprite_; }

private:
    // Moves the photon's dot on the screen, leaving a trail dot when trails are on.
    void showPhoton(helioflux::PixelPoint at);

    int timerId_;
    helioflux::FlowWalk walk_;
    bool showTrails_;
    std::optional<PhotonSprite> sprite_;
    std::optional<helioflux::PixelPoint> dotOnScreen_;  // none once the picture is redrawn
    platform::Region discRegion_;
    platform::Brush discBrush_ = platform::CreateSolidBrush(discYellow);
    int discLeft_ = 0;
    int discTop_ = 0;
    int discDiameter_ = 0;
    bool rebuildBackground_ = false;
};

} // namespace sims
