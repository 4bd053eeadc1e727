#pragma once
#include <array>
#include <string>

namespace helioflux {

// Who works at the table: up to four names (at most 40 characters each) and
// the laboratory table number (at most 4). Kept in memory only.
struct StudentLogin {
    static constexpr std::size_t nameLength = 40;
    static constexpr std::size_t tableLength = 4;
    std::array<std::string, 4> names;
    std::string tableNumber;
};

} // namespace helioflux
