#pragma once
// `helioflux --write-preset DIR ...`: writes the options record an
// administrator chooses, without the program's windows, for a script.
#include <QString>
#include <QStringList>

#include <istream>
#include <optional>
#include <string>

namespace app {

struct PresetRequest {
    QString folder;                        // where sunopts.ini is written, created if need be
    std::optional<QString> table;          // the default lab table number
    std::optional<QString> passwordFile;   // the password's first line is read from it; "-": standard input
    std::optional<QString> pictureFolder;  // the folder before the picture and reminder names
    std::optional<QString> reminder;
    QStringList pictures;                  // KEY=NAME, KEY one of pictureKeys()
    QStringList helpFiles;                 // KEY=NAME, KEY one of helpFileKeys()
    bool startOver = false;                // start from the defaults, not from the file already there
};

// The keys of --picture and --help-file, as the help lists them.
QString pictureKeys();
QString helpFileKeys();

// Checks every value as the options dialog does (names of at most 12
// characters, a table number of at most 4, a password of 1 to 16, a picture
// folder of at most 80 with its closing separator, Latin-1 only, and no control
// characters or, in names, folder separators) and writes `folder`/sunopts.ini
// through the options file's save: starting from the record already there (or
// from the defaults when there is none, or with startOver), with the given
// values in place. An existing file that cannot be read or is of another
// version is refused unless startOver. The file is made readable by every
// account (0644) and so are the folders made for it (0755), whatever the umask;
// a folder on the way that others cannot pass is warned of. Returns the exit
// status: 0 when written, 2 for a value that cannot be stored (nothing is
// written), 1 when the file cannot be read or written. What to tell goes to
// `err`, one line each. A password is never shown.
int writePreset(const PresetRequest& request, std::istream& standardInput, std::string& err);

} // namespace app
