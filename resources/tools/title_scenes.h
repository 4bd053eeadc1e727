#pragma once
#include "picture_canvas.h"

namespace tools {

// Size of the title pictures: the main window's client area.
inline constexpr int titleWidth = 633;
inline constexpr int titleHeight = 436;

// The logo shown before the login: a sun on a night sky and the exercise's name.
Canvas drawLogoScene();

// The picture shown after the login: a laboratory bench with lamp, gas tube and detector.
Canvas drawLaboratoryScene();

} // namespace tools::tools
