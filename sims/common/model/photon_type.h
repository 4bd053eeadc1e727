#pragma once

namespace sims {

// Line photons match a line of the gas and interact often; continuum photons rarely.
enum class PhotonType { Line, Continuum };

} // namespace sims
