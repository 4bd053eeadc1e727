#include "app/start_options.h"
#include "support/licence.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <system_error>

namespace app {

StartOptions readStartOptions(const QStringList& arguments, const QString& labFolderSetting,
                              const QString& userDataHome)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A laboratory exercise on how the Sun's energy gets out.\n"
        "Without options it works in the current folder: it reads and writes sunopts.ini there, and reads\n"
        "the title pictures, help texts and reminder from there or else from the installed data folder.");
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption labFolder(
        "lab-folder",
        QString("Work in DIR, creating it if need be. Without this option, the environment variable %1 "
                "names the folder.").arg(labFolderVariable),
        "DIR");
    const QCommandLineOption userLabFolder(
        "user-lab-folder", "Work in the per-user lab folder, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), "
                           "creating it if need be; the desktop menu starts the program so.");
    // For a picture of an installation as it starts, e.g. for instructions.
    const QCommandLineOption snapshot(
        "write-snapshot", "Save the main window's first picture, the title screen, as a PNG file FILE and end.", "FILE");
    parser.addOptions({labFolder, userLabFolder, snapshot});

    StartOptions start;
    if (!parser.parse(arguments)) {
        start.action = StartOptions::Action::Fail;
        start.message = parser.errorText() + "\nTry --help for the options.";
        return start;
    }
    if (!parser.positionalArguments().isEmpty()) {
        start.action = StartOptions::Action::Fail;
        start.message = "Unexpected argument '" + parser.positionalArguments().first() + "'.\nTry --help for the options.";
        return start;
    }
    if (parser.isSet(helpOption)) {
        start.action = StartOptions::Action::ShowHelp;
        start.message = parser.helpText();
        return start;
    }
    if (parser.isSet(versionOption)) {
        start.action = StartOptions::Action::ShowVersion;
        start.message = QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n" +
                        support::licenceNotice;
        return start;
    }
    if (parser.isSet(labFolder))
        start.labFolder = parser.value(labFolder);
    else if (!labFolderSetting.isEmpty())
        start.labFolder = labFolderSetting;
    else if (parser.isSet(userLabFolder))
        start.labFolder = QDir(userDataHome).filePath("helioflux");
    if (parser.isSet(labFolder) && start.labFolder.isEmpty()) {
        start.action = StartOptions::Action::Fail;
        start.message = "The lab folder named by --lab-folder is empty.";
    }
    start.snapshotFile = parser.value(snapshot);
    return start;
}

QString enterLabFolder(const QString& folder)
{
    namespace fs = std::filesystem;
    const fs::path path = folder.toStdString();
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) fs::current_path(path, error);
    if (!error) return {};
    return "Cannot work in the lab folder " + folder + ": " + QString::fromStdString(error.message());
}

} // namespace app
