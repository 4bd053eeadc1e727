/*
 * Pads a formatted integer on the left to a fixed digit field, plus one blank.
 */
#include "sims/flow/panel_number.h"

#include "support/formatting.h"

namespace sims {

std::string numberField(int value, int positions)
{
    const std::string digits = helioflux::formatInteger(value);
    const auto width = static_cast<std::size_t>(positions);
    // For 42 in 5 positions, 3 positions are unfilled, so four blanks lead.
    const std::size_t unfilled = digits.size() < width ? width - digits.size() : 0;
    return std::string(unfilled + 1, ' ') + digits;
}

} // namespace sims
