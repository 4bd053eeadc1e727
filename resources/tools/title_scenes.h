#pragma once
#include "picture_canvas.h"

namespace tools {

// Size of the title pictures: the main window's client area.
inline constexpr int titleWidth = 633;
inline constexpr int titleHeight = 436;

// The words on the title pictures in one language, in capitals (UTF-8).
// A line too long for its place is drawn with smaller letters.
struct TitleWords {
    const char* language;     // its folder in the data folder; "en" for the main folder
    const char* heading;      // under the exercise's name: "SOLAR ENERGY FLOW"
    const char* footer;       // along the logo's foot: "A LABORATORY EXERCISE IN ASTRONOMY"
    const char* chartTop;     // the wall chart of the Sun, two short lines: "THE" ...
    const char* chartBottom;  // ... "SUN"
    const char* sign;         // the sign over the bench: "SUN LAB"
};

// The logo shown before the login: a sun on a night sky and the exercise's name.
Canvas drawLogoScene(const TitleWords& words);

// The picture shown after the login: a laboratory bench with lamp, gas tube and detector.
Canvas drawLaboratoryScene(const TitleWords& words);

} // namespace tools::tools
