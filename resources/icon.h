#pragma once
#include <QImage>

#include <string>

namespace resources {

// TAVIICON: a small sun on a dark sky, 32 × 32 pixels.
QImage TAVIICON();

// The same design at `size` × `size` pixels, for the desktop's icon theme.
QImage sunIcon(int size);

// The same design as an SVG document, for the scalable icon.
std::string sunIconSvg();

} // namespace resources
