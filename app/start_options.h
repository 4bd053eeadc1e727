#pragma once
// What a start of the exercise is asked for on its command line and in its
// environment, read before anything else runs.
#include <QString>
#include <QStringList>

namespace app {

// The environment variable that names a lab folder for every start that gives no --lab-folder.
inline constexpr const char* labFolderVariable = "HELIOFLUX_LAB_FOLDER";

struct StartOptions {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    QString labFolder;     // the folder to work in, created if need be; empty: the current one
    QString snapshotFile;  // for checks: write the main window's first picture there, then end
    QString message;       // the help, version or error text to print
};

// Reads `arguments` (the program name first). `labFolderSetting` is the value of
// the lab-folder variable; `userDataHome` the user's XDG data home, under which
// --user-lab-folder works. A --lab-folder DIR comes first, then the variable,
// then --user-lab-folder.
StartOptions readStartOptions(const QStringList& arguments, const QString& labFolderSetting,
                              const QString& userDataHome);

// Creates `folder` with its parents when missing and makes it the current
// directory. Returns an empty text, or what went wrong.
QString enterLabFolder(const QString& folder);

} // namespace app
