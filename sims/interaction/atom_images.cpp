/*
 * Paints the atom pictures once, on black, and copies them into a device context on request. Each
 * image is a filled disc with a one-pixel outline inside its box, ringed by dotted circles. The
 * small dot is combined by OR, while a close-up atom's normal or excited image replaces the square
 * beneath it.
 */
#include "sims/interaction/atom_images.h"

namespace sims {

using namespace platform;

namespace {

constexpr Colour cyan = qRgb(0, 255, 255);
constexpr Colour magenta = qRgb(255, 0, 255);
constexpr Colour red = qRgb(255, 0, 0);
constexpr Colour green = qRgb(0, 255, 0);

// A disc filled in one colour with a one-pixel outline of another inside its box.
void disc(Dc& dc, int left, int top, int right, int bottom, Colour fill, Colour outline)
{
    // The old pen and brush go back afterwards, leaving the caller's context unchanged.
    const Pen oldPen = dc.selectPen(Pen{PenStyle::InsideFrame, 1, outline});
    const Brush oldBrush = dc.selectBrush(solidBrush(fill));
    dc.ellipse(left, top, right, bottom);
    dc.selectBrush(oldBrush);
    dc.selectPen(oldPen);
}

// Dotted circles (c - m, c - m, c + 1 + m, c + 1 + m) for m = from, from + 2, ..., to.
void dottedCircles(Dc& dc, int c, int from, int to, Colour colour)
{
    const Pen oldPen = dc.selectPen(Pen{PenStyle::Dot, 1, colour});
    const Brush oldBrush = dc.selectBrush(noBrush);
    for (int m = from; m <= to; m += 2) dc.ellipse(c - m, c - m, c + 1 + m, c + 1 + m);
    dc.selectBrush(oldBrush);
    dc.selectPen(oldPen);
}

} // namespace

AtomDot::AtomDot() : image_(size, size)
{
    Dc& dc = image_.dc();
    dc.fillRect(0, 0, size, size, blackBrush);
    disc(dc, 4, 4, 11, 11, magenta, cyan);
    dottedCircles(dc, 7, 5, 7, cyan);  // (2, 2, 13, 13) and (0, 0, 15, 15)
}

void AtomDot::stamp(Dc& dc, int x, int y)
{
    dc.bitBlt(x - 8, y - 8, size, size, image_.dc(), 0, 0, CopyMode::Or);
}

// size / 2 is 24, so left_ is x - 25 and the image's centre pixel 25 lands on x; the same holds
// for y.
CloseUpAtom::CloseUpAtom(int x, int y)
    : x_(x), y_(y), left_(x - size / 2 - 1), top_(y - size / 2 - 1), normal_(imageSize, imageSize),
      excited_(imageSize, imageSize)
{
    constexpr int c = 25;
    Dc& normal = normal_.dc();
    normal.fillRect(0, 0, imageSize, imageSize, blackBrush);
    disc(normal, 20, 20, 31, 31, magenta, cyan);
    dottedCircles(normal, c, 7, 19, cyan);

    Dc& excited = excited_.dc();
    excited.fillRect(0, 0, imageSize, imageSize, blackBrush);
    disc(excited, 18, 18, 33, 33, red, green);
    // From 9 to 27 gives ten rings against seven from 7 to 19, and a wider disc, so the excited
    // atom looks larger.
    dottedCircles(excited, c, 9, 27, green);
}

void CloseUpAtom::drawNormal(Dc& dc) { dc.bitBlt(left_, top_, imageSize, imageSize, normal_.dc(), 0, 0); }

void CloseUpAtom::drawExcited(Dc& dc) { dc.bitBlt(left_, top_, imageSize, imageSize, excited_.dc(), 0, 0); }

} // namespace sims
