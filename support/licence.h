#pragma once
// The copyright and licence lines that both programs print after their version.

namespace support {

inline constexpr const char* licenceNotice =
    "Copyright 2026 The Helioflux developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>,\n"
    "the help texts and pictures included.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace support
