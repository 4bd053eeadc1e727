#pragma once

namespace app {

// Thrown when the user declines to replace an obsolete options file: the program ends at once.
struct StartCancelled {};

} // namespace app
