/*
 * Runs the message loop around the main window and ends it only when that window's widget is
 * destroyed; also sets the icon every window shows.
 */
#include "platform/application.h"

#include "platform/window.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace platform {

int runMessageLoop(Window& mainWindow)
{
    // Closing the last visible window must not quit.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow.create();
    QWidget* widget = mainWindow.widget();
    QObject::connect(widget, &QObject::destroyed, [] { QCoreApplication::quit(); });
    mainWindow.show();
    return QApplication::exec();
}

void setProgramIcon(const QImage& icon) { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

} // namespace platform
