#include "app/start_options.h"

#include "app/command_line_text.h"
#include "support/licence.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <system_error>

namespace app {

QString userDataHome(const QString& xdgDataHome, const QString& home)
{
    if (QDir::isAbsolutePath(xdgDataHome)) return QDir::cleanPath(xdgDataHome);
    if (QDir::isAbsolutePath(home)) return QDir::cleanPath(home + "/.local/share");
    return {};
}

StartOptions readStartOptions(const QStringList& arguments, const QString& labFolderSetting,
                              const QString& dataHome)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "StartOptions",
        "A laboratory exercise on how the Sun's energy gets out.\n"
        "Without options it works in the current folder: it reads and writes sunopts.ini there, and reads\n"
        "the title pictures, help texts and reminder from there or else from the installed data folder."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // The names of the values (DIR, FILE, N, KEY=NAME, NAME) are translated as
    // the descriptions that name them are.
    //: %1 is the name of an environment variable.
    const QCommandLineOption labFolder(
        "lab-folder",
        QCoreApplication::translate("StartOptions", "Work in DIR, creating it if need be. Without this option, the "
                                                    "environment variable %1 names the folder.")
            .arg(QString::fromLatin1(labFolderVariable)),
        //: The value of an option in the help, a folder: translate it as in the descriptions.
        QCoreApplication::translate("StartOptions", "DIR"));
    const QCommandLineOption userLabFolder(
        "user-lab-folder",
        QCoreApplication::translate("StartOptions",
                                    "Work in the per-user lab folder, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), "
                                    "creating it if need be; the desktop menu starts the program so."));
    // For a picture of an installation as it starts, e.g. for instructions.
    const QCommandLineOption snapshot(
        "write-snapshot",
        QCoreApplication::translate("StartOptions",
                                    "Save the main window's first picture, the title screen, as a PNG file FILE and end."),
        //: The value of an option in the help, a file: translate it as in the descriptions.
        QCoreApplication::translate("StartOptions", "FILE"));
    // Read and applied before the options are parsed (see main), so that the
    // help and the errors are already in the language chosen.
    const QCommandLineOption language(
        "language",
        QCoreApplication::translate("StartOptions",
                                    "Speak the language CODE (en, de, es, fr) instead of the desktop's language."),
        //: The value of an option in the help, a language code such as "de".
        QCoreApplication::translate("StartOptions", "CODE"));
    parser.addOptions({labFolder, userLabFolder, snapshot, language});
    // For administrators: a preset written from a script, without windows.
    const QCommandLineOption writePreset(
        "write-preset",
        QCoreApplication::translate("StartOptions",
                                    "Write the options file DIR/sunopts.ini with the values of the options below, "
                                    "starting from the file already there or from the defaults, and end; DIR is "
                                    "created if need be. The preset that new lab folders start from is "
                                    "/etc/xdg/helioflux/sunopts.ini."),
        QCoreApplication::translate("StartOptions", "DIR"));
    const QCommandLineOption table(
        "table",
        QCoreApplication::translate("StartOptions",
                                    "With --write-preset: the default lab table number, up to 4 characters."),
        //: The value of an option in the help, a number: translate it as in the descriptions.
        QCoreApplication::translate("StartOptions", "N"));
    const QCommandLineOption passwordFile(
        "password-file",
        QCoreApplication::translate("StartOptions",
                                    "With --write-preset: read the supervisor password, up to 16 characters, from "
                                    "the first line of FILE, or of standard input for -. It is never given on the "
                                    "command line, where others could read it."),
        QCoreApplication::translate("StartOptions", "FILE"));
    const QCommandLineOption pictureFolder(
        "picture-folder",
        QCoreApplication::translate("StartOptions",
                                    "With --write-preset: the folder of the pictures and the reminder, up to 80 "
                                    "characters."),
        QCoreApplication::translate("StartOptions", "DIR"));
    //: %1 lists the keys, e.g. "logo, logo16, title, title16"; they stay as they are.
    const QCommandLineOption picture(
        "picture",
        QCoreApplication::translate("StartOptions",
                                    "With --write-preset: a picture's file name, up to 12 characters; KEY is one of %1.")
            .arg(pictureKeys()),
        //: The value of an option in the help, a key and a file name: translate it as in the descriptions.
        QCoreApplication::translate("StartOptions", "KEY=NAME"));
    const QCommandLineOption helpFile(
        "help-file",
        //: %1 lists the keys, e.g. "on-help, start, user, interaction"; they stay as they are.
        QCoreApplication::translate("StartOptions",
                                    "With --write-preset: a help text's file name, up to 12 characters; KEY is one of %1.")
            .arg(helpFileKeys()),
        QCoreApplication::translate("StartOptions", "KEY=NAME"));
    const QCommandLineOption reminder(
        "reminder",
        QCoreApplication::translate("StartOptions", "With --write-preset: the reminder's file name, up to 12 characters."),
        //: The value of an option in the help, a file name: translate it as in the descriptions.
        QCoreApplication::translate("StartOptions", "NAME"));
    const QCommandLineOption startOver(
        "start-over",
        QCoreApplication::translate("StartOptions",
                                    "With --write-preset: start from the defaults, not from the file already there; "
                                    "without it, a file that cannot be read or is of another version is refused."));
    const QList<QCommandLineOption> presetValues = {table,   passwordFile, pictureFolder, picture,
                                                    helpFile, reminder,     startOver};
    parser.addOption(writePreset);
    parser.addOptions(presetValues);

