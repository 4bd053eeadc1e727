#pragma once
// Title pictures on the screen: the depth of the display and the drawing of
// a loaded bitmap.
#include "platform/gdi.h"
#include "support/files/dib_image.h"

class QWidget;

namespace app {

// Bits per pixel of the screen that shows `widget` (the primary one without it); 0 when unknown.
int screenDepth(const QWidget* widget);

// Draws a loaded picture unscaled with its top-left corner at (x, y), showing
// at most maxWidth × maxHeight pixels of it.
void drawDib(platform::Dc& dc, int x, int y, int maxWidth, int maxHeight, const support::DibImage& image);

} // namespace app
