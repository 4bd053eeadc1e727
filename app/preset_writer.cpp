#include "app/preset_writer.h"

#include "app/command_line_text.h"
#include "config/options_file.h"
#include "config/options_record_fields.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

using config::NameField;
using config::NameGroup;
using config::OptionsRecord;
using config::ValueKind;
using config::ValueProblem;

// The file names --picture or --help-file sets, by their keys.
std::vector<const NameField*> namesIn(NameGroup group)
{
    std::vector<const NameField*> fields;
    for (const NameField& f : config::nameFields())
        if (f.group == group) fields.push_back(&f);
    return fields;
}

// The most bytes of a password file's first line that are read: 16 characters of up to 4 bytes each, and room.
constexpr std::size_t passwordLineLimit = 256;

QString keysOf(NameGroup group)
{
    QStringList keys;
    for (const NameField* f : namesIn(group)) keys << f->presetKey;
    return keys.join(", ");
}

// A value the record cannot hold: the message names the option. The messages
// are translated in the context "PresetWriter"; the names of options, keys and
// files in them stay as they are.
struct Refusal {
    QString message;
};

// The value as the record's Latin-1 bytes, or a refusal.
std::string latin1(const QString& option, const QString& value, ValueKind kind)
{
    const auto refused = config::checkValue(kind, value.toStdU16String());
    if (!refused) return value.toLatin1().toStdString();
    switch (refused->problem) {
    case ValueProblem::NotLatin1:
        //: %1 names the value, an option such as --table; %2 is the character.
        throw Refusal{QCoreApplication::translate("PresetWriter",
                                                  "%1 holds the character '%2', which sunopts.ini cannot store: "
                                                  "use only Latin-1 (Western European) letters and signs")
                          .arg(option, QString(QChar(refused->character)))};
    case ValueProblem::ControlCharacter:
        //: %1 names the value, an option such as --table.
        throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds a control character").arg(option)};
    case ValueProblem::FolderSeparator:
        //: %1 names the value, an option such as --reminder; %2 is the value as given.
        throw Refusal{QCoreApplication::translate("PresetWriter", "%1 must be a plain file name, without a folder: '%2'")
                          .arg(option, value)};
    case ValueProblem::TooLong:
        break;
    }
    //: %1 names the value, an option such as --table; %2 is the most characters it
    //: may hold, %3 how many it holds, %4 the value as given.
    throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds at most %2 characters, not %3: '%4'")
                      .arg(option, QString::number(config::valueLength(kind)), QString::number(value.size()), value)};
}

void setNamed(OptionsRecord& record, const QString& option, const QStringList& assignments, NameGroup group)
{
    const std::vector<const NameField*> fields = namesIn(group);
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf('=');
        const QString key = assignment.left(equals);
        const NameField* found = nullptr;
        for (const NameField* f : fields)
            if (equals > 0 && key == QLatin1String(f->presetKey)) found = f;
        //: %1 is the option, --picture or --help-file; KEY=NAME as in the help; %2 lists the keys, which stay
        //: as they are; %3 is the value as given.
        if (!found)
            throw Refusal{QCoreApplication::translate("PresetWriter", "%1 takes KEY=NAME with KEY one of %2, not '%3'")
                              .arg(option, keysOf(group), assignment)};
        const QString name = assignment.mid(equals + 1);
        config::setField(record.*(found->field), latin1(option + " " + key, name, ValueKind::FileName));
    }
}

// The picture folder with its closing separator, as the options dialog adds it.
std::string pictureFolderField(const QString& folder)
{
    const std::optional<std::string> path =
        config::folderWithSeparator(latin1("--picture-folder", folder, ValueKind::Folder));
    if (!path)
        throw Refusal{QCoreApplication::translate("PresetWriter",
                                                  "--picture-folder of 80 characters leaves no room for the closing "
                                                  "separator: end it with / or make it shorter")};
    return *path;
}

