#pragma once
// Numbers of the status panels, drawn in opaque mode so that each covers the
// one drawn before it in the same place.
#include <string>

namespace sims {

// A number in a field of `positions` digit positions: a blank for every
// position the value does not fill, one blank more, then the digits. A longer
// value is drawn in full.
std::string numberField(int value, int positions);

} // namespace sims
