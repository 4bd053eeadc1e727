/*
 * Runs the exercise: it builds the main window and then drives the message loop until that window
 * is gone. With a snapshot file, it writes the first picture and ends the run from inside the
 * loop.
 */
#include "app/exercise_app.h"

#include "app/start_cancelled.h"
#include "app/unattended_ui.h"
#include "platform/application.h"
#include "resources/icon.h"

#include <QTimer>

#include <cstdio>

namespace app {

int ExerciseApp::run(const QString& snapshotFile, const Preset& preset)
{
    platform::setProgramIcon(resources::TAVIICON());
    // A run for a picture waits for nobody: its boxes go to standard error and into the picture.
    UnattendedUi* unattended = snapshotFile.isEmpty() ? nullptr : &startUnattended();
    try {
        mainWindow_ = std::make_unique<MainWindow>(std::string(), preset);
    } catch (const StartCancelled&) {
        // Declining the start ends a watched run with status 0, but an unattended run with status
        // 1.
        return unattended ? 1 : 0;
    }
    bool snapshotWritten = true;
    if (unattended) {
        // The zero-delay timer fires once the loop is running; capturing by reference works
        // because run stays on the stack until the loop returns.
        QTimer::singleShot(0, [&] {
            snapshotWritten = unattended->withBoxes(mainWindow_->snapshot()).save(snapshotFile, "PNG");
            if (!snapshotWritten) std::fprintf(stderr, "helioflux: cannot write %s\n", snapshotFile.toLocal8Bit().constData());
            // Destroying the native window ends runMessageLoop.
            mainWindow_->destroyNative();
        });
    }
    const int status = platform::runMessageLoop(*mainWindow_);
    mainWindow_.reset();
    // Status 1 when the picture failed or a box came up during the unattended run.
    return snapshotWritten && !(unattended && unattended->waited()) ? status : 1;
}

} // namespace app