// The first line that `nextByte` gives (a byte, or -1 at the end), without
// its line end, read up to passwordLineLimit bytes: a longer line is refused,
// so that /dev/zero or an endless stream without a line break ends at once.
// `name` says where it is read from.
QString readFirstLine(const std::function<int()>& nextByte, const QString& name)
{
    std::string line;
    int c = nextByte();
    //: %1 names where the password is read from: --password-file and the file.
    if (c < 0) throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds no password line").arg(name)};
    for (; c >= 0 && c != '\n'; c = nextByte()) {
        //: %1 names where the password is read from: --password-file and the file; %2 is the most bytes read.
        if (line.size() == passwordLineLimit)
            throw Refusal{QCoreApplication::translate("PresetWriter",
                                                      "%1: the first line is longer than %2 bytes, which no password is")
                              .arg(name, QString::number(passwordLineLimit))};
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromUtf8(line);
}

//: %1 names where the password is read from: --password-file and the file; %2 is the system's reason.
Refusal cannotRead(const QString& name, int systemError)
{
    return {QCoreApplication::translate("PresetWriter", "%1: cannot read it: %2").arg(name, systemErrorText(systemError))};
}

// The first line of the password file or of standard input, without its line end.
QString readPassword(const QString& file, std::istream& standardInput)
{
    const QString name = "--password-file " + shownValue(file);
    QString password;
    if (file == "-") {
        password = readFirstLine([&standardInput] { return standardInput.get(); }, name);
    } else {
        const int fd = ::open(encodeFileName(file).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw cannotRead(name, errno);
        struct stat st {};
        const int typeError = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
        const auto nextByte = [fd, &name] {
            unsigned char c = 0;
            for (;;) {
                const ssize_t n = ::read(fd, &c, 1);
                if (n > 0) return int{c};
                if (n == 0) return -1;
                if (errno != EINTR) throw cannotRead(name, errno);
            }
        };
        try {
            if (typeError != 0) throw cannotRead(name, typeError);
            password = readFirstLine(nextByte, name);
        } catch (const Refusal&) {
            ::close(fd);
            throw;
        }
        ::close(fd);
    }
    if (password.isEmpty())
        throw Refusal{QCoreApplication::translate("PresetWriter", "--password-file: the password is empty")};
    // Checked with the record's rule, in messages that never show it: the password is no value to print.
    const auto refused = config::checkValue(ValueKind::Password, password.toStdU16String());
    if (refused && refused->problem == ValueProblem::TooLong)
        //: %1 is the most characters a password may have.
        throw Refusal{QCoreApplication::translate("PresetWriter", "the password holds more than %1 characters")
                          .arg(config::valueLength(ValueKind::Password))};
    if (refused)
        throw Refusal{QCoreApplication::translate(
            "PresetWriter", "the password holds a character that sunopts.ini cannot store: use only Latin-1 "
                            "(Western European) letters and signs, without control characters")};
    return password;
}

// Makes `folder` and its missing parents readable by every account (0755,
// whatever the umask); false with errno set when one cannot be made.
bool makeFolders(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT) return false;
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
    if (::mkdir(folder.c_str(), 0755) != 0) return errno == EEXIST;
    // The folder just made, not whatever may have been put under its name since.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool changed = ::fchmod(fd, 0755) == 0;
    ::close(fd);
    return changed;
}

// The first folder on the way to `folder` (itself included) that other
// accounts cannot pass through (or, for `folder`, list): a preset there is out
// of the students' reach. Empty when there is none.
std::string closedFolderAbove(const std::string& folder)
{
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (!resolved) return {};
    std::string path = resolved;
    std::free(resolved);
    for (mode_t need = S_IROTH | S_IXOTH;; need = S_IXOTH) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && (st.st_mode & need) != need) return path;
        if (path == "/") return {};
        const std::size_t slash = path.rfind('/');
        path = slash == 0 ? "/" : path.substr(0, slash);
    }
}

} // namespace

QString pictureKeys() { return keysOf(NameGroup::Picture); }
QString helpFileKeys() { return keysOf(NameGroup::Help); }

