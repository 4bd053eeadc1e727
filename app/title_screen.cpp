#include "app/main_window.h"

namespace app {

using namespace platform;

void MainWindow::paint(Dc& dc)
{
    if (titleState != TitleScreenState::Logo) dc.fillRect(0, 0, mainClientWidth, mainClientHeight, LTGRAY_BRUSH);
}

} // namespace app
