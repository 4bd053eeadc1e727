#pragma once
#include <array>

namespace sims {

// One drawing of the photon, for the screen to carry out: restore the
// size x size block of the scene at the erase corner, then paint the photon
// into the block at the draw corner, solid black when `flash` is set and
// with the hatch brush otherwise.
struct PhotonFrame {
    int eraseX = 0;
    int eraseY = 0;
    int drawX = 0;
    int drawY = 0;
    bool flash = false;
};

// The drawings of one timer tick, in order (a tick draws the photon at most twice).
class PhotonFrames {
public:
    void push(const PhotonFrame& frame) { items_[count_++] = frame; }
    int size() const { return count_; }
    const PhotonFrame& operator[](int i) const { return items_[i]; }
    const PhotonFrame* begin() const { return items_.data(); }
    const PhotonFrame* end() const { return items_.data() + count_; }

private:
    std::array<PhotonFrame, 2> items_{};
    int count_ = 0;
};

// The moving photon of the emission and interaction panes: an exact position
// in extended precision, advanced by a fixed step, and the pixel position
// rounded from it. After each change of direction it is drawn once in black.
class EmissionPhoton {
public:
    // The saved corner starts at (x - 7, y - 7): the first drawing restores
    // that block of the bare scene before it shows the photon.
    EmissionPhoton(int size, int x, int y, long double direction, long double speed);

    // Puts the photon at pixel (x, y) heading in `direction` (radians,
    // 0 to the right, counter-clockwise on the screen) at `speed` pixels a step.
    void place(int x, int y, long double direction, long double speed);
    // Advances the exact position one step; the pixel position rounds it, halves to even.
    void move();
    // Like place, and the next drawing is the black flash.
    void redirect(int x, int y, long double direction, long double speed);
    // Records one drawing at the current position and returns what the screen must do.
    PhotonFrame draw();

    int x() const { return x_; }
    int y() const { return y_; }
    long double exactX() const { return exactX_; }
    long double exactY() const { return exactY_; }
    long double stepX() const { return stepX_; }
    long double stepY() const { return stepY_; }
    int size() const { return size_; }
    bool flashPending() const { return flashPending_; }

private:
    int x_ = 0;
    int y_ = 0;
    long double exactX_ = 0.0L;
    long double exactY_ = 0.0L;
    long double stepX_ = 0.0L;
    long double stepY_ = 0.0L;
    int size_;
    int savedX_;
    int savedY_;
    bool flashPending_ = false;
};

} // namespace sims
