#pragma once
// What a start of the exercise is asked for on its command line and in its
// environment, read before anything else runs.
#include "app/preset_writer.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// The environment variable that names a lab folder for every start that gives no --lab-folder.
inline constexpr const char* labFolderVariable = "HELIOFLUX_LAB_FOLDER";

struct StartOptions {
    enum class Action { Run, ShowHelp, ShowVersion, WritePreset, Fail };
    Action action = Action::Run;
    QString labFolder;     // the folder to work in, created if need be; empty: the current one
    QString snapshotFile;  // for checks: write the main window's first picture there, then end
    QString message;       // the help, version or error text to print
    QString labFolderError;  // why the lab folder asked for cannot be named; empty when it can
    PresetRequest preset;    // for WritePreset: the folder and the values to write
};

// The user's data home by the XDG rules: $XDG_DATA_HOME when it is an absolute
// path (a relative one is ignored), else $HOME/.local/share; empty when
// neither gives an absolute folder.
QString userDataHome(const QString& xdgDataHome, const QString& home);

// Reads `arguments` (the program name first). `labFolderSetting` is the value of
// the lab-folder variable; `dataHome` the user's data home (see userDataHome),
// under which --user-lab-folder works. A --lab-folder DIR comes first, then the
// variable, then --user-lab-folder.
StartOptions readStartOptions(const QStringList& arguments, const QString& labFolderSetting,
                              const QString& dataHome);

// Creates `folder` with its parents when missing and makes it the current
// directory. Returns an empty text, or what went wrong.
QString enterLabFolder(const QString& folder);

// Makes the lab folder of `start` the current directory (nothing to do when it
// names none). The installed data folder, or a folder inside it, is refused:
// its files belong to the install. What goes wrong is handed to `report`, as
// one text that names the folder and the reason; then the result is false and
// the program cannot go on.
bool settleInLabFolder(const StartOptions& start, const QString& installedDataFolder,
                       const std::function<void(const QString&)>& report);

} // namespace app
