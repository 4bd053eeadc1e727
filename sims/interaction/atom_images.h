#pragma once
// The atoms of the interaction pane, as small pictures on black: the dots of
// the Large Scale view and the large atoms of the Close-Up view, which also
// have an excited look.
#include "platform/gdi.h"

namespace sims {

// The small atom of the Large Scale view: a 15 x 15 picture combined by OR
// into the pane's picture, so that its black background leaves what is below.
class AtomDot {
public:
    static constexpr int size = 15;

    AtomDot();
    void stamp(platform::Dc& dc, int x, int y);
    const platform::Picture& image() const { return image_; }

private:
    platform::Picture image_;
};

// A large atom of the Close-Up view, centred at (x, y): a 50 x 50 picture,
// normal or excited, copied with its black background.
class CloseUpAtom {
public:
    static constexpr int size = 49;
    static constexpr int imageSize = size + 1;

    CloseUpAtom(int x, int y);
    CloseUpAtom(const CloseUpAtom&) = delete;
    CloseUpAtom& operator=(const CloseUpAtom&) = delete;

    void drawNormal(platform::Dc& dc);
    void drawExcited(platform::Dc& dc);

    int x() const { return x_; }
    int y() const { return y_; }
    int left() const { return left_; }
    int top() const { return top_; }

private:
    int x_, y_, left_, top_;
    platform::Picture normal_;
    platform::Picture excited_;
};

} // namespace sims
