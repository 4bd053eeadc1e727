/*
 * Shorthand builders for labels, edit fields and buttons, so that each dialog file lists one
 * control per line. They are inline, so every file that includes this header may use them.
 */
#pragma once
// Shorthands for the controls of the dialog resources.
#include "platform/dialog.h"

#include <string>

namespace resources {

inline platform::ControlDesc label(std::string text, int x, int y, int width, int height,
                                   platform::Align align = platform::Align::Left)
{
    return {platform::ControlKind::Static, -1, std::move(text), x, y, width, height, align, false};
}

inline platform::ControlDesc edit(int id, int x, int y, int width, int height,
                                  platform::Align align = platform::Align::Left, bool password = false)
{
    return {platform::ControlKind::Edit, id, "", x, y, width, height, align, password};
}

// The size is fixed at 24 by 14, the size every button in these dialogs has.
inline platform::ControlDesc button(int id, std::string text, int x, int y, bool isDefault)
{
    return {isDefault ? platform::ControlKind::DefaultButton : platform::ControlKind::Button, id, std::move(text), x, y, 24, 14};
}

} // namespace resources
