#include "sims/diffusion/percent_field.h"

#include "support/formatting.h"

namespace sims {

// Adds one space, plus one for each digit missing before the point, so that percentages from 0 to
// 100 line up.
std::string percentField(float percent)
{
    std::string blanks = " ";
    if (percent < 100.0f) blanks += ' ';
    if (percent < 10.0f) blanks += ' ';
    return blanks + support::formatReal(percent, 1);
}

} // namespace sims
