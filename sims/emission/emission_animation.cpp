/*
 * Paints the emission pane and animates one photon across it. setupWindow sets the background,
 * creates the off-screen picture and paints the lamp, tube and detector into it. launch makes a
 * photon drawing and starts a 1 ms timer whose ticks run photonTick. Each tick steps the shared
 * EmissionFlight, draws every returned frame with both the window and the picture, and beeps on an
 * interaction or exit. When the flight ends, the timer stops, the picture is copied back over the
 * window to wipe the photon, and the owner refreshes its panel values.
 */
#include "sims/emission/emission_animation.h"

#include "platform/user_signals.h"
#include "simframe/sim_window.h"

namespace sims {

using namespace platform;

namespace {

constexpr Colour photonColour = qRgb(255, 0, 0);
constexpr Colour shadowColour = qRgb(0, 0, 136);
constexpr Colour detectorColour = qRgb(0, 255, 0);
constexpr Colour rayColour = qRgb(255, 255, 0);

} // namespace

// The timer is made stopped; its callback steps this pane, and photonInFlight reports whether it
// is running.
EmissionAnimation::EmissionAnimation(simframe::SimWindow& owner, sims::EmissionFlight& flight)
    : PhotonAnimation(owner, 0, 0, simframe::paneSize, simframe::paneSize), flight_(flight),
      timer_(owner.timers().makeTimer(*this, [this] { photonTick(); }))
{
}

void EmissionAnimation::setupWindow()
{
    setBackground(qRgb(0, 0, 255));
    // The picture must exist before drawScene, which paints into memoryDC.
    createPicture(true);
    drawScene();
}

// The scene, painted into the picture without erasing it first: a new gas
// paints the same shapes again in its own colour.
void EmissionAnimation::drawScene()
{
    const sims::TubeGeometry& t = flight_.tube();
    const int L = t.cellLeft, T = t.cellTop, R = t.cellRight, B = t.cellBottom, M = t.centerY;
    const int W = width();
    Dc& dc = memoryDC();

    // The shadow is the tube's outline shifted 10 pixels left and drawn slightly larger, filled
    // first so that the tube covers all but its left edge.
    const Region shadow = Region::rect(L - 10, T - 5, R - 10, B + 10)
                              .united(Region::ellipse(L - 10, B - 20, R - 9, B + 41))
                              .united(Region::ellipse(L - 10, T - 15, R - 9, T + 6));
    dc.fillRgn(shadow, solidBrush(shadowColour));
    const Region tube = Region::rect(L, T, R, B)
                            .united(Region::ellipse(L, B - 30, R + 1, B + 31))
                            .united(Region::ellipse(L, T - 10, R + 1, T + 11));
    // EmissionFlight::setGas throws on a negative or too-large gas index, so the index used here
    // has passed that check.
    dc.fillRgn(tube, solidBrush(gasColours[static_cast<std::size_t>(flight_.gasIndex())]));

    // The old pen is kept and selected again at the end, so the picture's pen is left as it was
    // found.
    const Pen oldPen = dc.selectPen(whitePen);
    dc.arc(L, T - 10, R + 1, T + 11, L, T, R + 1, T);  // rim of the tube's mouth
    dc.fillRgn(Region::ellipse(L + 40, T + 25, R - 10, B - 10), whiteBrush);  // highlight
    const Region stopper = Region::ellipse(L + 3, T - 7, R - 2, T + 8)
                               .united(Region::ellipse(L + 3, T - 27, R - 2, T - 6))
                               .united(Region::rect(L + 3, T - 20, R - 3, T));
    dc.fillRgn(stopper, blackBrush);
    dc.arc(L + 3, T - 27, R - 3, T - 7, L + 3, T - 17, R - 2, T - 17);  // rim of the stopper

    // The detector sits at the pane's right edge, centred on the tube's centre line M.
    dc.selectPen(Pen{PenStyle::Solid, 2, detectorColour});
    dc.moveTo(W - 20, M - 15);  // the detector: an eye
    dc.lineTo(W, M);
    dc.lineTo(W - 20, M + 15);
    dc.arc(W - 15, M - 15, W + 15, M + 15, W - 10, M - 8, W - 10, M + 9);
    dc.moveTo(0, M - 10);  // the lamp
    dc.lineTo(6, M - 10);
    dc.lineTo(6, M + 10);
    dc.lineTo(0, M + 10);
    dc.arc(-7, M - 10, 13, M + 10, 6, M + 10, 6, M - 10);

    dc.selectPen(Pen{PenStyle::Solid, 1, rayColour});
    // Each ray is x1, y1, x2, y2: five short lines fanning out from the lamp, mirrored about M.
    const int rays[5][4] = {{13, M + 10, 22, M + 19}, {15, M + 5, 25, M + 8}, {17, M, 27, M},
                            {15, M - 5, 25, M - 8}, {13, M - 10, 22, M - 19}};
    for (const auto& r : rays) {
        dc.moveTo(r[0], r[1]);
        dc.lineTo(r[2], r[3]);
    }
    dc.selectPen(oldPen);
}

void EmissionAnimation::launch(const sims::PhotonFrame& first)
{
    // A fresh drawing for each photon; photonTick drops it when the flight ends.
    photon_.emplace(sims::EmissionFlight::photonSize, photonColour);
    photon_->draw(first, windowDC(), memoryDC());
    timer_->start(std::chrono::milliseconds(1));
}

void EmissionAnimation::setGas(long double interactionProbability, int gasIndex)
{
    // The model takes the gas first, because drawScene reads the tube colour from
    // flight_.gasIndex().
    flight_.setGas(interactionProbability, gasIndex);
    drawScene();
    // The repainted picture replaces the whole window at once.
    blit(windowDC());
}

void EmissionAnimation::photonTick()
{
    const sims::EmissionTick tick = flight_.photonTick(owner().random());
    for (const sims::PhotonFrame& frame : tick.frames) photon_->draw(frame, windowDC(), memoryDC());
    if (tick.beep()) beep();
    // Until the flight ends, the timer keeps firing and this returns here.
    if (!tick.ended) return;
    timer_->stop();
    blit(windowDC());  // the whole scene again: the photon is gone
    owner().updateValues();
    photon_.reset();
}

} // namespace sims