    StartOptions start;
    if (!parser.parse(arguments)) {
        start.action = StartOptions::Action::Fail;
        //: %1 is the command line's error, as Qt words it.
        start.message = QCoreApplication::translate("StartOptions", "%1\nTry --help for the options.")
                            .arg(shownValue(parser.errorText()));
        return start;
    }
    if (!parser.positionalArguments().isEmpty()) {
        start.action = StartOptions::Action::Fail;
        //: %1 is the argument as it was given.
        start.message = QCoreApplication::translate("StartOptions", "Unexpected argument '%1'.\nTry --help for the options.")
                            .arg(shownValue(parser.positionalArguments().first()));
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
    if (parser.isSet(writePreset)) {
        start.action = StartOptions::Action::WritePreset;
        start.preset.folder = parser.value(writePreset);
        if (parser.isSet(table)) start.preset.table = parser.value(table);
        if (parser.isSet(passwordFile)) start.preset.passwordFile = parser.value(passwordFile);
        if (parser.isSet(pictureFolder)) start.preset.pictureFolder = parser.value(pictureFolder);
        if (parser.isSet(reminder)) start.preset.reminder = parser.value(reminder);
        start.preset.pictures = parser.values(picture);
        start.preset.helpFiles = parser.values(helpFile);
        start.preset.startOver = parser.isSet(startOver);
        if (start.preset.folder.isEmpty()) {
            start.action = StartOptions::Action::Fail;
            start.message = QCoreApplication::translate("StartOptions", "The folder named by --write-preset is empty.");
        }
        return start;
    }
    for (const QCommandLineOption& value : presetValues) {
        if (!parser.isSet(value)) continue;
        start.action = StartOptions::Action::Fail;
        //: %1 is an option's name, e.g. table; it stays as it is.
        start.message =
            QCoreApplication::translate("StartOptions", "--%1 is a value for --write-preset.\nTry --help for the options.")
                .arg(value.names().first());
        return start;
    }
    if (parser.isSet(labFolder))
        start.labFolder = parser.value(labFolder);
    else if (!labFolderSetting.isEmpty())
        start.labFolder = labFolderSetting;
    else if (parser.isSet(userLabFolder) && !dataHome.isEmpty())
        start.labFolder = QDir(dataHome).filePath("helioflux");
    else if (parser.isSet(userLabFolder))
        start.labFolderError = QCoreApplication::translate(
            "StartOptions", "There is no per-user lab folder, $XDG_DATA_HOME/helioflux or ~/.local/share/helioflux: "
                            "HOME is not set and XDG_DATA_HOME names no absolute folder.");
    if (parser.isSet(labFolder) && start.labFolder.isEmpty()) {
        start.action = StartOptions::Action::Fail;
        start.message = QCoreApplication::translate("StartOptions", "The lab folder named by --lab-folder is empty.");
    }
    start.snapshotFile = parser.value(snapshot);
    return start;
}

QString enterLabFolder(const QString& folder)
{
    namespace fs = std::filesystem;
    const fs::path path = encodeFileName(folder);
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) fs::current_path(path, error);
    if (!error) return {};
    //: %1 is the folder, %2 the system's reason.
    return QCoreApplication::translate("StartOptions", "Cannot work in the lab folder %1: %2")
        .arg(shownValue(folder), QString::fromStdString(error.message()));
}

namespace {

// Whether `folder` is `outer` or lies inside it, symbolic links followed.
bool isWithin(const QString& folder, const QString& outer)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(fs::absolute(encodeFileName(folder)), error);
    if (error) return false;
    const fs::path container = fs::weakly_canonical(fs::absolute(encodeFileName(outer)), error);
    if (error) return false;
    auto i = inner.begin();
    for (auto o = container.begin(); o != container.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

} // namespace

bool settleInLabFolder(const StartOptions& start, const QString& installedDataFolder,
                       const std::function<void(const QString&)>& report)
{
    if (!start.labFolderError.isEmpty()) {
        report(start.labFolderError);
        return false;
    }
    if (start.labFolder.isEmpty()) return true;
    if (!installedDataFolder.isEmpty() && isWithin(start.labFolder, installedDataFolder)) {
        //: %1 is the lab folder asked for, %2 the installed data folder.
        report(QCoreApplication::translate("StartOptions",
                                           "Cannot work in the lab folder %1: it is the installed data folder %2 or "
                                           "lies inside it, and the install's files must stay as installed. Name "
                                           "another folder with --lab-folder, HELIOFLUX_LAB_FOLDER or XDG_DATA_HOME.")
                   .arg(shownValue(start.labFolder), shownValue(installedDataFolder)));
        return false;
    }
    const QString error = enterLabFolder(start.labFolder);
    if (error.isEmpty()) return true;
    report(error);
    return false;
}

} // namespace app
