/*
 * Checks app::preferredPlatform on a table of requested platform, Wayland display and X11 display
 * values. With both displays and no request it picks xcb, and a request is kept; otherwise it
 * returns empty.
 */
#include "app/window_system.h"

#include <gtest/gtest.h>

TEST(WindowSystem, AWaylandDesktopWithX11RunsTheExerciseOnX11)
{
    const struct {
        const char* name;
        QByteArray qpa, wayland, x11, chosen;
    } cases[] = {
        {"Wayland with XWayland", "", "wayland-0", ":0", "xcb"},
        {"Wayland alone", "", "wayland-0", "", ""},
        {"X11 alone", "", "", ":0", ""},
        {"the user's choice wins", "wayland", "wayland-0", ":0", "wayland"},
        {"offscreen tests", "offscreen", "wayland-0", ":0", "offscreen"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::preferredPlatform(c.qpa, c.wayland, c.x11), c.chosen) << c.name;
}
