#include "app/exercise_app.h"

#include "app/start_cancelled.h"
#include "platform/application.h"
#include "resources/icon.h"

#include <QTimer>

#include <cstdio>

namespace app {

int ExerciseApp::run(const QString& snapshotFile, const Preset& preset)
{
    platform::setProgramIcon(resources::TAVIICON());
    try {
        mainWindow_ = std::make_unique<MainWindow>(std::string(), preset);
    } catch (const StartCancelled&) {
        return 0;
    }
    bool snapshotWritten = true;
    if (!snapshotFile.isEmpty()) {
        QTimer::singleShot(0, [&] {
            snapshotWritten = mainWindow_->snapshot().save(snapshotFile, "PNG");
            if (!snapshotWritten) std::fprintf(stderr, "helioflux: cannot write %s\n", snapshotFile.toLocal8Bit().constData());
            mainWindow_->destroyNative();
        });
    }
    const int status = platform::runMessageLoop(*mainWindow_);
    mainWindow_.reset();
    return snapshotWritten ? status : 1;
}

} // namespace app
