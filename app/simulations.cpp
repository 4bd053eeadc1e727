#include "app/main_window.h"
#include "simframe/sim_window.h"

namespace app {

std::unique_ptr<simframe::SimWindow> makeSimulation(int index, MainWindow& mainWindow)
{
    (void)index;
    (void)mainWindow;
    return nullptr;
}

} // namespace app
