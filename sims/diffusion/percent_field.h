#pragma once
#include <string>

namespace sims {

// A percentage with one decimal in a field of three positions before the
// point: 5.0 as "   5.0", 33.3 as "  33.3", 100.0 as " 100.0".
std::string percentField(float percent);

} // namespace sims
