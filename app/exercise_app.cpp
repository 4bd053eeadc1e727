#include "app/exercise_app.h"

#include "app/start_cancelled.h"
#include "platform/application.h"
#include "resources/icon.h"

namespace app {

int ExerciseApp::run()
{
    platform::setProgramIcon(resources::TAVIICON());
    try {
        mainWindow_ = std::make_unique<MainWindow>();
    } catch (const StartCancelled&) {
        return 0;
    }
    const int status = platform::runMessageLoop(*mainWindow_);
    mainWindow_.reset();
    return status;
}

} // namespace app
