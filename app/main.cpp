// The exercise: one application object, one main window, one message loop.
#include "app/exercise_app.h"
#include "app/start_options.h"
#include "support/shared_content.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Whether the command line asks only for a text; such a start needs no display.
bool asksForText(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* word : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], word) == 0) return true;
    return false;
}

// The installed content, found from the program's own place so that a moved
// install and the build tree work alike.
std::string sharedContentFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" HELIOFLUX_DATA_FROM_BIN).toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> application =
        asksForText(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv)
                                : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName("helioflux");
    QCoreApplication::setApplicationVersion(HELIOFLUX_VERSION);
    QGuiApplication::setDesktopFileName(HELIOFLUX_APP_ID);

    const app::StartOptions start =
        app::readStartOptions(QCoreApplication::arguments(), qEnvironmentVariable(app::labFolderVariable),
                              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    switch (start.action) {
    case app::StartOptions::Action::ShowHelp:
    case app::StartOptions::Action::ShowVersion:
        std::fputs(start.message.toLocal8Bit().constData(), stdout);
        return 0;
    case app::StartOptions::Action::Fail:
        std::fprintf(stderr, "helioflux: %s\n", start.message.toLocal8Bit().constData());
        return 2;
    case app::StartOptions::Action::Run:
        break;
    }
    if (!start.labFolder.isEmpty()) {
        const QString error = app::enterLabFolder(start.labFolder);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "helioflux: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
    }
    support::setSharedContentFolder(sharedContentFolder());

    app::ExerciseApp exercise;
    return exercise.run(start.snapshotFile);
}
