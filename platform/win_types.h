#pragma once
// Identifiers of the window interface the exercise is written against, spelled
// as that interface spells them, with the values it gives them.
#include <cstdint>

namespace platform {

using UINT = unsigned;

// Menu item states.
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

// Show commands.
inline constexpr int SW_SHOWNORMAL = 1;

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