int writePreset(const PresetRequest& request, std::istream& standardInput, std::string& err)
{
    const std::string folder = encodeFileName(request.folder);
    // What is told: one line each, after the program's name.
    const auto tell = [&err](const QString& text) { err += standardErrorLine(text); };
    const QString optionsFile = shownValue(request.folder + "/" + QLatin1String(config::optionsFileName));
    OptionsRecord record{};
    config::fillDefaultOptions(record);
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !request.startOver) {
        int systemError = 0;
        switch (config::readOptionsFile(record, config::optionsVersion, folder, nullptr, &systemError)) {
        case config::OptionsReadStatus::Read:
            break;
        case config::OptionsReadStatus::Missing:
            config::fillDefaultOptions(record);
            break;
        case config::OptionsReadStatus::Obsolete:
            //: %1 is the options file, %2 the only version this program reads, e.g. 0.50; --start-over stays as it is.
            tell(QCoreApplication::translate("PresetWriter",
                                             "%1 is not an options file of version %2; nothing was written. "
                                             "Give --start-over to replace it with one made from the defaults")
                     .arg(optionsFile, QLatin1String(config::optionsVersion)));
            return 1;
        case config::OptionsReadStatus::Unreadable:
            //: %1 is the options file, %2 the system's reason; --start-over stays as it is.
            tell(QCoreApplication::translate("PresetWriter",
                                             "cannot read %1: %2; nothing was written. Give --start-over to replace "
                                             "it with one made from the defaults")
                     .arg(optionsFile, systemErrorText(systemError)));
            return 1;
        }
    }
    OptionsRecord defaults{};
    config::fillDefaultOptions(defaults);

    try {
        if (request.table) config::setField(record.labTable, latin1("--table", *request.table, ValueKind::TableNumber));
        if (request.pictureFolder) config::setField(record.directoryPath, pictureFolderField(*request.pictureFolder));
        if (request.reminder)
            config::setField(record.reminderFile, latin1("--reminder", *request.reminder, ValueKind::FileName));
        setNamed(record, "--picture", request.pictures, NameGroup::Picture);
        setNamed(record, "--help-file", request.helpFiles, NameGroup::Help);
        if (request.passwordFile)
            config::storePassword(record, readPassword(*request.passwordFile, standardInput).toLatin1().toStdString());
    } catch (const Refusal& refusal) {
        //: %1 says which value cannot be stored and why.
        tell(QCoreApplication::translate("PresetWriter", "%1; nothing was written").arg(refusal.message));
        return 2;
    }

    if (!makeFolders(folder)) {
        //: %1 is the folder, %2 the system's reason.
        tell(QCoreApplication::translate("PresetWriter", "cannot make the folder %1: %2")
                 .arg(shownValue(request.folder), systemErrorText(errno)));
        return 1;
    }
    // Every account that starts the exercise reads the preset, whatever the umask.
    const config::OptionsWriteResult written = config::writeOptionsFile(record, folder, 0644);
    if (!written.ok()) {
        if (written.backupFailed)
            //: %1 is the options file, %2 the system's reason.
            tell(QCoreApplication::translate("PresetWriter", "cannot write %1: %2; the previous file could not be kept")
                     .arg(optionsFile, systemErrorText(written.systemError)));
        else
            //: %1 is the options file, %2 the system's reason.
            tell(QCoreApplication::translate("PresetWriter", "cannot write %1: %2")
                     .arg(optionsFile, systemErrorText(written.systemError)));
        return 1;
    }
    if (const std::string closed = closedFolderAbove(folder); !closed.empty())
        //: %1 is the options file, %2 a folder on the way to it.
        tell(QCoreApplication::translate("PresetWriter",
                                         "warning: other accounts cannot read %1, since the folder %2 is closed to "
                                         "them; the students' starts will not find it")
                 .arg(optionsFile, shownValue(decodeFileName(closed))));
    if (config::currentPassword(record) == config::currentPassword(defaults))
        //: %1 is the options file.
        tell(QCoreApplication::translate("PresetWriter",
                                         "warning: %1 keeps the built-in supervisor password; give another with "
                                         "--password-file")
                 .arg(optionsFile));
    return 0;
}

} // namespace app
