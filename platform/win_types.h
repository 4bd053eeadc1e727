#pragma once
// The drawing layer's colours, copy operations and text background modes.
#include <cstdint>

namespace platform {

// Colours as 0x00BBGGRR, built with RGB.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Block copy operations.
enum class RasterOp { SRCCOPY, SRCPAINT };

// Background modes for text.
enum class BkMode { OPAQUE, TRANSPARENT };

} // namespace platform
