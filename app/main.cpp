// The exercise: one main window and its message loop.
#include "app/main_window.h"
#include "app/start_cancelled.h"
#include "platform/application.h"
#include "resources/icon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::setProgramIcon(resources::TAVIICON());
    try {
        app::MainWindow mainWindow;
        return platform::runMessageLoop(mainWindow);
    } catch (const app::StartCancelled&) {
        return 0;
    }
}
