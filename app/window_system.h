#pragma once
// Which of the desktop's window systems the exercise runs on.
#include <QByteArray>

namespace app {

// The platform to ask Qt for, from QT_QPA_PLATFORM, WAYLAND_DISPLAY and
// DISPLAY; empty leaves the choice to Qt. A Wayland desktop that also
// offers X11 (XWayland) gets X11: the exercise puts its windows at fixed
// places (the main window at the corner, the simulations in a cascade,
// dialogs over their owner) and raises an open simulation chosen again, and
// a Wayland program may do neither. The user's own QT_QPA_PLATFORM wins.
QByteArray preferredPlatform(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay,
                             const QByteArray& x11Display);

// Sets QT_QPA_PLATFORM as preferredPlatform says, before the application starts.
void choosePlatform();

} // namespace app
