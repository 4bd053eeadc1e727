/*
 * Describes the password dialog and its confirmation, which share one layout built by
 * passwordDialog. Each is kept in its own static and differs only in name, caption, position and
 * prompt.
 */
#include "resources/dialog_password.h"

#include "resources/dialog_controls.h"

namespace resources {

using namespace platform;

namespace {

// The password dialog and its confirmation differ only in caption, place and label.
DialogDesc passwordDialog(std::string name, std::string caption, int x, int y, std::string prompt)
{
    // Both dialogs give the field idPassword, so one id reads the entry in either of them.
    return {std::move(name),
            std::move(caption),
            x,
            y,
            130,
            59,
            {
                edit(idPassword, 68, 14, 57, 12, Align::Left, true),
                button(1, "&Ok", 41, 39, true),
                button(2, "&Cancel", 70, 39, false),
                label(std::move(prompt), 7, 16, 55, 8, Align::Right),
            }};
}

} // namespace

const DialogDesc& PW_DIALOG()
{
    static const DialogDesc desc = passwordDialog("PW_DIALOG", "Password Required!", 77, 46, "Enter Password:");
    return desc;
}

const DialogDesc& PWCONF_DIALOG()
{
    static const DialogDesc desc = passwordDialog("PWCONF_DIALOG", "Confirm Password Change", 96, 69, "New Password:");
    return desc;
}

} // namespace resources
