#pragma once

namespace support {

// Every simulation's animation pane is a square of this many pixels at the
// left of its window's client area; the panel takes the rest of the window.
inline constexpr int paneSize = 385;

} // namespace support
