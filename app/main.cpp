// The exercise: one application object, one main window, one message loop.
#include "app/command_line_text.h"
#include "app/exercise_app.h"
#include "app/language.h"
#include "app/lab_preset.h"
#include "app/start_error.h"
#include "app/start_options.h"
#include "app/unattended_ui.h"
#include "app/window_system.h"
#include "support/files/shared_content.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

// Whether the command line asks only for a text or for a preset to be
// written; such a start needs no display.
bool needsNoWindows(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* word : {"-h", "--help", "--help-all", "-v", "--version", "--write-preset"})
            if (std::strcmp(argv[i], word) == 0) return true;
        if (std::strncmp(argv[i], "--write-preset=", 15) == 0) return true;
    }
    return false;
}

// Whether a window system can be reached. Qt ends the program when it cannot
// open its platform, so without one a start error is told on standard error
// alone, and the missing display is left for Qt to report when the exercise runs.
bool displayAvailable()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    return false;
}

// The installed content, found from the program's own place so that a moved
// install and the build tree work alike.
std::string sharedContentFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" HELIOFLUX_DATA_FROM_BIN).toStdString();
}

// The value of --language, read before the other options so that their help
// and errors are already in that language; empty when not given.
QString requestedLanguage(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) return app::decodeFileName(argv[i + 1]);
        if (std::strncmp(argv[i], "--language=", 11) == 0) return app::decodeFileName(argv[i] + 11);
    }
    return {};
}

// The command line with each argument's bytes kept (see decodeFileName), so
// that a folder or file name that is not UTF-8 names the same file.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << app::decodeFileName(argv[i]);
    return arguments;
}

QString environmentName(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? app::decodeFileName(value) : QString();
}

void nameApplication()
{
    QCoreApplication::setApplicationName("helioflux");
    QCoreApplication::setApplicationVersion(HELIOFLUX_VERSION);
    QGuiApplication::setDesktopFileName(HELIOFLUX_APP_ID);
}

} // namespace

int main(int argc, char** argv)
{
    app::choosePlatform();
    const bool windows = !needsNoWindows(argc, argv) && displayAvailable();
    std::unique_ptr<QCoreApplication> application = windows ? std::make_unique<QApplication>(argc, argv)
                                                            : std::make_unique<QCoreApplication>(argc, argv);
    nameApplication();
    const std::string contentFolder = sharedContentFolder();
    const QString requested = requestedLanguage(argc, argv);
    const QStringList languages = app::availableLanguages(QString::fromStdString(contentFolder));
    const std::optional<app::Language> language =
        app::chooseLanguage(requested, languages, QProcessEnvironment::systemEnvironment());
    if (!language) {
        app::tellOnStandardError(QString("no translation for the language \"%1\"; available: %2")
                                     .arg(app::shownValue(requested), languages.join(", ")));
        return 2;
    }
    app::installLanguage(*language, QString::fromStdString(contentFolder), *application);
    support::setContentLanguage(language->code == app::englishCode ? std::string() : language->code.toStdString());

    const app::StartOptions start =
        app::readStartOptions(argumentsOf(argc, argv), environmentName(app::labFolderVariable),
                              app::userDataHome(environmentName("XDG_DATA_HOME"), environmentName("HOME")));
    switch (start.action) {
    case app::StartOptions::Action::ShowHelp:
    case app::StartOptions::Action::ShowVersion:
        std::fputs(start.message.toLocal8Bit().constData(), stdout);
        return 0;
    case app::StartOptions::Action::WritePreset: {
        std::string errors;
        const int status = app::writePreset(start.preset, std::cin, errors);
        std::fputs(errors.c_str(), stderr);
        return status;
    }
    case app::StartOptions::Action::Fail:
        app::tellOnStandardError(start.message);
        return 2;
    case app::StartOptions::Action::Run:
        break;
    }
    if (!start.snapshotFile.isEmpty()) app::startUnattended();  // no box waits in a run for a picture
    if (!app::settleInLabFolder(start, app::decodeFileName(contentFolder), app::showStartError)) return 1;
    support::setSharedContentFolder(contentFolder);
    // A lab folder without options of its own starts from the administrator's preset.
    const char* configDirs = std::getenv("XDG_CONFIG_DIRS");
    const app::Preset preset = app::findPreset(app::configFolders(configDirs ? configDirs : ""));
    if (preset.record)
        for (const app::PresetProblem& problem : preset.problems)
            //: Said of a preset that cannot be used when a later one can.
            app::tellOnStandardError(app::presetProblemText(problem) + " " +
                                     QCoreApplication::translate("LabOptions", "It is passed over."));
    if (!windows) {
        // No display was found: Qt says so, as for any program with windows.
        application.reset();
        application = std::make_unique<QApplication>(argc, argv);
        nameApplication();
        app::installLanguage(*language, QString::fromStdString(contentFolder), *application);
    }

    app::ExerciseApp exercise;
    return exercise.run(start.snapshotFile, preset);
}
