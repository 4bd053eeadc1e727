/*
 * Picks the Qt platform plugin from the environment and writes it back to QT_QPA_PLATFORM, so
 * choosePlatform has to run before the application object is built.
 */
#include "app/window_system.h"

#include <QtGlobal>

namespace app {

QByteArray preferredPlatform(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay,
                             const QByteArray& x11Display)
{
    if (!qpaPlatform.isEmpty()) return qpaPlatform;
    // Both displays are set: "xcb" is Qt's X11 plugin, so the XWayland side is used.
    if (!waylandDisplay.isEmpty() && !x11Display.isEmpty()) return "xcb";
    return {};
}

void choosePlatform()
{
    const QByteArray platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                                  qgetenv("DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace app
